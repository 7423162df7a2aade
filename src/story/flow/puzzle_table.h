#pragma once

#include "story/achievement.h"

#include <optional>
#include <span>
#include <string_view>

namespace veyla::story {

/// A puzzle as scripts name it and as its end reports it.
struct PuzzleInfo {
    /// The puzzle that a script names, such as "puzzle_01".
    static std::optional<PuzzleInfo> Parse(std::string_view id);
    /// The achievement for the `puzzleID` of a PuzzleEndEvent.
    static std::optional<Achievement> AchievementOf(int puzzleID);

    /// The scene that leads up to a puzzle, and has no hints, exit or report of its own.
    bool IsPrelude() const { return !achievement; }
    /// Its own scene, or one that its scene chose to show in its place.
    bool IsShownIn(int shownScene) const;

    std::string_view id;
    int scene = 0;
    int puzzleID = 0;
    std::optional<Achievement> achievement;
    std::span<const int> variants = {};
};

} // namespace veyla::story
