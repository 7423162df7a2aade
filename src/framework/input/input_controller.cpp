/*
 * Turns stick and directional pad readings into presses, releases and four directions. A press of
 * a stick is an edge: it is pushed now but was not outside the dead zone at the last late update.
 * That memory is written with the last place in the update order, so that readers in the same
 * frame compare against the same past.
 */
#include "framework/input/input_controller.h"

#include "engine/input/input.h"

#include <limits>

namespace veyla {
namespace {

using Direction = InputController::Direction;
using enum ControlType;

constexpr float LEAST_DIRECTION_AMOUNT = 0.02f;
constexpr float CENTRED_LENGTH = 0.00001f;

struct DirectionControls {
    Direction direction;
    Vec2 vector;
    ControlType pad;
    ControlType leftStick;
    ControlType rightStick;
};

/// In the order that settles ties.
constexpr std::array<DirectionControls, 4> DIRECTIONS{{
    {Direction::Left, {-1, 0}, DPadLeft, LeftStickLeft, RightStickLeft},
    {Direction::Right, {1, 0}, DPadRight, LeftStickRight, RightStickRight},
    {Direction::Up, {0, 1}, DPadUp, LeftStickUp, RightStickUp},
    {Direction::Down, {0, -1}, DPadDown, LeftStickDown, RightStickDown},
}};

bool AnyPadDirection(const Gamepad& device, bool (Gamepad::*test)(ControlType) const) {
    return std::ranges::any_of(DIRECTIONS, [&](const DirectionControls& row) { return (device.*test)(row.pad); });
}

} // namespace

InputController::InputController() {
    // The sticks are remembered after every reader has had its turn.
    SetOrder(std::numeric_limits<int>::max());
}

const Gamepad& InputController::GetDevice() const {
    return Input::ActivePad();
}

bool InputController::WasPressedLeftStick() const {
    // The directional pad counts as the left stick here.
    return LeavesDeadZone(Stick::LEFT) || AnyPadDirection(GetDevice(), &Gamepad::WasPressed);
}

bool InputController::IsPressedLeftStick() const {
    return IsPushed(Stick::LEFT) || AnyPadDirection(GetDevice(), &Gamepad::IsPressed);
}

Direction InputController::WasPressedDirection(bool checkLeftStickOrRightStick) const {
    // Only the left side waits for a fresh press; the right stick gives a direction for as long as
    // it is held.
    if (checkLeftStickOrRightStick && !WasPressedLeftStick())
        return Direction::None;
    const auto amount = [&](const DirectionControls& row) {
        return checkLeftStickOrRightStick ? GetValueForInput(row.leftStick) + GetValueForInput(row.pad)
                                          : GetValueForInput(row.rightStick);
    };
    // Of equal amounts the first in the table wins: right and up both at 0.7 give right.
    const DirectionControls& strongest = *std::ranges::max_element(DIRECTIONS, {}, amount);
    // A stick at rest still has a strongest row, so a tiny amount has to count as no direction.
    return amount(strongest) < LEAST_DIRECTION_AMOUNT ? Direction::None : strongest.direction;
}

void InputController::OnLateUpdate() {
    // A stick resting on the edge of the dead zone is already out: moving on from there is no new press.
    const auto isOut = [&](Stick stick) { return glm::length(GetDevice().Value(stick)) >= MIN_MAG; };
    wasOutsideDeadZone = {isOut(Stick::LEFT), isOut(Stick::RIGHT)};
}

bool InputController::IsPushed(Stick stick) const {
    return glm::length(GetDevice().Value(stick)) > MIN_MAG;
}

bool InputController::LeavesDeadZone(Stick stick) const {
    return !wasOutsideDeadZone[static_cast<std::size_t>(stick)] && IsPushed(stick);
}

bool InputController::ComesToRest(Stick stick) const {
    const bool isCentred = glm::length(GetDevice().Value(stick)) < CENTRED_LENGTH;
    // The second test needs the stick to have been outside at the last late update, so one that
    // merely stays centred does not keep coming to rest.
    return GetDevice().WasReleased(stick) || (wasOutsideDeadZone[static_cast<std::size_t>(stick)] && isCentred);
}

Vec2 UnitVector(Direction direction) {
    const auto* row = std::ranges::find(DIRECTIONS, direction, &DirectionControls::direction);
    // Direction::None has no row in the table and gives the zero vector.
    return row == DIRECTIONS.end() ? Vec2{0, 0} : row->vector;
}

} // namespace veyla
