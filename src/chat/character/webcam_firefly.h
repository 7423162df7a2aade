#pragma once

#include "framework/effects/steering.h"

namespace veyla::chat {

/// Flies the firefly round her head in the camera's view for as long as the story has it with her.
class SteeringBehaviorFireflyWebcam : public Component {
public:
    /// `looks` is the child that carries the glow and the body.
    SteeringBehaviorFireflyWebcam(Handle<SteeringMovement> movement, Handle<Object> looks);

private:
    void OnUpdate() override;

    Handle<SteeringMovement> movement;
    Handle<Object> looks;
    Steering steering;
};

void BuildWebcamFirefly(Object& view);

} // namespace veyla::chat
