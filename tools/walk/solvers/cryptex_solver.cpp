/*
 * Brings the lock one action nearer to its goal sequence per call. The drawer is put away first,
 * then the first column showing a wrong symbol is rolled, and once all columns match the checker
 * is pressed. The next call reads the lock again, so no plan is stored and the way round is worked
 * out anew. False means that there is no lock or that the checker is already in.
 */
#include "puzzles/cryptex/cryptex_gamepad.h"
#include "puzzles/cryptex/cryptex_inventory.h"
#include "puzzles/cryptex/cryptex_lock.h"
#include "walk/solvers/solvers.h"
#include "walk/walker.h"

namespace veyla::walk {
namespace {

using puzzles::CryptexChecker;
using puzzles::CryptexColumn;
using puzzles::CryptexColumnType;
using puzzles::CryptexController;
using puzzles::CryptexInventario;
using puzzles::InventoryCryptexController;

constexpr double ROLL_SECONDS = 3;

/// The column's index of a symbol.
int PositionOf(CryptexColumnType type, char symbol) {
    // Gives 'a' and '0' the index 0, so goal letters must be lower case.
    return type == CryptexColumnType::LETTERS ? symbol - 'a' : symbol - '0';
}

/// The shorter way round, +1 or -1.
int WayTo(const CryptexColumn& column, char goal) {
    const int positions = column.GetColumnType() == CryptexColumnType::LETTERS ? 26 : 10;
    // Adding positions keeps the remainder from going negative: from 24 to 'b' it is (1 - 24 + 26)
    // % 26 = 3, so +1; from digit 1 to 9 it is 8 of 10, so -1. Exactly half way round gives +1.
    const int ahead = (PositionOf(column.GetColumnType(), goal) - column.GetColumnPosition() + positions) % positions;
    return ahead <= positions / 2 ? 1 : -1;
}

/// Puts the drawer away, and the object shown from it, so that the lock is in view.
bool PutInventoryAway(Walker& walker, bool byGamepad) {
    const Handle<CryptexInventario> panel = CryptexInventario::instance;
    if (!panel || panel->GetCurrentState() == CryptexInventario::STATE::HIDE)
        return false;
    // Nothing is pressed while the drawer moves, but true still holds the lock back for this call.
    if (panel->GetCurrentState() == CryptexInventario::STATE::MOVING)
        return true;
    if (InventoryCryptexController::instance->DescriptionObjectIsActive()) {
        if (byGamepad)
            walker.PressControl(ControlType::Action2);
        else
            walker.Tap(ObjectPlace{"CloseDescription"});
        return true;
    }
    if (byGamepad)
        walker.PressControl(ControlType::Action3);
    else
        walker.Tap(ObjectPlace{"CloseInventory"});
    return true;
}

void SelectByPad(Walker& walker, int index) {
    const auto halo = [] { return CryptexController::instance->GetObject().Get<puzzles::CryptexHalos>(); };
    while (CryptexController::instance && halo()->GetCurrntHalo() != index)
        walker.PressControl(halo()->GetCurrntHalo() < index ? ControlType::DPadRight : ControlType::DPadLeft);
}

void Roll(Walker& walker, bool byGamepad, int index, int way) {
    if (byGamepad) {
        SelectByPad(walker, index);
        // Let go before the stick starts to repeat.
        walker.SetStick(Stick::RIGHT, {0, static_cast<float>(way)});
        walker.Frame();
        walker.SetStick(Stick::RIGHT, {0, 0});
    } else {
        // Arrow names count from 1: index 0 rolled by +1 taps ArrowUp1.
        walker.Tap(ObjectPlace{(way > 0 ? "ArrowUp" : "ArrowDown") + std::to_string(index + 1)});
    }
    walker.Require(
        [index] {
            // The lock may go away during the roll, which ends the wait as well.
            return !CryptexController::instance || !CryptexController::instance->Columns().at(index)->IsColumnBlocked();
        },
        ROLL_SECONDS, "the ring has not come to rest");
}

} // namespace

bool MoveCryptex(Walker& walker, bool byGamepad) {
    const Handle<CryptexController> lock = CryptexController::instance;
    // The cast tells the two cases apart: false without a lock, true when the drawer took up this
    // call.
    if (!lock || PutInventoryAway(walker, byGamepad))
        return static_cast<bool>(lock);
    const std::string_view goal = CryptexController::goalSequence;
    const std::vector<Handle<CryptexColumn>>& columns = lock->Columns();
    for (std::size_t index = 0; index < columns.size(); ++index) {
        if (columns[index]->Symbol() != std::string(1, goal[index])) {
            Roll(walker, byGamepad, static_cast<int>(index), WayTo(*columns[index], goal[index]));
            return true;
        }
    }
    // Once in, the cap stays in until the scene ends.
    if (lock->GetObject().IsActive() && lock->CheckerIsIn())
        return false;
    if (byGamepad)
        walker.PressControl(ControlType::Action1);
    else
        walker.Tap(ObjectPlace{"Checker"});
    walker.Wait(CryptexChecker::SPEED);
    return true;
}

} // namespace veyla::walk
