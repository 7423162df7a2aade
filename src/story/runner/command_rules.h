#pragma once

#include <string_view>

namespace veyla::story {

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

} // namespace veyla::story
