/*
 * Runs the frame and the one-time events that puzzles share. Creation starts listening for a
 * bypass and then calls SetUp; each update calls Play, then the gamepad handler unless a window
 * blocks it, then the debug bypass. Two flags keep the first touch and the final report from being
 * sent twice.
 */
#include "puzzles/common/puzzle_controller.h"

#include "framework/audio/general_audio_holder.h"
#include "menus/settings/game_settings.h"
#include "menus/warnings/warning_exit.h"
#include "puzzles/common/hints_controller.h"
#include "puzzles/common/puzzle_events.h"
#include "story/story_events.h"

namespace veyla::puzzles {

bool PuzzleController::IsInputBlocked() {
    return menus::WarningExit::BlocksInput() || (HintsController::instance && HintsController::instance->IsHintShown());
}

void PuzzleController::PlaySoundFx(std::string_view soundID, float pitch) {
    PlaySound(soundID, 1, pitch);
}

void PuzzleController::OnCreate() {
    Listen(&PuzzleController::OnBypassPuzzleEvent);
    SetUp();
}

void PuzzleController::OnUpdate() {
    Play();
    // Play has already run, even behind an open window, so input read there needs its own check.
    if (!IsInputBlocked())
        HandleGamepad();
    if (menus::GameSettings::CheckBaypassPuzzle())
        OnDebugBypass();
}

void PuzzleController::CheckInteraction() {
    if (!std::exchange(firstInteractionDone, true))
        QueueEvent(PuzzleStartInteractionEvent{});
}

void PuzzleController::Report() {
    // A second report would end the story's wait for whatever scene it has asked for next.
    if (!std::exchange(hasReported, true))
        QueueEvent(story::PuzzleEndEvent{.puzzleResult = true, .puzzleID = puzzleID});
}

} // namespace veyla::puzzles
