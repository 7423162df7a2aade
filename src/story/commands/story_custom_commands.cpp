/*
 * Runs the script commands for music and sound, trust and bonding, decisions, trophies and the
 * inventory. Each component fills the CommandTable of its own object on creation, and scripts
 * reach the private methods through it. A command changes variables or calls a service, and
 * several also send an event that lets other parts of the game follow. The Parse functions turn
 * text such as "2_7_1" into typed answers and give nothing when it does not fit.
 */
#include "story/commands/story_custom_commands.h"

#include "engine/core/strings.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/utilities/analytics_controller.h"
#include "story/ports.h"
#include "story/relation/relation_modifier.h"
#include "story/runner/command_table.h"
#include "story/statistics/database_questions_controller.h"
#include "story/story_events.h"

#include <fmt/core.h>

#include <algorithm>

namespace veyla::story {
namespace {

// Together these make a dip of six seconds: the music sinks for 1 second, stays at a quarter for
// 4, and rises again for 1, as the 5 seconds count from the start of the dip.
constexpr float DUCKED_VOLUME = 0.25f;
constexpr float DUCK_FADE_SECONDS = 1;
constexpr float DUCK_SECONDS = 5;

// The scripts' names differ from the constants: FADE_OUT_FADE_IN selects FADE_IN_FADE_OUT.
constexpr std::pair<std::string_view, int> MUSIC_TRANSITIONS[] = {
    {"FADE_OUT_FADE_IN", MusicTransitionTypes::FADE_IN_FADE_OUT},
    {"CROSS_FADE", MusicTransitionTypes::CROSS_FADE},
    {"IMMEDIATE_CHANGE", MusicTransitionTypes::IMMEDIATE_CHANGE},
};

void AnnounceRelationChange() {
    MoodPort::Get().DoWarningOnly();
    PlaySound("trustChange");
}

// The music may have been stopped while the timer ran, and then its volume is left alone.
void RestoreMusicVolume() {
    if (!AudioManager::IsMusicStoppped())
        AudioManager::SetMusicVolume(1, DUCK_FADE_SECONDS);
}

} // namespace

// The first two parts together are the question's id and the third is the answer. Parts after the
// third are ignored, so "2_7_1_9" reads like "2_7_1", while "2_7" gives nothing.
std::optional<QuestionAnswer> QuestionAnswer::Parse(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, '_');
    const std::optional<int> answer = parts.size() > 2 ? ParseInteger(parts[2]) : std::nullopt;
    if (!answer)
        return std::nullopt;
    return QuestionAnswer{fmt::format("{}_{}", parts[0], parts[1]), *answer};
}

std::optional<KeyDecisionAnswer> KeyDecisionAnswer::Parse(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, '_');
    // Relies on Split giving at least one part for any text; only the second part is tested for.
    // Both must be whole numbers, so "4" and "x_2" give nothing.
    const std::optional<int> chapter = ParseInteger(parts[0]);
    const std::optional<int> answer = parts.size() > 1 ? ParseInteger(parts[1]) : std::nullopt;
    if (!chapter || !answer)
        return std::nullopt;
    return KeyDecisionAnswer{*chapter, *answer};
}

void StoryCustomCommands::OnCreate() {
    CommandTable& table = *GetObject().Get<CommandTable>();
    table.Add("Bonding", this, &StoryCustomCommands::Bonding);
    table.Add("GiveTrophy", this, &StoryCustomCommands::GiveTrophy);
    table.Add("KeyDecision", this, &StoryCustomCommands::KeyDecision);
    table.Add("PauseScene", this, &StoryCustomCommands::PauseScene);
    table.Add("PlayMusic", this, &StoryCustomCommands::PlayMusic);
    table.Add("PlaySound", this, &StoryCustomCommands::PlaySound);
    table.Add("PlaySoundWithPause", this, &StoryCustomCommands::PlaySoundWithPause);
    table.Add("SetUsingDevice", this, &StoryCustomCommands::SetUsingDevice);
    table.Add("SpecialQuestion", this, &StoryCustomCommands::SpecialQuestion);
    table.Add("SpecialQuestionFromNode", this, &StoryCustomCommands::SpecialQuestionFromNode);
    table.Add("StopMusic", this, &StoryCustomCommands::StopMusic);
    table.Add("TrustLevel", this, &StoryCustomCommands::TrustLevel);
    table.Add("UnlockRoom", this, &StoryCustomCommands::UnlockRoom);
}

void StoryCustomCommands::TrustLevel(int trustAmount) {
    // Clamped once, before use, so that the stored change and the event carry the same amount.
    const int amount = std::clamp(trustAmount, RelationModifier::MIN_TRUST, RelationModifier::MAX_TRUST);
    RelationModifier::ChangeTrust(*variables, amount);
    AnnounceRelationChange();
    QueueEvent(TrustChangeEvent{.amount = amount});
}

