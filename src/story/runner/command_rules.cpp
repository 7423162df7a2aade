/*
 * Decides from a command's name and the run's mode what the runner does with it. Each mode has its
 * own table of exceptions and a fallback for the names that aren't in it. Two further rules tell
 * which commands have lasting effects and whether such effects are still due, which lets the
 * runner make good some commands that the tables pass over.
 */
#include "story/runner/command_rules.h"

#include "story/runner/command_table.h"

#include <algorithm>
#include <span>

namespace veyla::story {
namespace {

using enum Treatment;

struct Rule {
    std::string_view command;
    Treatment treatment;
};

/// Only what restores the scene, and the one change that lives in memory until the script ends.
constexpr Rule SKIPPING_RULES[] = {
    {"PlayScreenScene", REPLAY},    {"PlayStartChapterScene", REPLAY},
    {"PlayKillScene", REPLAY},      {"SetCharacterAnimationSet", REPLAY},
    {"SetAnimationMood", REPLAY},   {"InitializeStatus", REPLAY},
    {"ChangeStatus", REPLAY},       {"ChangeChapter", REPLAY},
    {"PlayInputName", REPLAY_LIVE},
};

/// A command that is played, rather than replayed, ends the catch-up.
constexpr Rule CATCH_UP_RULES[] = {
    {"PlayScreenScene", REPLAY},
    {"PlayMusic", REPLAY},
    {"PauseGiveItem", GIVE_SILENTLY},
    {"PlayScriptedRoomScene", COME_BACK_FIRST},
    {"PlayCutScene", COME_BACK_FIRST},
    {"PlayInputName", SAVE_THEN_PLAY},
    {"PlayStartChapterScene", PLAY_THEN_SAVE},
    {"PlayInterludeScene", PLAY_THEN_SAVE},
    {"PlayKillScene", PLAY_THEN_SAVE},
    {"PlayScriptedKillScene", PLAY_THEN_SAVE},
    {"PlayPuzzleScene", PLAY_THEN_SAVE},
    {"PlayStatsScene", PLAY_THEN_SAVE},
    {"PlayCredits", PLAY_THEN_SAVE},
    {"PlayFinale", PLAY_THEN_SAVE},
    {"PlayMenu", PLAY_THEN_SAVE},
    {"ChangeChapter", PLAY_THEN_SAVE},
};

// A live command that isn't listed is played and then saved.
constexpr Rule LIVE_RULES[] = {
    {"PlayCutScene", SAVE_THEN_PLAY},  {"PlayScriptedRoomScene", SAVE_THEN_PLAY},
    {"PlayInputName", SAVE_THEN_PLAY}, {"PlayInterludeScene", INTERLUDE},
    {"PlayAnimation", ANIMATION},
};

/// They wait a frame, but show nothing.
constexpr std::string_view AWARDS[] = {"PlayGiveRoom", "PlayAskName", "PlayGiveAchievement"};

// Names must match in full, including case; an unknown one gets `otherwise` without any report.
Treatment LookUp(std::span<const Rule> rules, std::string_view command, Treatment otherwise) {
    for (const Rule& rule : rules)
        if (rule.command == command)
            return rule.treatment;
    return otherwise;
}

} // namespace

Treatment TreatmentOf(RunMode mode, std::string_view commandName) {
    if (mode == RunMode::LIVE)
        return LookUp(LIVE_RULES, commandName, PLAY_THEN_SAVE);
    // The runner may still turn this PASS_OVER into MAKE_GOOD for a lasting effect that is due.
    if (mode == RunMode::CATCH_UP)
        return LookUp(CATCH_UP_RULES, commandName, PASS_OVER);
    // "PlayMusic" isn't among these rules, so it is passed over here; the runner restarts the
    // current music itself when it resumes a node.
    return LookUp(SKIPPING_RULES, commandName, PASS_OVER);
}

bool IsLastingEffect(const CommandLine& command) {
    return !command.IsAwaited() || std::ranges::count(AWARDS, command.name) > 0;
}

bool AreEffectsDueAfter(const CommandLine& command, bool wereDue) {
    // The catch-up rules are asked in whatever mode the run is, so that the answer built up while
    // skipping is right when the catch-up begins. After "PlayKillScene" effects are due, and an
    // instant command keeps them due. "PlayAnimation" ends that, being neither replayed nor
    // lasting.
    const Treatment treatment = TreatmentOf(RunMode::CATCH_UP, command.name);
    return treatment == PLAY_THEN_SAVE || (wereDue && (treatment == REPLAY || IsLastingEffect(command)));
}

} // namespace veyla::story
