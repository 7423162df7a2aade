#pragma once

#include <string_view>

namespace veyla::story {

struct CommandLine;

enum class RunMode {
    /// Before the stored step: passing over what was played in an earlier run.
    SKIPPING,
    /// From the stored step of a resumed game to its first choice: what happened while the player was away.
    CATCH_UP,
    LIVE,
};

/// What the runner does with a command. All but COME_BACK_FIRST count it as a step.
enum class Treatment {
    PASS_OVER,
    /// Runs it for its effect on the scene, and saves nothing.
    REPLAY,
    /// Ends the catch-up, then as REPLAY.
    REPLAY_LIVE,
    /// Runs it and saves, without ending the catch-up.
    MAKE_GOOD,
    /// Gives the command's object without its pop-up.
    GIVE_SILENTLY,
    /// Plays the comeback script, which returns to this command.
    COME_BACK_FIRST,
    PLAY_THEN_SAVE,
    /// Quitting in the middle of such a command goes on after it.
    SAVE_THEN_PLAY,
    /// As PLAY_THEN_SAVE, and the next change of script goes through the comeback script.
    INTERLUDE,
    /// As PLAY_THEN_SAVE, but a resumed node shows none before its first new line.
    ANIMATION,
};

Treatment TreatmentOf(RunMode mode, std::string_view commandName);

/// Lasting effects are the instant commands and the awards. A catch-up drops them, except for those that were due
/// when the player left: the ones at the start of the stored node, or straight after a scene that needed the player.
bool IsLastingEffect(const CommandLine& command);
/// Whether lasting effects are due after this command, given whether they were before it.
bool AreEffectsDueAfter(const CommandLine& command, bool wereDue);

} // namespace veyla::story
