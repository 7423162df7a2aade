/*
 * Changes trust and bonding, which live as texts in the variable storage, by reading a number,
 * adding to it, clamping it and writing it back. An absence is priced through two tables: the
 * length of the absence first, then the mood, which counts only if the absence itself had a
 * penalty. Both go through ChangeTrust and ChangeBonding, so bounds and history hold for penalties
 * as well.
 */
#include "story/relation/relation_modifier.h"

#include "engine/core/strings.h"
#include "story/time/comeback.h"
#include "story/variables/variable_names.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <span>
#include <string>

namespace veyla::story {
namespace {

using dialogue::Value;
using dialogue::VariableStorage;

/// What an absence costs, for any of the names in a list separated by blanks.
struct Penalty {
    std::string_view names;
    int trust;
    int bonding;
};

// A comeback time that isn't listed here costs nothing, whatever the mood.
constexpr Penalty ABSENCE_PENALTIES[] = {{Comeback::MEDIUM, -1, 0}, {Comeback::LONG, -2, -2}};

/// "OFENDED" and "REBELIOUS" are spelt as the scripts and the saves spell them.
constexpr Penalty MOOD_PENALTIES[] = {
    {"LONELY BLUE MELANCHOLIC DISAPPOINTED GLOOMY REMORSEFUL PESSIMISTIC THREATENED HOPELESS", -1, -1},
    {"PUZZLED LOST HAUNTED ALARMED ANXIOUS AFRAID", -2, -2},
    {"IMPATIENT OFENDED FRUSTRATED REBELIOUS BITTER HOSTILE ANGRY FURIOUS", -3, -3},
    {"IGNORED EXPOSED UGLY SICK GUILTY", 0, -2},
};

/// Says whether the name had a penalty.
bool ApplyPenalty(VariableStorage& variables, std::span<const Penalty> penalties, std::string_view name) {
    // The first row that holds the name is applied and ends the search, so a name listed in two
    // rows would get the earlier penalty.
    for (const Penalty& penalty : penalties) {
        const std::vector<std::string_view> names = Split(penalty.names, ' ');
        // Whole names are compared, so part of a name doesn't match.
        if (std::find(names.begin(), names.end(), name) == names.end())
            continue;
        // ChangeTrust adds to the history even for 0, so a penalty without trust must not call it.
        if (penalty.trust != 0)
            RelationModifier::ChangeTrust(variables, penalty.trust);
        if (penalty.bonding != 0)
            RelationModifier::ChangeBonding(variables, penalty.bonding);
        return true;
    }
    return false;
}

int ReadLevel(const VariableStorage& variables, std::string_view name) {
    return ParseInteger(variables.GetValue(name).stringValue.value_or("")).value_or(0);
}

void ChangeLevel(VariableStorage& variables, std::string_view name, std::int64_t amount, int least, int most) {
    // The sum is made in 64 bits, since adding to a bonding near INT_MAX would overflow an int
    // before the clamp could act.
    const auto level = std::clamp<std::int64_t>(ReadLevel(variables, name) + amount, least, most);
    variables.SetValue(name, Value(std::to_string(level)));
}

} // namespace

int RelationModifier::Trust(const VariableStorage& variables) {
    return ReadLevel(variables, Variables::CURRENT_TRUST);
}

int RelationModifier::Bonding(const VariableStorage& variables) {
    return ReadLevel(variables, Variables::BONDING);
}

void RelationModifier::ChangeTrust(VariableStorage& variables, int trustAmount) {
    // A history of "1" and a change of -2 give "1,-2". At a trust of 3, a change of 2 still adds
    // "2" here, so the entries need not add up to the trust.
    const std::string history = variables.GetValue(Variables::TRUST_HISTORY).stringValue.value_or("");
    variables.SetValue(Variables::TRUST_HISTORY,
                       Value(history + (history.empty() ? "" : ",") + std::to_string(trustAmount)));
    ChangeLevel(variables, Variables::CURRENT_TRUST, trustAmount, MIN_TRUST, MAX_TRUST);
}

void RelationModifier::ChangeBonding(VariableStorage& variables, int bondingAmount) {
    ChangeLevel(variables, Variables::BONDING, bondingAmount, 0, INT_MAX);
}

void RelationModifier::ChangeRelationAfterAwayTime(VariableStorage& variables, std::string_view comebackTime,
                                                   std::string_view characterStatus) {
    // For "LONG" and "ANGRY", a trust of 1 and a bonding of 4 first become -1 and 2. The mood then
    // takes 3 from each, and the clamps leave -3 and 0. The history gains "-2,-3".
    if (ApplyPenalty(variables, ABSENCE_PENALTIES, comebackTime))
        ApplyPenalty(variables, MOOD_PENALTIES, characterStatus);
}

} // namespace veyla::story
