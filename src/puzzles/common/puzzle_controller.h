#pragma once

#include "engine/core/component.h"
#include "menus/warnings/bypass_puzzle_event.h"

#include <string_view>

namespace veyla::puzzles {

/// What the controller of every puzzle does: it wins on a bypass, and tells the story of its end once.
///
/// The story fades the scene in and adds the exit dialog and the hints. A puzzle cannot be lost and saves nothing.
class PuzzleController : public Component {
public:
    /// While the exit dialog or the hint window shows, the gamepad is theirs.
    static bool IsInputBlocked();
    /// An effect at volume 1, not looped; nothing without the sound catalogue.
    static void PlaySoundFx(std::string_view soundID, float pitch = 1);

protected:
    static constexpr const char* CORRECT_SOUND = "puzzle_light_correct_side";
    static constexpr const char* WIN_SOUND = "puzzle_light_win_sound";

    explicit PuzzleController(int puzzleID) : puzzleID(puzzleID) {}

    /// Call it at every touch of a piece; only the first is announced.
    void CheckInteraction();
    /// Of several reports only the earliest is sent, so a puzzle need not guard against winning twice.
    void Report();
    void SetDelayedPuzzleWin(float delay) { After(delay, &PuzzleController::Report); }

private:
    /// At creation.
    virtual void SetUp() {}
    /// In every frame.
    virtual void Play() {}
    /// In every frame in which the input is not blocked, after Play.
    virtual void HandleGamepad() {}
    /// The end of the solved road, and all that a bypass plays. It must lead to a report.
    virtual void DoWin() = 0;
    /// What a bypass plays: the win, unless the puzzle reports at once.
    virtual void OnBypass() { DoWin(); }
    virtual void OnDebugBypass() { OnBypass(); }

    void OnCreate() final;
    void OnUpdate() final;
    void OnBypassPuzzleEvent(const menus::BypassPuzzleEvent&) { OnBypass(); }

    int puzzleID;
    bool firstInteractionDone = false;
    bool hasReported = false;
};

} // namespace veyla::puzzles
