/*
 * Enters the furnace's code one slot per call and turns the crank once the entry matches.
 * WrongSlot compares entry and code from the first slot on, so slots are corrected in order and a
 * right one is left alone. A lit furnace gives false. The puzzle, its input and the Furnace object
 * must exist before the call.
 */
#include "engine/core/world.h"
#include "puzzles/furnace/furnace_input.h"
#include "puzzles/furnace/furnace_parts.h"
#include "puzzles/furnace/puzzle_furnace_controller.h"
#include "walk/solvers/solvers.h"
#include "walk/walker.h"

#include <string>

namespace veyla::walk {
namespace {

using puzzles::FurnaceGamepadController;
using puzzles::InputFurnaceController;
using puzzles::PiezaFurnaceType;
using puzzles::PuzzleFurnaceController;

constexpr std::string_view LETTERS = "ABCDE";

// An item that is not in the row gives the row's length.
int Index(const auto& row, const auto& item) {
    return static_cast<int>(std::ranges::find(row, item) - row.begin());
}

/// The first slot whose symbol is not the code's, or -1.
int WrongSlot() {
    const puzzles::FurnaceCombination& code = PuzzleFurnaceController::instance->Code().Combination();
    const puzzles::FurnaceCombination& entry = InputFurnaceController::instance->OnManivelaPressed();
    for (int slot = 0; slot < puzzles::FURNACE_SLOTS; ++slot)
        if (entry[slot] != code[slot])
            return slot;
    return -1;
}

void FillByMouse(Walker& walker, int slot, PiezaFurnaceType symbol) {
    // Slot names count from 1 and symbols go by letter: slot 0 with symbol value 2 taps Slot1,
    // then SymbolC.
    walker.Tap(ObjectPlace{"Slot" + std::to_string(slot + 1)});
    walker.Tap(ObjectPlace{std::string("Symbol") + LETTERS[static_cast<std::size_t>(symbol)]});
}

void PushRightStick(Walker& walker, float x) {
    walker.SetStick(Stick::RIGHT, {x, 0});
    walker.SetStick(Stick::RIGHT, {0, 0});
}

/// The arrows select the slot even if it was current already, since a check lets go of it.
void FillByGamepad(Walker& walker, int slot, PiezaFurnaceType symbol) {
    const FurnaceGamepadController& pad =
        *PuzzleFurnaceController::instance->GetObject().Get<FurnaceGamepadController>();
    const InputFurnaceController& input = *InputFurnaceController::instance;
    walker.PressControl(ControlType::DPadLeft);
    while (pad.CurrentPieza()->Id() != slot)
        walker.PressControl(pad.CurrentPieza()->Id() < slot ? ControlType::DPadRight : ControlType::DPadLeft);
    // The loop below needs a selected button to measure from.
    if (!pad.CurrentVisorButton())
        PushRightStick(walker, 1);
    const int target = static_cast<int>(symbol);
    // The symbol's value is also its place in the row: from button 1 to symbol 3 the stick goes
    // right until they agree.
    while (Index(input.Buttons(), pad.CurrentVisorButton()) != target)
        PushRightStick(walker, Index(input.Buttons(), pad.CurrentVisorButton()) < target ? 1 : -1);
    walker.PressControl(ControlType::Action1);
}

} // namespace

bool MoveFurnace(Walker& walker, bool byGamepad) {
    const Handle<PuzzleFurnaceController> puzzle = PuzzleFurnaceController::instance;
    // Once it is lit, the furnace only waits to report.
    if (World::Find("Furnace")->Get<puzzles::PuzzleFurnaceMotor>()->IsLit())
        return false;
    if (const int slot = WrongSlot(); slot >= 0) {
        (byGamepad ? FillByGamepad : FillByMouse)(walker, slot, puzzle->Code().Combination().at(slot));
        return true;
    }
    // Reached only when all slots match. Operate gets both the place and the control, so byGamepad
    // is not asked here.
    walker.Operate(ObjectPlace{"Crank"}, ControlType::Action3);
    return true;
}

} // namespace veyla::walk
