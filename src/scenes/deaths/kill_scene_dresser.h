#pragma once

#include "engine/core/component.h"
#include "story/ports.h"

namespace veyla::scenes {

/// Adds to the room of a painted kill scene what its table asks for: "cat", the place on the floor round which the cat
/// settles; "dyingLights", pictures of light that go out; and "static", the seconds for which the picture breaks up.
class KillSceneDresser : public Component, public story::KillScenePort {
public:
    void SetUpEnvironment(Object& room, const Json& table) override;

private:
    void OnCreate() override { Connect(this); }
};

} // namespace veyla::scenes
