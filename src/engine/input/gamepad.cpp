/*
 * Holds one value per control for this frame and the last, and finds presses and releases by
 * comparing which of them are zero. Writing a button also recomputes Command, and writing any part
 * of a stick recomputes its six controls from one vector, so that axes and directions agree.
 * IsUndoneBy tells Input when a change has to wait for the next frame.
 */
#include "engine/input/gamepad.h"

#include "engine/core/names.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace veyla {

namespace {

// clang-format off
constexpr auto CONTROL_NAMES = std::to_array<std::string_view>({
    "Action1", "Action2", "Action3", "Action4",
    "LeftBumper", "RightBumper", "LeftTrigger", "RightTrigger",
    "DPadLeft", "DPadRight", "DPadUp", "DPadDown",
    "LeftStickButton", "RightStickButton",
    "Start", "Options", "Menu", "Back", "Command",
    "LeftStickX", "LeftStickY", "LeftStickLeft", "LeftStickRight", "LeftStickUp", "LeftStickDown",
    "RightStickX", "RightStickY", "RightStickLeft", "RightStickRight", "RightStickUp", "RightStickDown",
});
// clang-format on
static_assert(CONTROL_NAMES.size() == static_cast<std::size_t>(ControlType::COUNT));

/// What each of a stick's controls measures, in the order of `ControlType`: two axes, then four directions.
const std::array<Vec2, 6> STICK_PARTS{Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(1, 0), Vec2(0, 1), Vec2(0, -1)};
// Parts before this index keep their sign; the directions after them stop at zero.
constexpr std::size_t AXIS_COUNT = 2;

constexpr std::size_t Index(ControlType control) {
    return static_cast<std::size_t>(control);
}

// Relies on a stick's six controls standing together in `ControlType`, X and Y first and in the
// order of `STICK_PARTS`.
constexpr std::size_t FirstPart(Stick stick) {
    return Index(stick == Stick::LEFT ? ControlType::LeftStickX : ControlType::RightStickX);
}

} // namespace

std::optional<ControlType> ControlNamed(std::string_view name) {
    return ParseEnum<ControlType>(name, CONTROL_NAMES);
}

float Gamepad::Value(ControlType control) const {
    return now[Index(control)];
}

bool Gamepad::IsPressed(ControlType control) const {
    return Value(control) != 0.0f;
}

bool Gamepad::WasPressed(ControlType control) const {
    return IsPressed(control) && before[Index(control)] == 0.0f;
}

bool Gamepad::WasReleased(ControlType control) const {
    return !IsPressed(control) && before[Index(control)] != 0.0f;
}

Vec2 Gamepad::Value(Stick stick) const {
    return {now[FirstPart(stick)], now[FirstPart(stick) + 1]};
}

bool Gamepad::WasReleased(Stick stick) const {
    const Vec2 previous(before[FirstPart(stick)], before[FirstPart(stick) + 1]);
    // Both axes must be back at zero. Going from (0.5, 0.5) to (0, 0.5) releases the X control but
    // not the stick.
    return Value(stick) == Vec2(0.0f) && previous != Vec2(0.0f);
}

bool Gamepad::IsInUse() const {
    return now != Values{};
}

bool Gamepad::AnyWasPressed() const {
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (WasPressed(static_cast<ControlType>(i)))
            return true;
    }
    return false;
}

void Gamepad::Set(ControlType control, float value) {
    // The comparison relies on the stick controls standing last in the enum, left before right.
    if (control >= ControlType::LeftStickX) {
        const Stick stick = control >= ControlType::RightStickX ? Stick::RIGHT : Stick::LEFT;
        const Vec2 part = STICK_PARTS.at(Index(control) - FirstPart(stick));
        // Takes out the share along this part and keeps the other axis. With the stick at (0.6,
        // 0.3), setting LeftStickLeft to 0.5 leaves (0, 0.3) and then gives (-0.5, 0.3). Setting a
        // direction to 0 therefore clears its whole axis, even if the stick leaned the opposite
        // way.
        const Vec2 otherAxis = Value(stick) - part * glm::dot(Value(stick), part);
        Set(stick, otherAxis + part * value);
        return;
    }
    // Command is derived from the four buttons, so a value set on it directly would be overwritten
    // below; it goes to Start instead.
    now[Index(control == ControlType::Command ? ControlType::Start : control)] = Clamp01(value);
    now[Index(ControlType::Command)] = std::max(
        {Value(ControlType::Start), Value(ControlType::Options), Value(ControlType::Menu), Value(ControlType::Back)});
}

void Gamepad::Set(Stick stick, Vec2 value) {
    // Rounding can leave a normalised vector a hair too long, which would turn a caller's square root into NaN.
    constexpr float JUST_INSIDE = 0.999999f;
    // Only vectors outside the unit disc are shortened: (3, 4) becomes (0.6, 0.8), while (0.3,
    // 0.4) stays.
    if (glm::dot(value, value) > 1.0f)
        value = glm::normalize(value);
    if (glm::dot(value, value) > 1.0f)
        value *= JUST_INSIDE;
    for (std::size_t part = 0; part < STICK_PARTS.size(); ++part) {
        const float amount = glm::dot(value, STICK_PARTS[part]);
        // For (-0.6, 0.8) this stores X -0.6, Y 0.8, left 0.6, right 0, up 0.8 and down 0.
        now[FirstPart(stick) + part] = part < AXIS_COUNT ? amount : std::max(amount, 0.0f);
    }
}

bool Gamepad::IsUndoneBy(const Gamepad& next) const {
    for (std::size_t i = 0; i < now.size(); ++i) {
        const auto control = static_cast<ControlType>(i);
        // A trigger that went from 0 to 0.4 in this frame is undone by a 0, but not by 0.9, which
        // is still a press.
        if ((WasPressed(control) || WasReleased(control)) && IsPressed(control) != next.IsPressed(control))
            return true;
    }
    return false;
}

} // namespace veyla
