/*
 * Runs the television's remote by pointer and by gamepad. A digit goes from its button through
 * MandoController to the teletext navigation, while a colour goes through ColoresController and is
 * queued as an event. The gamepad controller calls the same click methods, so both ways of playing
 * meet there. ToggleMando slides the remote, and a separate component times the bursts of
 * interference.
 */
#include "puzzles/teletext/mando.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/effects/screen_effects.h"
#include "framework/input/input_controller.h"
#include "framework/input/look_for_collider_2d.h"
#include "puzzles/teletext/puzzle_teletext_controller.h"
#include "puzzles/teletext/teletext_pages.h"

namespace veyla::puzzles {
namespace {

constexpr SoundFamily COLOR_KEY_SOUNDS{"puzzle_tv_boton_b_", 4};
constexpr float HALF_TURN = 180;

// Tells the two kinds of button apart by their component; an object with neither is left as it is.
void Select(Object& button, bool selected) {
    if (auto* number = button.Get<ButtonNumber>())
        selected ? number->DoSelected() : number->DoUnSelected();
    else if (auto* color = button.Get<ButtonColor>())
        selected ? color->DoSelected() : color->DoUnSelected();
}

} // namespace

void MandoController::OnNumberButtonClick(int id) {
    // Without a puzzle controller the digit is still passed on.
    if (PuzzleTeletextController::instance && PuzzleTeletextController::instance->IsWin())
        return;
    teletextNavigation->OnNumberButtonClick(id);
}

void ToggleMando::OnStart() {
    // Screen pixels divided by the canvas scale give canvas units. At 1920 by 1080 and scale 3 the
    // screen is 640 by 360, so yHide is -180 + 19 = -161; a background 200 high gives yShow = -180
    // + 120 = -60.
    const float scale = mando->GetAbove<Canvas>()->ScaleFactor();
    const Vec2 screen = Vec2(Screen::Size()) / scale;
    const Vec2 background = mandoBackground->Size();
    yHide = -0.5f * screen.y + HIDDEN_PEEK;
    yShow = -0.5f * screen.y + (background.y - SHOWN_BELOW);
    mando->SetAnchoredPosition({0.5f * screen.x - (background.x + RIGHT_MARGIN), yHide});
}

void ToggleMando::OnPressHandler() {
    // Flips before the slide starts, so IsShown tells where the remote is heading, not where it
    // is.
    isShown = !isShown;
    UpdatePosition();
}

void ToggleMando::UpdatePosition() {
    PlaySound(isShown ? "puzzle_tv_remote_up" : "puzzle_tv_remote_down");
    // Ends a slide still under way, so that two tweens never pull the remote in opposite
    // directions.
    moving.Kill();
    moving = MoveYTo(mando, isShown ? yShow : yHide, SPEED)
                 .Eased(Ease::OUT_CIRC)
                 .OnComplete({this, &ToggleMando::onMovementComplete});
}

void ToggleMando::onMovementComplete() {
    // The handle turns over only once the slide has finished.
    dragger->SetRotation(isShown ? HALF_TURN : 0);
}

void ToggleMando::ForceHide() {
    if (isShown)
        OnPressHandler();
}

void ButtonNumber::OnClick() {
    if (MandoController::instance)
        MandoController::instance->OnNumberButtonClick(id);
}

void ButtonNumber::DoSelected() {
    selectedImage->SetActive(true);
}

void ButtonNumber::DoUnSelected() {
    selectedImage->SetActive(false);
}

void ButtonNumberHandler::OnCreate() {
    buttonNumber = GetObject().Get<ButtonNumber>();
    image = GetObject().Get<Image>();
    // The sprite and text position found here are what a release restores, so both must be set
    // before this runs.
    standardImage = image->GetSprite();
    originalTextPosition = text->AnchoredPosition();
    downTextPosition = originalTextPosition - Vec2(0, 1);
}

void ButtonNumberHandler::OnPressHandler() {
    image->SetSprite(pressImage);
    text->SetAnchoredPosition(downTextPosition);
}

void ButtonNumberHandler::OnReleaseHandler() {
    buttonNumber->OnClick();
    image->SetSprite(standardImage);
    text->SetAnchoredPosition(originalTextPosition);
}

void ButtonColor::DoSelected() {
    imageSelected->SetColor(WHITE);
}

void ButtonColor::DoUnSelected() {
    imageSelected->SetColor(WHITE.WithAlpha(0));
}

void ButtonColor::DoPressed() {
    image->SetSprite(pressedImage);
}

void ButtonColor::DoReleased() {
    image->SetSprite(releaseImage);
}

void ButtonColor::DoClick() {
    if (ColoresController::instance)
        ColoresController::instance->DoSelectButton(static_cast<int>(id));
}

void ColoresController::DoSelectButton(int colorID) {
    PlaySound(COLOR_KEY_SOUNDS.Pick());
    QueueEvent(ColorButtonEvent{.buttonColorID = static_cast<BUTTON_COLOR>(colorID)});
}

void PuzzleTeletextCameraFiltersController::OnStart() {
    SetFilter(false);
    // Draws the first wait, so the picture starts out clear.
    maxWaitTime = Random::Range(waitForFilterTimes.min, waitForFilterTimes.max);
    currentWaitTime = 0;
}

// Alternates between waiting and showing the filter, with a fresh random length for each. The
// limit is tested before time is added, so a change comes on the update after the limit is
// reached, and any excess is dropped.
void PuzzleTeletextCameraFiltersController::OnUpdate() {
    if (!isFilterActive) {
        if (currentWaitTime >= maxWaitTime) {
            isFilterActive = true;
            maxActiveTime = Random::Range(timesFilterActive.min, timesFilterActive.max);
            currentActiveTime = 0;
            // The sound follows the drawn length: 0.9 seconds plays the short one, 1.1 the long
            // one.
            PlaySound(maxActiveTime >= 1 ? "puzzle_tv_interferencia_long" : "puzzle_tv_interferencia_short");
            SetFilter(true);
        } else {
            currentWaitTime += Clock::Delta();
        }
    } else if (currentActiveTime >= maxActiveTime) {
        isFilterActive = false;
        maxWaitTime = Random::Range(waitForFilterTimes.min, waitForFilterTimes.max);
        currentWaitTime = 0;
        SetFilter(false);
    } else {
        currentActiveTime += Clock::Delta();
    }
}

void PuzzleTeletextCameraFiltersController::SetFilter(bool active) {
    // With no effect set, the timing and the sounds carry on.
    if (cameraFilterTvVcr)
        cameraFilterTvVcr->SetEnabled(active);
}

void PuzzleTeletextGamepadController::OnCreate() {
    lookForCollider2D = GetObject().Get<LookForCollider2D>();
}

void PuzzleTeletextGamepadController::OnUpdate() {
    // Presses are read before the reset, which happens even when blocked input makes CheckInput
    // return early.
    CheckInput();
    if (InputController::instance)
        InputController::instance->Reset();
}

void PuzzleTeletextGamepadController::CheckInput() {
    if (!InputController::instance || PuzzleController::IsInputBlocked())
        return;
    const InputController& input = *InputController::instance;
    if (input.WasPressedLeftStick()) {
        Handle<Object> candidate;
        // The first push selects the first digit whatever its direction, so that list must not be
        // empty. Later pushes search from the centre of the selected button, and one that finds
        // nothing keeps the selection.
        if (!currentButtonNumber) {
            candidate = PuzzleTeletextController::instance->GetNumbersTVMando().front();
        } else if (const Collider* found = lookForCollider2D->LookAroundForAPiece(
                       currentButtonNumber, currentButtonNumber->WorldRect().Centre())) {
            candidate = found->GetObject();
        }
        if (candidate) {
            if (currentButtonNumber)
                Select(*currentButtonNumber, false);
            currentButtonNumber = candidate;
            Select(*currentButtonNumber, true);
        }
    }
    // Comes after the move, so a push and a press in the same update click the newly selected
    // button.
    if (input.WasPressedInput(ControlType::Action1) && currentButtonNumber) {
        if (auto* number = currentButtonNumber->Get<ButtonNumber>())
            number->OnClick();
        else if (auto* color = currentButtonNumber->Get<ButtonColor>())
            color->DoClick();
    }
    // Needs no selected button.
    if (input.WasPressedInput(ControlType::Action3))
        toggleMando->OnPressHandler();
}

} // namespace veyla::puzzles
