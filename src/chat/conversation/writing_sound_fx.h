#pragma once

#include "engine/core/component.h"

namespace veyla::chat {

/// Hurried typing from somewhere off screen, for as long as a scene lasts, if the script has set "$doWriteSoundFX"
/// before that scene. The request ends with the scene.
class WritingSoundFX : public Component {
    void OnStart() override;
    void OnDisable() override;
    static Routine Type();

    bool shouldPlay = false;
};

} // namespace veyla::chat
