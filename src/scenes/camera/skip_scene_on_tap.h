#pragma once

#include "engine/core/component.h"

namespace veyla::scenes {

/// Ends the scene that the story waits on after four quick taps, or after one in debug mode.
///
/// It bypasses the scene's own ending, so it suits cut scenes and quotations, but not the scenes of the house.
class SkipSceneOnTap : public Component {
private:
    static constexpr int MAX_NUMBER_TOUCHES = 4;
    static constexpr float SERIES_SECONDS = 0.5f;

    void OnUpdate() override;
    void ResetTouches() { numberTouches = 0; }

    int numberTouches = 0;
};

} // namespace veyla::scenes
