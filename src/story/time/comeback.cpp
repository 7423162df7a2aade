/*
 * Turns an absence in seconds into a category and writes its effects into the dialogue variables.
 * One table, CATEGORIES, ties each name to its threshold, debug choice, rank and node budget, and
 * the lookups and loops run over it. The thresholds can be replaced from XML; Categorize scales
 * them by the trust modifier, and Apply stores a category's name for the scripts.
 */
#include "story/time/comeback.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/resources/xml.h"
#include "story/relation/relation_modifier.h"
#include "story/variables/variable_names.h"

#include <algorithm>
#include <array>

namespace veyla::story {

namespace {

using dialogue::Value;

// The threshold is a pointer to a member of TimingValues and not a value, so one table serves any
// set of thresholds. The three excessive categories leave rank and budget at 0, which means they
// have none.
struct Category {
    std::string_view name;
    std::string_view thresholdName;
    float TimingValues::*threshold;
    StartMenuItemID debugChoice;
    int rank = 0;
    /// For how many nodes the scripts go on seeing the category.
    int nodeBudget = 0;
};

// The order must run from the shortest absence to the longest: Categorize stops at the first
// threshold not reached, and IsSound compares each with the one before.
constexpr std::array<Category, 6> CATEGORIES{{
    {Comeback::SHORT, "SHORT_TIME_SINCE_LAST_PLAYED_SECONDS", &TimingValues::SHORT_TIME_SINCE_LAST_PLAYED_SECONDS,
     StartMenuItemID::TIME_AWAY_SHORT, 1, 3},
    {Comeback::MEDIUM, "MEDIUM_TIME_SINCE_LAST_PLAYED_SECONDS", &TimingValues::MEDIUM_TIME_SINCE_LAST_PLAYED_SECONDS,
     StartMenuItemID::TIME_AWAY_MEDIUM, 2, 6},
    {Comeback::LONG, "LONG_TIME_SINCE_LAST_PLAYED_SECONDS", &TimingValues::LONG_TIME_SINCE_LAST_PLAYED_SECONDS,
     StartMenuItemID::TIME_AWAY_LONG, 3, 10},
    {Comeback::EXCESSIVE_1, "EXCESSIVE_TIME_1_SINCE_LAST_PLAYED_SECONDS",
     &TimingValues::EXCESSIVE_TIME_1_SINCE_LAST_PLAYED_SECONDS, StartMenuItemID::TIME_AWAY_EXCESSIVE_1},
    {Comeback::EXCESSIVE_2, "EXCESSIVE_TIME_2_SINCE_LAST_PLAYED_SECONDS",
     &TimingValues::EXCESSIVE_TIME_2_SINCE_LAST_PLAYED_SECONDS, StartMenuItemID::TIME_AWAY_EXCESSIVE_2},
    {Comeback::EXCESSIVE_3, "EXCESSIVE_TIME_3_SINCE_LAST_PLAYED_SECONDS",
     &TimingValues::EXCESSIVE_TIME_3_SINCE_LAST_PLAYED_SECONDS, StartMenuItemID::TIME_AWAY_EXCESSIVE_3},
}};

/// From the least trust to the most. The step back at a trust of 2 is meant.
constexpr std::array TRUST_MODIFIERS{0.5f, 0.7f, 0.8f, 1.0f, 1.2f, 1.15f, 1.25f};
constexpr int TRUST_WITHOUT_TEXT = 1;

// Searches by whichever member is given and returns null without a match. std::type_identity_t
// keeps the key out of deduction, so it converts to the member's type.
template <typename Key>
const Category* FindCategory(Key Category::*field, std::type_identity_t<Key> key) {
    const auto* found = std::ranges::find(CATEGORIES, key, field);
    return found == CATEGORIES.end() ? nullptr : found;
}

} // namespace

void TimingValues::ReadFrom(std::string_view xml) {
    const std::optional<Xml> root =
        xml.find("<?xml version") == std::string_view::npos ? std::nullopt : Xml::Parse(xml);
    if (!root) {
        Log::Warning("The server's timing data is not XML");
        return;
    }
    // Works on a copy, so a rejected set leaves the current thresholds whole. Elements missing
    // from the file keep their present value and are checked along with the new ones: a file with
    // only a SHORT of 9000 fails against a MEDIUM of 7200.
    TimingValues read = *this;
    for (const Xml& element : root->children) {
        const Category* category = FindCategory(&Category::thresholdName, element.name);
        if (category == nullptr) {
            continue;
        }
        const int seconds = ParseInteger(element.text).value_or(0);
        if (seconds <= 0) {
            Log::Warning("The server's {} is no positive integer", element.name);
            break;
        }
        read.*category->threshold = static_cast<float>(seconds);
    }
    if (read.IsSound()) {
        *this = read;
    } else {
        Log::Warning("The server's thresholds do not rise from category to category between {} s and {} s; the "
                     "built-in ones hold",
                     MIN_THRESHOLD_SECONDS, MAX_THRESHOLD_SECONDS);
    }
}

bool TimingValues::IsSound() const {
    // One below the minimum, so that the strict comparison lets a first threshold of exactly 60
    // pass.
    float below = MIN_THRESHOLD_SECONDS - 1;
    for (const Category& category : CATEGORIES) {
        const float threshold = this->*category.threshold;
        if (threshold <= below || threshold > MAX_THRESHOLD_SECONDS) {
            return false;
        }
        below = threshold;
    }
    return true;
}

bool Comeback::IsExcessive(std::string_view category) {
    return category == EXCESSIVE_1 || category == EXCESSIVE_2 || category == EXCESSIVE_3;
}

int Comeback::GetComebackToInt(std::string_view category) {
    const Category* found = FindCategory(&Category::name, category);
    return found != nullptr ? found->rank : 0;
}

float Comeback::GetTrustModifier(int currentTrust) {
    const bool isLevel = currentTrust >= RelationModifier::MIN_TRUST && currentTrust <= RelationModifier::MAX_TRUST;
    // The table needs one entry for each level from MIN_TRUST to MAX_TRUST, the lowest first. A
    // trust outside them leaves the thresholds unscaled.
    return isLevel ? TRUST_MODIFIERS.at(currentTrust - RelationModifier::MIN_TRUST) : 1.0f;
}

float Comeback::GetTrustModifier(const dialogue::VariableStorage& variables) {
    const std::string text = variables.GetValue(Variables::CURRENT_TRUST).stringValue.value_or("");
    // A missing or empty text counts as 1, but a text that is no number counts as 0.
    return GetTrustModifier(text.empty() ? TRUST_WITHOUT_TEXT : ParseInteger(text).value_or(0));
}

// Reaching a threshold exactly is enough. With the built-in values and a modifier of 1.2, SHORT
// begins at 2160 s and MEDIUM at 8640 s, so 8000 s is SHORT; with 1.0 it is MEDIUM.
std::string_view Comeback::Categorize(int secondsAway, float trustModifier, const TimingValues& thresholds) {
    std::string_view reached = NO_TIME;
    for (const Category& category : CATEGORIES) {
        if (static_cast<float>(secondsAway) < thresholds.*category.threshold * trustModifier) {
            break;
        }
        reached = category.name;
    }
    return reached;
}

std::string_view Comeback::Forced(StartMenuItemID choice) {
    const Category* found = FindCategory(&Category::debugChoice, choice);
    return found != nullptr ? found->name : "";
}

void Comeback::Apply(std::string_view category, dialogue::VariableStorage& variables) {
    variables.SetValue(Variables::TIME_COMEBACK, Value(category));
    const std::string status = variables.GetValue(Variables::CHARACTER_STATUS).AsString();
    RelationModifier::ChangeRelationAfterAwayTime(variables, category, status);
    if (category == NO_TIME) {
        return;
    }
    // An excessive category has no budget, so the old maximum stays and only the count of nodes
    // restarts below. NO_TIME has returned by now and touches neither.
    if (const Category* found = FindCategory(&Category::name, category); found != nullptr && found->nodeBudget > 0) {
        variables.SetValue(Variables::MAX_COMEBACK_NODES, Value(static_cast<float>(found->nodeBudget)));
    }
    variables.SetValue(Variables::CURRENT_COMEBACK_NODES, Value(0.0f));
}

} // namespace veyla::story