// Unlike trust, the amount is passed on here without a clamp.
void StoryCustomCommands::Bonding(int bondingAmount) {
    RelationModifier::ChangeBonding(*variables, bondingAmount);
    AnnounceRelationChange();
    QueueEvent(BondingChangeEvent{.amount = bondingAmount});
}

void StoryCustomCommands::KeyDecision(const KeyDecisionAnswer& decision) {
    AnalyticsController::KeyDecision(decision.chapter, decision.answer);
    QueueEvent(KeyDecisionEvent{});
    // The volume is lowered now and raised again by a timer, so the script does not wait for the
    // dip to end.
    AudioManager::SetMusicVolume(DUCKED_VOLUME, DUCK_FADE_SECONDS);
    // The music outlives this play session, and so must the call that restores it.
    if (AudioManager::instance)
        AudioManager::instance->After(DUCK_SECONDS, RestoreMusicVolume).Unscaled();
}

void StoryCustomCommands::SpecialQuestion(const QuestionAnswer& given, const std::string& responseID,
                                          const std::string& position) {
    // The event goes out for every answer, but only answer 1 is remembered below.
    QueueEvent(SpecialQuestionEvent{.questionID = given.questionId, .answerID = given.answer});
    if (given.answer != 1)
        return;
    variables->SetValue(Variables::QUESTION_CHOSEN_PREFIX + given.questionId, Value(responseID));
    variables->SetValue(Variables::QUESTION_POSITION_PREFIX + given.questionId, Value(position));
    // HasStats looks for this entry, so a question counts for the statistics only after answer 1.
    variables->SetValue(Variables::QUESTION_PREFIX + given.questionId, Value(1.0f));
}

// The node is stored under the question's id, so a later call for the same question replaces it.
void StoryCustomCommands::SpecialQuestionFromNode(const std::string& answersNode,
                                                  const std::string& specialQuestionID) {
    variables->SetValue(Variables::QUESTION_NODE_PREFIX + specialQuestionID, Value(answersNode));
}

void StoryCustomCommands::GiveTrophy(const std::string& trophyCategoryId, int trophyNumber) {
    // Triggered, so that the trophy is saved no later than this step.
    TriggerEvent(GiveTrophyEvent{.trophyCategoryId = trophyCategoryId, .trophyNumber = trophyNumber});
}

void StoryCustomCommands::UnlockRoom(int roomID) {
    QueueEvent(UnlockRoomEvent{.roomID = roomID});
}

// The script function IsDevice reads this variable back.
void StoryCustomCommands::SetUsingDevice(bool usingDevice) {
    variables->SetValue(Variables::USING_DEVICE, Value(usingDevice));
}

Routine StoryCustomCommands::PlayMusic(std::string soundId, std::string transitionType, float transitionDuration) {
    for (const auto& [name, transition] : MUSIC_TRANSITIONS)
        if (name == transitionType)
            GeneralAudioHolder::instance->PlayMusic(soundId, 1, true, transition, transitionDuration);
    // FlowController listens for this and stores the name as the current music.
    QueueEvent(MusicStartedEvent{.musicName = soundId});
    co_await NextFrame();
}

// FADE_OUT uses the given duration, while IMMEDIATE ignores it and passes 0.
void StoryCustomCommands::StopMusic(const std::string& transitionType, float transitionDuration) {
    if (transitionType == "FADE_OUT")
        GeneralAudioHolder::instance->StopMusicWithTransition(MusicTransitionTypes::FADE_IN_FADE_OUT,
                                                              transitionDuration);
    else if (transitionType == "IMMEDIATE")
        GeneralAudioHolder::instance->StopMusicWithTransition(MusicTransitionTypes::IMMEDIATE_CHANGE, 0);
    // FlowController answers this by marking the current music as unset.
    QueueEvent(MusicStoppedEvent{});
}

Routine StoryCustomCommands::PlaySound(std::string soundId) {
    return PlaySoundWithPause(std::move(soundId), 0);
}

Routine StoryCustomCommands::PlaySoundWithPause(std::string soundId, float waitingTime) {
    // The namespace is needed: inside the class, plain PlaySound would find the member, which
    // leads back to this method.
    veyla::PlaySound(soundId);
    co_await Seconds(waitingTime);
}

Routine StoryCustomCommands::PauseScene(float waitingTime) {
    co_await Seconds(waitingTime);
}

void InventoryCommands::OnCreate() {
    CommandTable& table = *GetObject().Get<CommandTable>();
    table.Add("PauseGiveItem", this, &InventoryCommands::PauseGiveItem);
    table.Add("PlayGiveRoom", this, &InventoryCommands::PlayGiveRoom);
}

// Hands back the port's own Routine, so how long the script waits is up to the port.
Routine InventoryCommands::PauseGiveItem(int itemId) {
    return InventoryPort::Get().PauseGiveItem(itemId);
}

Routine InventoryCommands::PlayGiveRoom(int roomID) {
    return InventoryPort::Get().PlayGiveRoom(roomID);
}

} // namespace veyla::story
