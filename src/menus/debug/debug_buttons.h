#pragma once

#include "engine/core/component.h"

#include <array>

namespace veyla::menus {

/// Three hidden buttons. Holding 0 with 1 switches the debug mode, and 0 with 2 the debug menu. A mouse has only one
/// finger, so the keys F1 to F3 stand for them too.
class DebugModeButtons : public Component {
public:
    static constexpr int COUNT = 3;
    static constexpr float K_DETECTION_COOLDOWN = 0.5f;

    void ButtonDown(int buttonId);
    void ButtonUp(int buttonId) { buttonPressedArray.at(buttonId) = false; }

private:
    void OnUpdate() override;

    std::array<bool, COUNT> buttonPressedArray{};
    Tween cooldown;
};

/// "DebugButton0" to "DebugButton2", in the top left, bottom left and bottom right corners.
void AddDebugModeButtons(Object& canvas);

/// Moves the end of the last session that many hours back, if there has been one.
void ForceAddTime(int hoursToAdd);

/// Supplies the story's randomiser, for a scene that is started without it.
class DebugRandomizationController : public Component {
    void OnCreate() override;
};

/// Hurries the game, for as long as it lives at the most.
class ChangeTimeScale : public Component {
public:
    static constexpr float HURRIED = 5;

    void ChangeTime();
    void RestoreTime();

private:
    void OnDestroy() override { RestoreTime(); }
};

} // namespace veyla::menus
