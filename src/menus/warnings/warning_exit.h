#pragma once

#include "engine/core/component.h"
#include "engine/input/gamepad.h"

#include <string>
#include <string_view>

namespace veyla {
class CanvasGroup;
class GenericButtonScript;
class Image;
} // namespace veyla

namespace veyla::menus {

inline constexpr const char* EXIT_CANVAS_NAME = "ExitCanvas(Clone)";

struct WarningExitParts {
    Handle<GenericButtonScript> openWarningButton;
    /// The dialog, on an object that is active only while it shows or fades.
    Handle<CanvasGroup> canvasGrup;
    Handle<GenericButtonScript> acceptButton;
    Handle<GenericButtonScript> cancelButton;
    Handle<Object> bypassButton;
    /// Pulses beside the open button while the dialog is closed.
    Handle<Image> icon;
};

/// The exit dialog of puzzles and of interludes with a countdown. The back key quits without opening it.
class WarningExit : public Singleton<WarningExit> {
public:
    static constexpr std::string_view CANCEL_ID = "NO";
    static constexpr std::string_view ACCEPT_ID = "SI";

    explicit WarningExit(const WarningExitParts& parts) : parts(parts) {}

    /// Whether there is a dialog and it is shown. A puzzle ignores its input meanwhile.
    static bool BlocksInput() { return instance && instance->isShow; }

    /// Sets it up for a puzzle.
    void CheckBypassPuzzle();
    /// Sets it up for an interlude.
    void ChangeToTimeInterval();
    /// Queues BypassPuzzleEvent, the first time only.
    void OnMercyPuzzleClick();
    /// Closes it and takes its button away.
    void Kill();

    void Show();
    void Hide(float delay);
    /// Every answer but CANCEL_ID quits to the menu.
    void OnItemClick(std::string_view id);

    /// From Show until the fade of Hide is over.
    bool isShow = false;

private:
    /// Open for a moment after a press of its bumper.
    struct BumperWindow {
        void Update(ControlType bumper);

        bool isOpen = false;
        float timer = 0;
    };

    void OnUpdate() override;
    void FollowGamepad();
    void FadeIcon(bool shown);

    WarningExitParts parts;
    Handle<GenericButtonScript> currentFocusedButton;
    Tween fade;
    Tween iconFade;
    bool mercyClickAllowed = true;
    BumperWindow leftBumper;
    BumperWindow rightBumper;
};

/// The exit canvas, named EXIT_CANVAS_NAME. Its button and icon take 44 by 24 art pixels of the top right corner.
WarningExit& BuildExitCanvas(Object& scene);

} // namespace veyla::menus
