/*
 * Plays the cryptex with a pad and animates the arrows above and below its columns. HandleInput
 * sends the frame's input to the lock while the inventory is hidden and to the inventory while it
 * is shown; in other states of the panel neither gets it. CryptexHalos holds the selected column,
 * which RollSelected reads to know what to roll. CryptexAnimations stands apart from the pad: it
 * reacts to column and inventory events, whichever input caused them.
 */
#include "puzzles/cryptex/cryptex_gamepad.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/input_controller.h"
#include "puzzles/common/puzzle_controller.h"
#include "puzzles/cryptex/cryptex_inventory.h"
#include "puzzles/cryptex/cryptex_lock.h"

namespace veyla::puzzles {

using Direction = InputController::Direction;

void CryptexAnimations::OnCreate() {
    const auto collect = [](const std::vector<Handle<Object>>& objects, std::vector<Handle<Animator>>& animators) {
        // Sized by the number of columns and not by the list, so column n has its place at n - 1.
        // The animators found are switched off and stay still until DoAnimation.
        animators.assign(totalColumns, {});
        for (std::size_t index = 0; index < objects.size() && index < animators.size(); ++index) {
            animators[index] = objects[index]->Get<Animator>();
            animators[index]->SetEnabled(false);
        }
    };
    collect(upperGameObjects, upperAnimations);
    collect(lowerGameObjects, lowerAnimations);
    Listen(&CryptexAnimations::OnCryptexColumnEvent);
    Listen(&CryptexAnimations::OnCryptexInventarioEvent);
}

// Columns count from 1, so column 6 uses index 5, and at() throws for a number outside the table.
// The two arrows of a column play opposite clips: for -1 the upper plays Backwards and the lower
// Forward, and any other direction swaps them.
void CryptexAnimations::DoAnimation(int column, int direction) {
    const auto index = static_cast<std::size_t>(column - 1);
    const bool backwards = direction == -1;
    const Handle<Animator>& upper = upperAnimations.at(index);
    const Handle<Animator>& lower = lowerAnimations.at(index);
    upper->SetEnabled(true);
    upper->Play(backwards ? "Backwards" : "Forward", 0);
    lower->SetEnabled(true);
    lower->Play(backwards ? "Forward" : "Backwards", 0);
}

// The arrows belong to the lock, so they fade out when the inventory comes in and return when it
// goes.
void CryptexAnimations::OnCryptexInventarioEvent(const CryptexInventarioEvent& event) {
    if (event.direction > 0)
        hideImages();
    else
        showImages();
}

void CryptexAnimations::changeAlphaImages(float alpha) {
    for (const auto* objects : {&upperGameObjects, &lowerGameObjects})
        for (const Handle<Object>& object : *objects)
            FadeTo(object->Get<SpriteRenderer>(), alpha, SPEED);
}

void CryptexAnimations::StopAnimations() {
    for (const auto* animators : {&upperAnimations, &lowerAnimations})
        for (const Handle<Animator>& animator : *animators)
            animator->SetEnabled(false);
}

void CryptexHalos::OnCreate() {
    totalHalos = static_cast<int>(spritesHalos.size());
    // -1 stands for no selection; RollSelected and HandleLock test for it before touching a
    // column.
    currentHaloPosition = -1;
    for (const Handle<SpriteRenderer>& halo : spritesHalos)
        Show(halo, false);
}

void CryptexHalos::Show(const Handle<SpriteRenderer>& halo, bool shown) const {
    halo->GetObject().SetActive(shown);
}

// The old halo goes dark before the new one lights up. In the reverse order, choosing the position
// already selected would leave it dark. The position must lie within the list, or at() throws.
void CryptexHalos::setHaloAt(int position) {
    if (currentHalo)
        Show(currentHalo, false);
    currentHalo = spritesHalos.at(static_cast<std::size_t>(position));
    currentHaloPosition = position;
    Show(currentHalo, true);
}

void CryptexHalos::SetNextHalo() {
    // Stops at the last halo instead of wrapping: with six, position 5 gives min(6, 5) and stays
    // at 5.
    setHaloAt(currentHaloPosition < 0 ? 0 : std::min(currentHaloPosition + 1, totalHalos - 1));
}

void CryptexHalos::SetPrevHalo() {
    // With nothing selected this gives max(-2, 0), so a first push to the left also selects the
    // first halo.
    setHaloAt(std::max(currentHaloPosition - 1, 0));
}

void CryptexHalos::RemoveCurrentHalo() {
    if (currentHalo)
        Show(currentHalo, false);
    currentHalo = {};
    currentHaloPosition = -1;
}

void CryptexGamepadController::HandleInput() {
    if (PuzzleController::IsInputBlocked() || !InputController::instance)
        return;
    if (const Handle<CryptexInventario> panel = CryptexInventario::instance) {
        if (panel->GetCurrentState() == CryptexInventario::STATE::HIDE)
            HandleLock();
        else if (panel->GetCurrentState() == CryptexInventario::STATE::SHOW)
            HandleInventory();
    }
    // Outside the panel's check, so this button works whatever state the inventory is in, even
    // while it is neither hidden nor shown.
    if (InputController::instance->WasPressedInput(ControlType::Action3) && CryptexController::instance)
        CryptexController::instance->OnGamePadPressedAction3();
}

// The halo's position is used directly as the column's index, so halos and columns must be listed
// in the same order. Without a selection or a direction nothing rolls.
void CryptexGamepadController::RollSelected(int direction) {
    const int selected = cryptexHalos->GetCurrntHalo();
    if (selected >= 0 && direction != 0)
        cryptexColumns.at(static_cast<std::size_t>(selected))->OnColumnButtonPressed(direction);
}

namespace {

// Sideways and no direction both give 0, which RollSelected ignores.
int RollOf(Direction direction) {
    return direction == Direction::Up ? 1 : direction == Direction::Down ? -1 : 0;
}

} // namespace

void CryptexGamepadController::HandleLock() {
    const InputController& input = *InputController::instance;
    // The push itself rolls at once; the block for the held stick further down takes care of
    // repeats.
    if (input.WasPressedRightStick() && cryptexHalos->GetCurrntHalo() >= 0)
        RollSelected(RollOf(input.WasPressedDirection(false)));
    if (input.WasPressedLeftStick()) {
        // Only left goes back; a push in any other direction moves on to the next halo.
        if (input.WasPressedDirection(true) == Direction::Left)
            cryptexHalos->SetPrevHalo();
        else
            cryptexHalos->SetNextHalo();
    }
    if (input.IsPressedRightStick()) {
        currentTimeForBumperLoop += Clock::Delta();
        // Once the hold has lasted longer than this, the repeat stays open until the stick is let
        // go.
        if (currentTimeForBumperLoop > maxTimeForBumperLoop)
            bumperLoopAllowed = true;
        if (bumperLoopAllowed && bumperAllowed)
            RollSelected(RollOf(input.WasPressedDirection(false)));
        if (bumperLoopAllowed) {
            // Repeats are counted in frames, not seconds, and the flag set here is used on the
            // following frame. With a bumperMax of 3, frames 1 to 3 of the open loop only count,
            // and a roll is asked for on frames 4, 7 and so on.
            bumperAllowed = ++bumperCount >= bumperMax;
            if (bumperAllowed)
                bumperCount = 0;
        }
    } else {
        // Any frame without the stick held clears the timers, so the next hold waits its full time
        // again.
        ResetBumper();
    }
    if (input.WasPressedInput(ControlType::Action1) && CryptexController::instance)
        CryptexController::instance->OnClickOnChecker();
}

void CryptexGamepadController::ResetBumper() {
    bumperCount = 0;
    bumperAllowed = false;
    currentTimeForBumperLoop = 0;
    bumperLoopAllowed = false;
}

void CryptexGamepadController::HandleInventory() {
    const InputController& input = *InputController::instance;
    const Handle<InventoryCryptexController> inventory = InventoryCryptexController::instance;
    if (!inventory)
        return;
    if (input.WasPressedLeftStick()) {
        constexpr int ROW = InventoryCryptexController::maxColumns;
        switch (input.WasPressedDirection(true)) {
        case Direction::Left:
            inventory->ChangeSelectedItem(-1);
            break;
        case Direction::Right:
            inventory->ChangeSelectedItem(1);
            break;
        case Direction::Up:
            // The items are numbered row by row, so moving by a whole row's length keeps the
            // column and changes the row.
            inventory->ChangeSelectedItem(-ROW);
            break;
        case Direction::Down:
            inventory->ChangeSelectedItem(ROW);
            break;
        case Direction::None:
            break;
        }
    }
    if (input.WasPressedInput(ControlType::Action1) || input.WasPressedInput(ControlType::Action2))
        inventory->ToggleInventoryItem();
    // Read as a continuous value, unlike the presses above: the panel scrolls further the more the
    // stick is tilted, and at the same speed at any frame rate.
    const float vertical = input.GetValueForInput(ControlType::RightStickY);
    if (vertical != 0 && CryptexInventario::instance)
        CryptexInventario::instance->MoveHolder(vertical * Clock::Delta() * SPEED);
}

} // namespace veyla::puzzles
