/*
 * Runs the battle as a chain of timed steps. Veyla's lines appear one after another, the answers
 * are offered, and the choice leads to an attack that she either dodges or dies from. A dodge
 * moves on to the next step, or to the win after the last, while a wrong answer ends in the death
 * screen. The chain is carried by coroutines and delayed calls, each starting the next, so the
 * current step must not change until its attack is over.
 */
#include "puzzles/finalbattle/final_battle_controller.h"

#include "chat/chat_events.h"
#include "chat/conversation/typing.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/light.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/input/input_controller.h"
#include "menus/death/death_script.h"
#include "menus/warnings/warning_exit.h"
#include "platform/china/sdk/sdk_manager.h"
#include "puzzles/finalbattle/bubble_text.h"
#include "puzzles/finalbattle/final_battle_shake.h"
#include "puzzles/finalbattle/graffiti_texts.h"
#include "puzzles/finalbattle/user_choices.h"

namespace veyla::puzzles {
namespace {

// The pauses of a step, in their order.
constexpr float BEFORE_BATTLE_SECONDS = 1;
constexpr float BEFORE_TYPING_SECONDS = 0.5f;
constexpr float AFTER_LINE_SECONDS = 3.5f;
constexpr float BEFORE_OPTIONS_SECONDS = 2;
constexpr float BEFORE_USER_TEXT_SECONDS = 0.5f;
constexpr float USER_TEXT_SECONDS = 2;
constexpr float READING_SECONDS = 2;
constexpr float BEFORE_ATTACK_SECONDS = 1;
constexpr float AFTER_ATTACK_SECONDS = 0.5f;
constexpr float RETREAT_SECONDS = 7;
constexpr float REPORT_SECONDS = 2;

constexpr float ANSWERED_TEXT_RISE = 15;
constexpr float FLASH_INTENSITY = 100;
constexpr float FLASH_SECONDS = 0.5f;
// Shorter than the rise, so the fall is due at 0.4 seconds while the rise would last until 0.5.
// The fall ends at 0.9, just before the attack begins at 1.
constexpr float FLASH_FALL_DELAY = 0.4f;
constexpr FinalBattleShake::Tremor LANDING{.duration = 1.25f, .magnitude = {20, 20}};

constexpr const char* ATTACK_SOUND = "puzzle_lastbattle_attack";
constexpr float DEATH_MUSIC_TRANSITION_SECONDS = 1;

/// A line as the chat would sound it at its default speed.
Routine PlayTypingSounds(std::string line) {
    const chat::ChatTiming& timing = chat::DefaultTiming();
    const float seconds = timing.TypingTime(line);
    co_await chat::TypeOnDevice(seconds);
    co_await Seconds(timing.spinnerDelay);
    PlaySound("chat_line", chat::KEY_VOLUME);
    co_await Seconds(seconds * timing.readingFactor);
}

void PlayDeathMusic() {
    platform::SDKManager::Instance().ShowInters2();
    GeneralAudioHolder::instance->PlayMusic("BLIND_SPOT", DEFAULT_VOLUME, true, MusicTransitionTypes::FADE_IN_FADE_OUT,
                                            DEATH_MUSIC_TRANSITION_SECONDS);
}

} // namespace

// The steps are loaded before anything can ask for the current one. They are translated here once,
// so a later change of language does not reach them.
void FinalBattleController::SetUp() {
    steps = LoadBattleSteps();
    Listen(&FinalBattleController::OnMonsterAnimationFinishedEvent);
    Listen(&FinalBattleController::OnMonsterTakesVeylaEvent);
    parts.userChoices->chosen.Connect(this, &FinalBattleController::OnUserMakesChoice);
    After(BEFORE_BATTLE_SECONDS, &FinalBattleController::SetVeylaText);
}

const std::string& FinalBattleController::GetRandomText() const {
    return Random::Pick(Step().options);
}

// All the lines of the step are queued for the chat at once, ahead of the slower show on the
// stage.
void FinalBattleController::SetVeylaText() {
    AddSilentVeylaSentences();
    Start(ShowVeylaTexts());
}

void FinalBattleController::AddSilentVeylaSentences() const {
    for (const std::string& line : Step().lines)
        QueueEvent(chat::SentenceAddSilentlyEvent{.sentence = line, .sentenceID = "xxxx"});
}

// Every line gets a bubble of its own at the same spot, and the one before it is pushed up and
// faded out. It needs at least one line, since the last bubble is used after the loop.
Routine FinalBattleController::ShowVeylaTexts() {
    parts.veylaAnimator->Play("TypingStart");
    co_await Seconds(BEFORE_TYPING_SECONDS);
    Handle<FinalBattleBubbleText> previous;
    for (const std::string& line : Step().lines) {
        co_await PlayTypingSounds(line);
        FinalBattleBubbleText& bubble = BuildBubble(*parts.veylaTextsHolder, Speaker::VEYLA, VEYLA_TEXT_POSITION);
        // The text must be set before the height is read below, as a new bubble has none. The
        // previous bubble rises by the height of the new one to make room for it.
        bubble.SetText(line);
        bubble.DoShow(0);
        if (previous)
            previous->DoHideY(VEYLA_TEXT_POSITION.y + bubble.GetBubbleHeight());
        previous = bubble;
        // Compares addresses, not words, so a sentence that occurs twice in a step cannot end the
        // typing early.
        if (&line == &Step().lines.back())
            parts.veylaAnimator->Play("TypingFinish");
        co_await Seconds(AFTER_LINE_SECONDS);
    }
    previous->DoHideY(VEYLA_TEXT_POSITION.y + previous->GetBubbleHeight());
    co_await Seconds(BEFORE_OPTIONS_SECONDS);
    SetUserChoices();
}

void FinalBattleController::SetUserChoices() {
    isGamepadAllowed = true;
    // The last line's own bubble has been sent away by now, so the standing one repeats it while
    // the player thinks.
    parts.veylaText->SetText(Step().lines.back());
    parts.veylaText->DoShow(0);
    parts.userChoices->SetUserChoices(Step().options);
    parts.graffitiTextsController->Begin(Step().options);
}

void FinalBattleController::HandleGamepad() {
    if (!isGamepadAllowed)
        return;
    const InputController& pad = *InputController::instance;
    FinalBattleUserChoices& choices = *parts.userChoices;
    if (pad.WasPressedLeftStick()) {
        // A push up gives -1, down gives 1 and sideways 0. A diagonal has a y of about 0.7, which
        // rounds to a full step.
        const int down = -RoundToInt(UnitVector(pad.WasPressedDirection()).y);
        // The first push selects the top place whatever its direction. Later ones stop at the
        // ends: with three choices, 2 + 1 stays at 2. The selection is a place on the screen and
        // is turned into an option's index before it is used.
        currentSelected = currentSelected ? std::clamp(*currentSelected + down, 0, choices.Count() - 1) : 0;
        choices.OnRollOverChoice(choices.GetShuffledOptionForGamepadChoide(*currentSelected));
    }
    if (pad.WasPressedInput(ControlType::Action1) && currentSelected)
        choices.OnUserMakesChoice(choices.GetShuffledOptionForGamepadChoide(*currentSelected));
}

// The ID is an index into the options in their table order, which is why it can be compared with
// the right option however they were shuffled. Pad input is shut off first so that a second press
// cannot answer the same step again.
void FinalBattleController::OnUserMakesChoice(int choiceID) {
    isGamepadAllowed = false;
    currentSelected.reset();
    const std::string& option = Step().options.at(choiceID);
    QueueEvent(chat::SentenceUserAddSilentlyEvent{.sentence = option, .sentenceID = "xxxxxx"});
    parts.userText->SetText(option);
    parts.userText->DoShow(BEFORE_USER_TEXT_SECONDS);
    parts.graffitiTextsController->OnUserSentenceChosen();
    parts.veylaText->DoHide(ANSWERED_TEXT_RISE);
    PlaySound("itemMenu_Select");
    Start(DoFadeTexts(choiceID == Step().rightOption));
}

// The player's bubble waits 0.5 seconds and takes 1 to appear, so the first pause of 2 leaves it
// fully visible for half a second.
Routine FinalBattleController::DoFadeTexts(bool isRight) {
    co_await Seconds(USER_TEXT_SECONDS);
    parts.userText->DoRemove();
    parts.veylaText->DoRemove();
    parts.veylaAnimator->Play("Reading");
    co_await Seconds(READING_SECONDS);
    parts.veylaAnimator->Play("VeylaFinalBattle_Idle");
    FlashRoomLight();
    co_await Seconds(BEFORE_ATTACK_SECONDS);

    // Cleared before the attack starts, or the flag left over from the previous step would end the
    // wait below at once.
    monsterAnimationFinished = false;
    if (isRight)
        Evade();
    else
        Strike();
    while (!monsterAnimationFinished)
        co_await NextFrame();
    co_await Seconds(AFTER_ATTACK_SECONDS);

    if (isRight)
        Advance();
    else
        SetGameOver();
}

void FinalBattleController::FlashRoomLight() {
    IntensityTo(parts.mainRoomLight, FLASH_INTENSITY, FLASH_SECONDS);
    IntensityTo(parts.mainRoomLight, ROOM_LIGHT_INTENSITY, FLASH_SECONDS).Delayed(FLASH_FALL_DELAY);
}

void FinalBattleController::Evade() {
    const Evasion& evasion = EvasionOfStep(currentStep);
    PlaySound(ATTACK_SOUND);
    parts.monsterAnimator->Play(evasion.monsterClip);
    // The clip is copied into the callback because the local reference is gone by the time the
    // delay runs out.
    After(evasion.veylaDelay, [this, clip = evasion.veylaClip] { parts.veylaAnimator->Play(clip); });
}

void FinalBattleController::Strike() {
    parts.monsterAnimator->Play(Step().deathAttack);
    // The music changes as the blow begins, well before the death screen is built.
    PlayDeathMusic();
}

void FinalBattleController::Advance() {
    // With five steps the count runs from 0 to 4. On reaching 5 there is no current step any more,
    // so the retreat and the win must not ask for one.
    if (++currentStep < std::ssize(steps))
        return SetVeylaText();
    PlaySound(ATTACK_SOUND);
    parts.monsterAnimator->Play("MonsterRetreat");
    After(RETREAT_SECONDS, &FinalBattleController::DoWin);
}

void FinalBattleController::OnMonsterHitsGround() {
    parts.shake->DoShake(LANDING);
    PlaySound("puzzle_finalbattle_floor_hit");
}

void FinalBattleController::OnMonsterTakesVeylaEvent(const MonsterTakesVeylaEvent&) {
    parts.veylaAnimator->GetObject().SetActive(false);
}

void FinalBattleController::SetGameOver() {
    // The canvas is built before the next statement, which uses the death script's instance
    // straight away.
    World::Assemble([] { menus::BuildDeathCanvas(World::SceneRoot()); });
    menus::DeathScript::instance->ShowKillButtons();
    parts.shake->isGameEnded = true;
    if (menus::WarningExit::instance)
        menus::WarningExit::instance->Kill();
}

void FinalBattleController::DoWin() {
    PlaySound(WIN_SOUND);
    SetDelayedPuzzleWin(REPORT_SECONDS);
}

} // namespace veyla::puzzles
