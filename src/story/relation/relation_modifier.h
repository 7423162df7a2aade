#pragma once

#include "dialogue/value.h"

#include <string_view>

namespace veyla::story {

/// The rules of the character's trust in the player and her bonding with them. Both are kept as texts; one that holds
/// no text, or no whole number, counts as 0.
class RelationModifier {
public:
    static constexpr int MIN_TRUST = -3;
    static constexpr int MAX_TRUST = 3;

    static int Trust(const dialogue::VariableStorage& variables);
    static int Bonding(const dialogue::VariableStorage& variables);

    /// The history records the change as asked for; the trust itself stays within its bounds.
    static void ChangeTrust(dialogue::VariableStorage& variables, int trustAmount);
    /// Bonding never falls below 0.
    static void ChangeBonding(dialogue::VariableStorage& variables, int bondingAmount);
    /// The penalties for a "MEDIUM" or "LONG" absence, with more for the mood that she was left in.
    static void ChangeRelationAfterAwayTime(dialogue::VariableStorage& variables, std::string_view comebackTime,
                                            std::string_view characterStatus);
};

} // namespace veyla::story
