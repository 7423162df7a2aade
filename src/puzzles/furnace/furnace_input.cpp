/*
 * Turns pointer presses and gamepad input into a furnace entry. Selecting a slot and then pressing
 * a symbol button fills that slot; once no slot is empty the crank rises, and using the crank asks
 * the puzzle controller for a check. InputFurnaceController holds the state that both kinds of
 * input share: the selected slot, the pressed button and the entry. The gamepad keeps a focus of
 * its own besides, but acts through the same DoSelect and DoClick as the pointer.
 */
#include "puzzles/furnace/furnace_input.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/input_controller.h"
#include "puzzles/furnace/puzzle_furnace_controller.h"

#include <algorithm>

namespace veyla::puzzles {
namespace {

constexpr const char* CLICK_UP_SOUND = "furnace_clickup";
constexpr const char* CLICK_DOWN_SOUND = "furnace_clickdown";

/// -1 for left, and +1 for any other way, kept within the row.
int Step(int position, InputController::Direction direction, int count) {
    // The ends don't wrap: in a row of five, a step right from 4 gives 5, which is clamped back to
    // 4.
    return std::clamp(position + (direction == InputController::Direction::Left ? -1 : 1), 0, count - 1);
}

} // namespace

void PiezaFurnace::OnCreate() {
    sp = GetObject().Get<SpriteRenderer>();
    GetObject().Get<Collider>()->pressed.Connect(this, &PiezaFurnace::DoSelect);
}

void PiezaFurnace::OnStart() {
    // An emptied slot goes back to this sprite, so it must be read before ChangeImage first
    // replaces it.
    piezaBase = sp->GetSprite();
    highlightSprite->SetEnabled(false);
    piezasFurnaceImages.Initialize();
    type = PiezaFurnaceType::NO_TYPE;
}

void PiezaFurnace::DoSelect() {
    InputFurnaceController::instance->OnPiezaPressed(id);
    // The call above takes the highlight off the slot selected before. That may be this very slot,
    // so its own highlight has to go on afterwards.
    highlightSprite->SetEnabled(true);
}

void PiezaFurnace::DoUnSelect() {
    highlightSprite->SetEnabled(false);
}

bool PiezaFurnace::IsHighlighted() const {
    return highlightSprite->IsEnabled();
}

// Changes the slot's look and type alone. The entry is kept apart in InputFurnaceController, which
// must be updated along with it.
void PiezaFurnace::ChangeImage(PiezaFurnaceType newType) {
    type = newType;
    sp->SetSprite(newType == PiezaFurnaceType::NO_TYPE ? piezaBase : piezasFurnaceImages.GetSprite(newType));
}

void VisorButtonFurnace::OnCreate() {
    sp = GetObject().Get<SpriteRenderer>();
    GetObject().Get<Collider>()->pressed.Connect(this, [this] {
        // A pointer press takes away the highlight that the gamepad left. The gamepad calls
        // DoClick directly and so keeps it.
        InputFurnaceController::instance->UnHighlightPiezaInferior();
        DoClick();
    });
}

void VisorButtonFurnace::OnStart() {
    piezaSprite = pieza->GetSprite();
    sp->SetEnabled(false);
}

void VisorButtonFurnace::DoClick() {
    InputFurnaceController::instance->OnButtonTypePressed(type, *this);
}

// Being active shows the button as pressed in, for the symbol of the selected slot. It is
// independent of the highlight that DoSelect turns on, so a button can have either or both.
void VisorButtonFurnace::DoActive() {
    pieza->SetSprite(piezaHundidaSprite);
    isActive = true;
}

void VisorButtonFurnace::DoInactive() {
    pieza->SetSprite(piezaSprite);
    isActive = false;
}

void VisorButtonFurnace::DoSelect() {
    sp->SetEnabled(true);
}

void VisorButtonFurnace::DoUnSelect() {
    sp->SetEnabled(false);
}

bool VisorButtonFurnace::IsFocused() const {
    return sp->IsEnabled();
}

void InputFurnaceController::OnCreate() {
    totalInputs = FURNACE_SLOTS;
    inputStates = EMPTY_FURNACE_ENTRY;
}

// Selecting a slot also shows which symbol it holds, by pressing in the button of that type. If no
// button has the slot's type, the handle becomes empty and none stays pressed in.
void InputFurnaceController::OnPiezaPressed(int id) {
    if (piezaSelected)
        piezaSelected->DoUnSelect();
    PuzzleFurnaceController::PlaySoundFx(CLICK_UP_SOUND, 1);
    piezaSelected = piezasFurnace.at(id);
    if (visorButtonSelected)
        visorButtonSelected->DoInactive();
    visorButtonSelected = FindVisorButtonForType(piezaSelected->Type());
    if (visorButtonSelected)
        visorButtonSelected->DoActive();
}

// Does nothing until a slot is selected. The slot stays selected afterwards, so another button
// replaces its symbol.
void InputFurnaceController::OnButtonTypePressed(PiezaFurnaceType type, VisorButtonFurnace& visorFurnace) {
    if (!piezaSelected)
        return;
    PuzzleFurnaceController::PlaySoundFx(CLICK_DOWN_SOUND, 1);
    piezaSelected->ChangeImage(type);
    inputStates.at(piezaSelected->Id()) = type;
    // The old button is released before the new one is pressed in. When both are the same button,
    // the reverse order would leave it released.
    if (visorButtonSelected)
        visorButtonSelected->DoInactive();
    visorButtonSelected = &visorFurnace;
    visorFurnace.DoActive();
    // Holds again each time a symbol is replaced in a full entry; ActivateManivela ignores the
    // repeats.
    if (std::ranges::count(inputStates, PiezaFurnaceType::NO_TYPE) == 0)
        ManivelaFurnaceController::instance->ActivateManivela();
}

Handle<VisorButtonFurnace> InputFurnaceController::FindVisorButtonForType(PiezaFurnaceType type) const {
    const auto found = std::ranges::find(visorButtons, type, &VisorButtonFurnace::Type);
    return found == visorButtons.end() ? Handle<VisorButtonFurnace>() : *found;
}

void InputFurnaceController::UnHighlightPiezaInferior() {
    if (piezaInferiorHighlighted)
        piezaInferiorHighlighted->DoUnSelect();
}

// Emptying the handle makes the symbol buttons do nothing until a slot is selected again.
void InputFurnaceController::UnselectCurrentPieza() {
    if (piezaSelected)
        piezaSelected->DoUnSelect();
    piezaSelected = {};
}

// The selected slot stays selected, so the next symbol button fills it without another press on
// the slot.
void InputFurnaceController::Clear() {
    inputStates = EMPTY_FURNACE_ENTRY;
    for (const Handle<PiezaFurnace>& slot : piezasFurnace)
        slot->ChangeImage(PiezaFurnaceType::NO_TYPE);
    if (visorButtonSelected)
        visorButtonSelected->DoInactive();
    visorButtonSelected = {};
}

void ManivelaFurnaceController::OnCreate() {
    isActive = false;
    manivelaGO->SetLocalPosition({manivelaGO->LocalPosition().x, manivelaDownPosition});
}

void ManivelaFurnaceController::ActivateManivela() {
    // The exchange gives the former state, so the crank's rise is started only by the first call.
    if (std::exchange(isActive, true))
        return;
    MoveYTo(manivelaGO, manivelaUpPosition, SPEED).Eased(Ease::IN_OUT_CIRC);
}

void ManivelaFurnaceController::OnClickManivela() {
    // A refused check leaves the crank where it is.
    if (!PuzzleFurnaceController::instance->OnCheckPressed())
        return;
    const Handle<Object> crank = manivelaGO;
    // The way back up starts only when the way down is complete, and then after RETURN_DELAY, so
    // the two moves never pull the crank at once.
    MoveYTo(crank, manivelaDownPosition, SPEED)
        .Eased(Ease::OUT_CIRC)
        .OnComplete({this, [this, crank] {
                         MoveYTo(crank, manivelaUpPosition, SPEED).Eased(Ease::IN_OUT_CIRC).Delayed(RETURN_DELAY);
                     }});
}

void ManivelaFurnaceButton::OnCreate() {
    GetObject().Get<Collider>()->pressed.Connect(this, [] { ManivelaFurnaceController::instance->OnClickManivela(); });
}

void FurnaceGamepadController::CheckGamepad() {
    if (PuzzleController::IsInputBlocked())
        return;
    const InputController& input = *InputController::instance;
    if (input.WasPressedLeftStick())
        MoveAmongSlots();
    if (input.WasPressedRightStick())
        MoveAmongButtons();
    // Needs a focused button and a slot chosen with the left stick.
    if (input.WasPressedInput(ControlType::Action1) && currentPiezaFurnace && currentVisorButton)
        currentVisorButton->DoClick();
    if (input.WasPressedInput(ControlType::Action3))
        ManivelaFurnaceController::instance->OnClickManivela();
}

void FurnaceGamepadController::MoveAmongSlots() {
    // The first push only shows the focus at the present position; later ones move it.
    if (currentPiezaFurnace) {
        piezaFurnancePosition =
            Step(piezaFurnancePosition, InputController::instance->WasPressedDirection(true), maxPositions);
        currentPiezaFurnace->DoUnSelect();
    }
    currentPiezaFurnace = piezasFurnace.at(piezaFurnancePosition);
    currentPiezaFurnace->DoSelect();
    if (currentVisorButton)
        currentVisorButton->DoUnSelect();
    // DoSelect has just updated the pressed button for the new slot, so this must follow it. If
    // the slot's symbol belongs to button 3, the focus jumps there, and a push to the right then
    // leads to 4.
    if (const Handle<VisorButtonFurnace> pressed = InputFurnaceController::instance->VisorButtonSelected()) {
        currentVisorButton = pressed;
        currentVisorButton->DoSelect();
        visorButtonPosition = static_cast<int>(std::ranges::find(visorButtons, pressed) - visorButtons.begin());
    }
}

void FurnaceGamepadController::MoveAmongButtons() {
    // Here too, the first push shows the focus without moving it.
    if (!currentVisorButton) {
        currentVisorButton = visorButtons.at(visorButtonPosition);
    } else {
        visorButtonPosition =
            Step(visorButtonPosition, InputController::instance->WasPressedDirection(false), FURNACE_SYMBOLS);
        currentVisorButton->DoUnSelect();
        currentVisorButton = visorButtons.at(visorButtonPosition);
        InputFurnaceController::instance->piezaInferiorHighlighted = currentVisorButton;
    }
    currentVisorButton->DoSelect();
    PuzzleFurnaceController::PlaySoundFx(CLICK_UP_SOUND, FOCUS_PITCH);
}

} // namespace veyla::puzzles
