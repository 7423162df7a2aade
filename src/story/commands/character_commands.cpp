/*
 * Carries out the script commands that animate the character, change the webcam's picture, ask for
 * a name and grant achievements. OnCreate enters the methods in the object's CommandTable under
 * the names that scripts use, and they pass the work on to ports, events and the flow controller.
 * Setters that also store a story variable leave the choice on record beyond the moment it is
 * shown. Methods that return a Routine can hold the script over several frames.
 */
#include "story/commands/character_commands.h"

#include "engine/core/log.h"
#include "engine/core/names.h"
#include "engine/core/strings.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/events/framework_events.h"
#include "story/ports.h"

namespace veyla::story {
namespace {

constexpr float WAIT_AFTER_NAME = 1.5f;
constexpr std::string_view NO_SOUND = "none";

// The strings are the scripts' own keys and not enum numbers: "2" gives
// AchievementID_Solve_Puzzle_Lights, whose enum value is 1.
constexpr EnumName<Achievement> SCRIPTED_ACHIEVEMENTS[] = {
    {"1", Achievement::AchievementID_Ending_1},
    {"2", Achievement::AchievementID_Solve_Puzzle_Lights},
    {"3", Achievement::AchievementID_Solve_Puzzle_Books},
};

} // namespace

// The CommandTable must already be on this object, because the lookup is dereferenced at once.
void CharacterCommands::OnCreate() {
    CommandTable& table = *GetObject().Get<CommandTable>();
    table.Add("PlayAnimation", this, &CharacterCommands::PlayAnimation);
    table.Add("PlayAnimationExtended", this, &CharacterCommands::PlayAnimationExtended);
    table.Add("PlayAnimationWithSound", this, &CharacterCommands::PlayAnimationWithSound);
    table.Add("PlayAskName", this, &CharacterCommands::PlayAskName);
    table.Add("PlayGiveAchievement", this, &CharacterCommands::PlayGiveAchievement);
    table.Add("PlayInputName", this, &CharacterCommands::PlayInputName);
    table.Add("PlayShowXboxControls", this, &CharacterCommands::PlayShowXboxControls);
    table.Add("SetAnimationMood", this, &CharacterCommands::SetAnimationMood);
    table.Add("SetBackAnimation", this, &CharacterCommands::SetBackAnimation);
    table.Add("SetBackgroundWebcamImage", this, &CharacterCommands::SetBackgroundWebcamImage);
    table.Add("SetCharacterAnimationSet", this, &CharacterCommands::SetCharacterAnimationSet);
    table.Add("SetDeviceBroken", this, &CharacterCommands::SetDeviceBroken);
    table.Add("SetForeAnimation", this, &CharacterCommands::SetForeAnimation);
    table.Add("SetInitialAnimation", this, &CharacterCommands::SetInitialAnimation);
    table.Add("SetInitialAnimationForced", this, &CharacterCommands::SetInitialAnimationForced);
}

Routine CharacterCommands::PlayAnimation(std::string animationId, float preDelay, float postDelay) {
    return PlayAnimationExtended(std::move(animationId), preDelay, postDelay, 1, 1);
}

// Polls the port once a frame until the animation is over, so postDelay counts from its end. The
// id is held by value because it is used after the first wait, when a caller's string may be gone.
// For the look flags, any number but 0 counts as true.
Routine CharacterCommands::PlayAnimationExtended(std::string animationId, float preDelay, float postDelay, int lookUp,
                                                 int lookDown) {
    co_await Seconds(preDelay);
    CharacterViewPort::Get().PlayAnimation(animationId, lookUp != 0, lookDown != 0);
    while (CharacterViewPort::Get().IsAnimationInProgress())
        co_await NextFrame();
    co_await Seconds(postDelay);
}

Routine CharacterCommands::PlayAnimationWithSound(std::string animationId, float preDelay, float postDelay,
                                                  std::string soundFX, std::string delay) {
    // Without a sound, the delay may be left out.
    if (soundFX != NO_SOUND) {
        // With a sound, the delay has to be a number. Otherwise the command ends here and the
        // animation is not played either.
        const std::optional<float> seconds = ParseNumber(delay);
        if (!seconds) {
            Log::Error("Command PlayAnimationWithSound: the delay \"{}\" cannot be read", delay);
            return {};
        }
        // The sound's delay counts from this call and not from the end of preDelay: with a
        // preDelay of 2 and a delay of 0.5, the sound is due 1.5 seconds before the animation.
        GeneralAudioHolder::instance->PlayDelayedEffect(*seconds, std::move(soundFX));
    }
    return PlayAnimation(std::move(animationId), preDelay, postDelay);
}

void CharacterCommands::SetAnimationMood(const std::string& animationMoodId) {
    CharacterViewPort::Get().SetAnimationMood(animationMoodId);
}

// Leaves a request on the flow controller and plays nothing itself.
void CharacterCommands::SetInitialAnimation(const std::string& animationId, const std::string& animationSetId) {
    flow->initialAnimationId = animationId;
    flow->initialAnimationSetId = animationSetId;
    flow->requestedInitialAnimation = true;
}

// The ids are stored first, so that they are in place when the port is told to force them.
void CharacterCommands::SetInitialAnimationForced(const std::string& animationId, const std::string& animationSetId) {
    SetInitialAnimation(animationId, animationSetId);
    CharacterViewPort::Get().SetInitialAnimationForced();
}

// Changes the set at once and stores it too, because FlowController reads this variable when the
// story starts and puts the set back on the character.
void CharacterCommands::SetCharacterAnimationSet(const std::string& animationSetId) {
    CharacterViewPort::Get().ForceAnimationSetChange(animationSetId);
    variables->SetValue(Variables::ANIMATION_SET, Value(animationSetId));
    QueueEvent(AnimationSetChangeEvent{.animationSetID = animationSetId});
}

void CharacterCommands::SetBackgroundWebcamImage(const std::string& backgroundID) {
    variables->SetValue(Variables::BACK_IMAGE, Value(backgroundID));
    QueueEvent(BackgroundWebcamImageEvent{.backgroundID = backgroundID});
}

// The flag records that an animation was asked for, apart from which one it was.
void CharacterCommands::SetBackAnimation(const std::string& animationId) {
    variables->SetValue(Variables::BACK_ANIMATION, Value(animationId));
    variables->SetValue(Variables::BACK_ANIMATION_REQUESTED, Value(true));
    WebcamEffectsPort::Get().SetBackgroundAnimation(animationId);
}

void CharacterCommands::SetForeAnimation(const std::string& animationId) {
    variables->SetValue(Variables::FORE_ANIMATION, Value(animationId));
    variables->SetValue(Variables::FORE_ANIMATION_REQUESTED, Value(true));
    WebcamEffectsPort::Get().SetForegroundAnimation(animationId);
}

void CharacterCommands::SetDeviceBroken() {
    variables->SetValue(Variables::DEVICE_BROKEN, Value(true));
    QueueEvent(DeviceBrokenEvent{});
}

Routine CharacterCommands::PlayInputName() {
    const bool needsKeyboard = DevicePort::Get().IsVirtualKeyboardNeeded();
    // Raised before the prompt opens. If it were raised afterwards, an answer that came during the
    // opening would be overwritten and the loop below would not end.
    flow->inputNameInProcess = true;
    ChatPort::Get().OpenNameInput(!needsKeyboard);
    if (needsKeyboard)
        QueueEvent(ShowVirtualKeyboardButtonEvent{.show = true});
    while (flow->inputNameInProcess)
        co_await NextFrame();
    co_await Seconds(WAIT_AFTER_NAME);
}

// The wait for a frame stands outside the condition, so the step takes the same time with and
// without a gamepad.
Routine CharacterCommands::PlayShowXboxControls() {
    if (DevicePort::Get().IsPlayedWithGamepad())
        QueueEvent(XboxShowChatControls{});
    co_await NextFrame();
}

Routine CharacterCommands::PlayAskName() {
    GrantAchievement(Achievement::AchievementID_Ask_Veyla_Name);
    co_await NextFrame();
}

// An id that ParseEnum does not recognise grants nothing, and the script goes on after a frame.
Routine CharacterCommands::PlayGiveAchievement(std::string achievementID) {
    if (const std::optional<Achievement> achievement = ParseEnum<Achievement>(achievementID, SCRIPTED_ACHIEVEMENTS))
        GrantAchievement(*achievement);
    co_await NextFrame();
}

} // namespace veyla::story
