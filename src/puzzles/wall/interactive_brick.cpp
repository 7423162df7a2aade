/*
 * Turns pointer and gamepad input on one brick into a push or a pull, and shows the brick's
 * numbers, highlight and hints. A press marks the brick as preselected; the release reports its
 * cell to BricksController and then flips its state, clip and sound. The controller calls back to
 * show or hide numbers, and is told again when the release clip ends. Once the game has ended,
 * releases and roll-overs are ignored.
 */
#include "puzzles/wall/interactive_brick.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/audio/general_audio_holder.h"
#include "puzzles/common/puzzle_events.h"
#include "puzzles/common/show_hint.h"
#include "puzzles/wall/brick_wall.h"
#include "puzzles/wall/bricks_controller.h"

namespace veyla::puzzles {
namespace {

constexpr const char* SLIDE_IN_SOUND = "puzzle_peacock_brick_slide_1";
constexpr const char* SLIDE_OUT_SOUND = "puzzle_peacock_brick_slide_2";
constexpr const char* OFF_THE_WALL = "1000";

} // namespace

void InteractiveBrick::OnCreate() {
    // "Brick_6_8" gives column 6 and row 8. A name without a cell puts both at 1000, so that the
    // parsing below still has numbers to read.
    if (const std::optional<BrickCell> cell = CellOfName(GetObject().Name())) {
        column = std::to_string(cell->column);
        row = std::to_string(cell->row);
    } else {
        column = row = OFF_THE_WALL;
    }
    columnINT = std::stoi(column);
    rowINT = std::stoi(row);

    spriteRenderer = GetObject().Get<SpriteRenderer>();
    currentAnimator = GetObject().Get<Animator>();
    collider = GetObject().Get<Collider>();
    // Draws above 0.25 swap the look, so about three bricks in four get one from the list, which
    // may be empty.
    if (!isBlocked && !looks.animators.empty() && Random::Value() > KEEP_LOOK_CHANCE)
        currentAnimator->SetController(Random::Pick(looks.animators));
    looks.hintNumberSprite->SetEnabled(false);
    hint = GetObject().Find("Hint");
    hintCode = hint->Get<ShowHint>();

    // PreSelectBrick does not check for the end of the game itself, so the check is made here.
    collider->pressed.Connect(this, [this] {
        if (!IsGameEnded())
            PreSelectBrick();
    });
    collider->released.Connect(this, &InteractiveBrick::OnPointerUp);
    collider->pointerEntered.Connect(this, &InteractiveBrick::DoRollOver);
    collider->pointerLeft.Connect(this, &InteractiveBrick::DoRollOut);
    currentAnimator->OnCue("OnAnimationReleasedEnded", this, &InteractiveBrick::OnAnimationReleasedEnded);
}

bool InteractiveBrick::IsGameEnded() {
    return BricksController::instance && BricksController::instance->IsGameEnded();
}

bool InteractiveBrick::IsHighlighted() const {
    return looks.highlight->IsActiveSelf();
}

const SpriteRenderer& InteractiveBrick::HintNumber() const {
    return *looks.hintNumberSprite;
}

void InteractiveBrick::PreSelectBrick() {
    QueueEvent(BrickInteractionEvent{.type = BrickInteractionType::PRESS});
    allowedClick = true;
    if (BricksController::instance)
        BricksController::instance->BrickPreSelected(*this);
}

void InteractiveBrick::OnPointerUp() {
    if (IsGameEnded())
        return;
    QueueEvent(BrickInteractionEvent{.type = BrickInteractionType::RELEASE});
    if (allowedClick && !isBlocked && BricksController::instance) {
        // The controller is called first, so during BrickPressed the brick still holds its state
        // from before the press. With the two calls swapped, code that reads CurrentBrickState
        // there would see the opposite.
        BricksController::instance->BrickPressed(columnINT, rowINT);
        ToggleState();
    }
}

void InteractiveBrick::PostSelectBrick() {
    if (IsGameEnded())
        return;
    QueueEvent(BrickInteractionEvent{.type = BrickInteractionType::RELEASE});
    if (!isBlocked && BricksController::instance) {
        BricksController::instance->BrickPressed(columnINT, rowINT);
        ToggleState();
    }
}

void InteractiveBrick::ClickBrickFromGamePad() {
    PreSelectBrick();
    PostSelectBrick();
}

void InteractiveBrick::ToggleState() {
    const float pitch = Random::Range(PITCH_LOW, 1.0f);
    if (currentBrickState == BrickState::INACTIVE) {
        currentBrickState = BrickState::ACTIVE;
        currentAnimator->Play(A_BRICK_PRESSED);
        PlaySafeSound(SLIDE_IN_SOUND, pitch);
    } else {
        currentBrickState = BrickState::INACTIVE;
        currentAnimator->Play(A_BRICK_RELEASED);
        PlaySafeSound(SLIDE_OUT_SOUND, pitch);
    }
}

void InteractiveBrick::DoRollOver() {
    if (!IsGameEnded())
        looks.highlight->SetActive(true);
}

void InteractiveBrick::DoRollOut() {
    looks.highlight->SetActive(false);
}

void InteractiveBrick::ShowNumber(Sprite sprite, float delay) {
    SpriteRenderer& number = *looks.hintNumberSprite;
    number.SetEnabled(true);
    number.SetSprite(sprite);
    // numberFade holds first the wait and then the fade, so one Kill stops whichever is running.
    // Without it, an earlier fade could go on changing the alpha that is set to 0 here.
    numberFade.Kill();
    SetAlpha(number, 0);
    isBrickNumberActive = true;
    // Pulled out again before the delay is over, it shows nothing.
    numberFade = After(delay, [this] {
                     if (isBrickNumberActive)
                         numberFade = FadeTo(looks.hintNumberSprite, 1, SPEED);
                 }).Unscaled();
}

void InteractiveBrick::SetBrickNumber(int count, float delay) {
    // A count of 3 takes the sprite at index 2. Zero leaves the number as it is, and a count
    // beyond the sprites given makes at() throw.
    if (count > 0)
        ShowNumber(looks.numberSprites.at(static_cast<std::size_t>(count - 1)), delay);
}

void InteractiveBrick::UnsetBrickNumber() {
    isBrickNumberActive = false;
    numberFade.Kill();
    numberFade = FadeTo(looks.hintNumberSprite, 0, SPEED);
}

void InteractiveBrick::ForceShowHint(int number, Sprite sprite) {
    ShowNumber(sprite ? sprite : looks.numberSprites.at(static_cast<std::size_t>(number - 1)), DELAY);
}

void InteractiveBrick::ForcePressedState() {
    // DisableBrick switches the animator off, so it must be on again before the clip can play.
    // Only the look changes: currentBrickState keeps its value, and no sound is played.
    currentAnimator->SetEnabled(true);
    currentAnimator->Play(A_BRICK_PRESSED);
}

void InteractiveBrick::DisableBrick() {
    // The disabled collider keeps the pointer out, while this flag stops the gamepad, whose calls
    // do not pass through the collider. Nothing in this class lifts the block again.
    isBlocked = true;
    currentAnimator->SetEnabled(false);
    collider->SetEnabled(false);
}

void InteractiveBrick::ChangeSprite(Sprite sprite) {
    spriteRenderer->SetSprite(sprite);
}

void InteractiveBrick::SetHintCollindant(float delay, int count) {
    hintCode->DoShowHint(delay, count);
}

void InteractiveBrick::ShowSolutionHint() {
    // The flag stays set for the whole second, half fading in and half fading out, and a call in
    // that time is dropped. Otherwise two pairs of fades would pull at the same sprite.
    if (std::exchange(isSolutionHint, true))
        return;
    FadeTo(looks.solutionHintSprite, 1, SOLUTION_FADE_SECONDS);
    FadeTo(looks.solutionHintSprite, 0, SOLUTION_FADE_SECONDS)
        .Delayed(SOLUTION_FADE_SECONDS)
        .OnComplete({this, [this] { isSolutionHint = false; }});
}

void InteractiveBrick::SetAlpha(SpriteRenderer& renderer, float alpha) {
    renderer.SetAlpha(alpha);
}

void InteractiveBrick::PlaySafeSound(std::string_view soundId, float pitch) {
    PlaySound(soundId, 1, pitch);
}

void InteractiveBrick::OnAnimationReleasedEnded() {
    if (BricksController::instance)
        BricksController::instance->OnAnimationBrickReleasedEnded(*this);
}

void BrickSmokeController::OnCreate() {
    GetObject().Get<Animator>()->OnCue("OnAnimationComplete", this, [this] { GetObject().Destroy(); });
}

} // namespace veyla::puzzles
