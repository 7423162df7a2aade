#pragma once

#include "engine/input/gamepad.h"
#include "framework/ui/fading_dialog.h"
#include "menus/common/menu_item.h"

#include <string>
#include <string_view>

namespace veyla {

class Image;
} // namespace veyla

namespace veyla::menus {

inline constexpr const char* EXIT_CANVAS_NAME = "ExitCanvas(Clone)";

/// The exit dialog of puzzles and of interludes with a countdown. The back key quits without opening it.
class WarningExit : public Singleton<WarningExit, PadFocus> {
public:
    static constexpr std::string_view CANCEL_ID = "NO";
    static constexpr std::string_view ACCEPT_ID = "SI";

    struct Parts {
        Handle<GenericButtonScript> openWarningButton;
        FadingDialog dialog;
        Handle<Object> acceptButton;
        Handle<Object> cancelButton;
        Handle<Object> bypassButton;
        /// Pulses beside the open button while the dialog is closed.
        Handle<Image> icon;
    };

    explicit WarningExit(const Parts& parts) : parts(parts) {}

    /// Whether there is a dialog and it is shown. A puzzle ignores its input meanwhile.
    static bool BlocksInput() { return instance && instance->IsShow(); }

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
    bool IsShow() const { return parts.dialog.IsShown(); }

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

    Parts parts;

    Tween iconFade;
    bool mercyClickAllowed = true;
    BumperWindow leftBumper;
    BumperWindow rightBumper;
};

/// Gives the exit canvas's keys and icon their places on a phone.
class ExitCanvasMobileAdjust : public Component {
public:
    explicit ExitCanvasMobileAdjust(const WarningExit::Parts& parts) : parts(parts) {}

private:
    void OnStart() override;

    WarningExit::Parts parts;
};

/// The exit canvas, named EXIT_CANVAS_NAME. Its button and icon take 44 by 24 art pixels of the top right corner.
WarningExit& BuildExitCanvas(Object& scene);

} // namespace veyla::menus
