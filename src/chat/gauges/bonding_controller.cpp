/*
 * Turns the session's bonding number into a level, a hand animation and a panel with a word and a
 * bar. The hands and the panel both go through CurrentBonding and BondingLevel::Of, so they agree
 * on the level. The hands play their reach on enabling and on every bonding change, and stop at
 * the cue that matches the level. The panel's halo blinks until a global variable records the
 * first opening.
 */
#include "chat/gauges/bonding_controller.h"

#include "chat/gauges/level_words.h"
#include "engine/animation/animator.h"
#include "engine/core/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/general_audio_holder.h"
#include "story/story_events.h"
#include "story/variables/flow_variable_storage.h"
#include "story/variables/variable_names.h"

namespace veyla::chat {
namespace {

using story::SessionVariables;

/// Global.
constexpr std::string_view BONDING_OPENED = "$bondingOpened";
constexpr float MIN_BAR_WIDTH = 16;
constexpr float MAX_BAR_WIDTH = 66;
constexpr float BAR_HEIGHT = 14;
constexpr float HALO_BLINK_SECONDS = 0.5f;
/// The halo fades in steps, so that the screen is not redrawn in every frame while the player thinks.
constexpr float HALO_STEPS = 3;

struct Rung {
    int from;
    BondingState state;
    std::string_view word;
};

// Must stay sorted by `from` and begin at 0, because BondingLevel::Of does a binary search here
// and steps back one from the result.
constexpr Rung RUNGS[] = {
    {0, BondingState::LEVEL_1, "STRANGER"},     {5, BondingState::LEVEL_2, "ACQUAINTANCE"},
    {10, BondingState::LEVEL_3, "PEER"},        {15, BondingState::LEVEL_4, "FRIEND"},
    {25, BondingState::LEVEL_5, "BEST FRIEND"},
};

int CurrentBonding() {
    return ParseInteger(SessionVariables()->GetValue(story::Variables::BONDING).AsString()).value_or(0);
}

} // namespace

BondingLevel BondingLevel::Of(int bonding) {
    // Without this, a negative number would make upper_bound return the first rung, and std::prev
    // would leave the table.
    bonding = std::max(bonding, 0);
    const Rung* const next = std::ranges::upper_bound(RUNGS, bonding, {}, &Rung::from);
    const Rung& rung = *std::prev(next);
    if (next == std::end(RUNGS))
        return {rung.state, rung.word, 1};
    // Bonding 12 lies between 10 and 15, so the fraction is 2 / 5 = 0.4. From 25 up there is no
    // next rung, and the bar counts as full.
    return {rung.state, rung.word,
            static_cast<float>(bonding - rung.from) / static_cast<float>(next->from - rung.from)};
}

HandsEvents::HandsEvents(Handle<Animator> handsAnimator) : handsAnimator(handsAnimator) {}

void HandsEvents::OnCreate() {
    handsAnimator->OnCue("OnAnimationReachedFrame", this, &HandsEvents::OnAnimationReachedFrame);
    Listen(&HandsEvents::OnBondingChangeEvent);
}

void HandsEvents::OnEnable() {
    Start(Reach());
}

void HandsEvents::OnBondingChangeEvent(const story::BondingChangeEvent&) {
    Start(Reach());
}

Routine HandsEvents::Reach() {
    // The animator stands still until the variables are ready, because a cue leads to
    // CurrentBonding, which uses the storage without a check.
    handsAnimator->SetEnabled(false);
    co_await Until(story::AreVariablesReady);
    handsAnimator->SetEnabled(true);
    handsAnimator->Play("Reach");
}

void HandsEvents::OnAnimationReachedFrame(int bondingState) {
    // The cue's number is a position in the enum, which counts down: 9 is LEVEL_1 and 5 is
    // LEVEL_5.
    Start(FreezeIfReached(static_cast<BondingState>(bondingState)));
}

Routine HandsEvents::FreezeIfReached(BondingState shown) {
    co_await NextFrame();
    if (shown == BondingLevel::Of(CurrentBonding()).state)
        handsAnimator->SetEnabled(false);
}

BondingController::BondingController(const Parts& parts) : parts(parts) {
    Connect(this);
}

Routine BondingController::OfferPanel() {
    co_await Until(story::AreVariablesReady);
    // Only the presence of a stored string is tested, not its text. The second test keeps a
    // repeated enabling from starting another blink.
    if (SessionVariables()->GetGlobalValue(BONDING_OPENED).stringValue || haloBlink.IsActive())
        co_return;
    const Handle<Image> halo = parts.bondingLiquidsHalo;
    halo->SetEnabled(true);
    haloBlink = TweenValue(halo, HALO_STEPS, 0.0f, HALO_BLINK_SECONDS, [halo](float step) {
                    halo->SetAlpha(std::round(step) / HALO_STEPS);
                }).Yoyo();
}

void BondingController::ShowBonding() {
    parts.bondingAnchor->SetActive(true);
    SetCurrentBondingState(CurrentBonding());
    SessionVariables()->SetGlobalValue(BONDING_OPENED, story::Value("yes"));
    SessionVariables()->SaveGlobalVariables();
    haloBlink.Kill();
    parts.bondingLiquidsHalo->SetEnabled(false);
    PlaySound("itemMenu_Select");
}

void BondingController::SetCurrentBondingState(int currentBondingNum) {
    const BondingLevel level = BondingLevel::Of(currentBondingNum);
    parts.bondingLabel->SetText(CaptionWithReading(BONDING_CAPTION, " ", LevelWord(level.word)));
    // A fraction of 0.4 gives 16 + 0.4 * 50 = 36 units. At 0 the bar still shows its 16.
    parts.bondingTracker->SetSize({Lerp(MIN_BAR_WIDTH, MAX_BAR_WIDTH, level.fraction), BAR_HEIGHT});
}

void BondingController::HideBonding() {
    PlaySound("closeStats");
    ForceHideBonding();
}

} // namespace veyla::chat
