#pragma once

#include "dialogue/value.h"
#include "framework/language/start_menu_item_id.h"

#include <optional>
#include <string_view>

namespace veyla::story {

/// The absences, in seconds at a trust of 0, from which each comeback category begins.
struct TimingValues {
    // NOLINTBEGIN(readability-identifier-naming): the server's data file uses these names.
    float SHORT_TIME_SINCE_LAST_PLAYED_SECONDS = 1800;
    float MEDIUM_TIME_SINCE_LAST_PLAYED_SECONDS = 7200;
    float LONG_TIME_SINCE_LAST_PLAYED_SECONDS = 28800;
    float EXCESSIVE_TIME_1_SINCE_LAST_PLAYED_SECONDS = 86400;
    float EXCESSIVE_TIME_2_SINCE_LAST_PLAYED_SECONDS = 172800;
    float EXCESSIVE_TIME_3_SINCE_LAST_PLAYED_SECONDS = 2419200;
    // NOLINTEND(readability-identifier-naming)

    /// No absence shorter than a minute or longer than a year is a category's beginning.
    static constexpr float MIN_THRESHOLD_SECONDS = 60;
    static constexpr float MAX_THRESHOLD_SECONDS = 366 * 86400;

    /// Takes the thresholds from the server's XML file. One that is no positive integer ends the reading, and those
    /// before it stay. A set that then does not rise from category to category within the bounds is not taken.
    void ReadFrom(std::string_view xml);
    bool IsSound() const;
};

/// How an absence is judged. Scripts see the category as the text of $TimeComeback.
struct Comeback {
    static constexpr std::string_view NO_TIME = "NO_TIME";
    static constexpr std::string_view SHORT = "SHORT";
    static constexpr std::string_view MEDIUM = "MEDIUM";
    static constexpr std::string_view LONG = "LONG";
    static constexpr std::string_view EXCESSIVE_1 = "EXCESSIVE_1";
    static constexpr std::string_view EXCESSIVE_2 = "EXCESSIVE_2";
    static constexpr std::string_view EXCESSIVE_3 = "EXCESSIVE_3";

    /// Whether she did not survive it.
    static bool IsExcessive(std::string_view category);
    /// SHORT 1, MEDIUM 2, LONG 3 and everything else 0.
    static int GetComebackToInt(std::string_view category);

    /// What every threshold is multiplied by: the more she trusts the player, the longer she waits.
    static float GetTrustModifier(int currentTrust);
    /// For the trust as the variables hold it. Without a text there, it counts as 1.
    static float GetTrustModifier(const dialogue::VariableStorage& variables);

    static std::string_view Categorize(int secondsAway, float trustModifier, const TimingValues& thresholds);
    /// The category of a debug choice; empty for an item that is none.
    static std::string_view Forced(StartMenuItemID choice);

    /// Sets $TimeComeback and the number of nodes for which it holds, and applies the relation penalties.
    static void Apply(std::string_view category, dialogue::VariableStorage& variables);
};

} // namespace veyla::story
