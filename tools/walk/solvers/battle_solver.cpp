/*
 * Answers the final battle's pending question with the step's right option, by tapping the choice
 * of that number or by moving the highlight. The controller must exist before the call.
 */
#include "puzzles/finalbattle/final_battle_controller.h"
#include "puzzles/finalbattle/user_choices.h"
#include "walk/solvers/solvers.h"
#include "walk/walker.h"

namespace veyla::walk {
namespace {

// Goes up first, then down until the id is highlighted: three choices take three presses up and at
// most two down.
void ChooseByGamepad(Walker& walker, const puzzles::FinalBattleUserChoices& choices, int id) {
    for (int press = 0; press < choices.Count(); ++press)
        walker.PressControl(ControlType::DPadUp);
    for (int press = 1; press < choices.Count() && choices.Highlighted() != id; ++press)
        walker.PressControl(ControlType::DPadDown);
    walker.PressControl(ControlType::Action1);
}

} // namespace

bool MoveBattle(Walker& walker, bool byGamepad) {
    const puzzles::FinalBattleController& battle = *puzzles::FinalBattleController::instance;
    if (!battle.IsWaitingForChoice())
        return false;
    if (byGamepad)
        ChooseByGamepad(walker, battle.Choices(), battle.Step().rightOption);
    else
        walker.Tap(ObjectPlace{"Choice" + std::to_string(battle.Step().rightOption)});
    return true;
}

} // namespace veyla::walk
