#pragma once

#include "story/variables/flow_variable_storage.h"

#include <optional>
#include <string>
#include <string_view>

namespace veyla::story {

/// "2_7_1": answer 1 to the question "2_7".
struct QuestionAnswer {
    static std::optional<QuestionAnswer> Parse(std::string_view text);

    std::string questionId;
    int answer = 0;
};

/// "4_2": answer 2 to the key decision of chapter 4.
struct KeyDecisionAnswer {
    static std::optional<KeyDecisionAnswer> Parse(std::string_view text);

    int chapter = 0;
    int answer = 0;
};

/// The commands of the script object "Commands": music and sound, the relation, decisions and trophies.
class StoryCustomCommands : public Component {
public:
    explicit StoryCustomCommands(Handle<FlowVariableStorage> variables) : variables(variables) {}

private:
    void OnCreate() override;

    void TrustLevel(int trustAmount);
    void Bonding(int bondingAmount);
    void KeyDecision(const KeyDecisionAnswer& decision);
    void SpecialQuestion(const QuestionAnswer& given, const std::string& responseID, const std::string& position);
    void SpecialQuestionFromNode(const std::string& answersNode, const std::string& specialQuestionID);
    void GiveTrophy(const std::string& trophyCategoryId, int trophyNumber);
    void UnlockRoom(int roomID);
    void SetUsingDevice(bool usingDevice);

    Routine PlayMusic(std::string soundId, std::string transitionType, float transitionDuration);
    void StopMusic(const std::string& transitionType, float transitionDuration);
    Routine PlaySound(std::string soundId);
    Routine PlaySoundWithPause(std::string soundId, float waitingTime);
    Routine PauseScene(float waitingTime);

    Handle<FlowVariableStorage> variables;
};

/// The commands of the script object "Inventory", which the InventoryPort carries out.
class InventoryCommands : public Component {
private:
    void OnCreate() override;

    Routine PauseGiveItem(int itemId);
    Routine PlayGiveRoom(int roomID);
};

} // namespace veyla::story
