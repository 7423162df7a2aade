#pragma once

#include "engine/core/math.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace veyla {

// clang-format off
enum class ControlType : std::uint8_t {
    /// The face buttons: bottom, right, left and top.
    Action1, Action2, Action3, Action4,
    LeftBumper, RightBumper, LeftTrigger, RightTrigger,
    DPadLeft, DPadRight, DPadUp, DPadDown,
    LeftStickButton, RightStickButton,
    /// Makers call the button right of the middle Start, Options or Menu; a real pad reports it as all three.
    Start, Options, Menu, Back,
    /// Any of the four above.
    Command,
    /// An axis goes from -1 to 1, right and up being positive; a direction from 0 to 1.
    LeftStickX, LeftStickY, LeftStickLeft, LeftStickRight, LeftStickUp, LeftStickDown,
    RightStickX, RightStickY, RightStickLeft, RightStickRight, RightStickUp, RightStickDown,
    COUNT,
};
// clang-format on

/// The control of that name, such as "Action1" or "DPadUp". Case is ignored.
std::optional<ControlType> ControlNamed(std::string_view name);

enum class Stick : std::uint8_t { LEFT, RIGHT };

/// The state of one pad in this frame. Every control, an axis too, counts as pressed while its value is not zero.
class Gamepad {
public:
    float Value(ControlType control) const;
    bool IsPressed(ControlType control) const;
    bool WasPressed(ControlType control) const;
    bool WasReleased(ControlType control) const;

    /// Within the unit disc, y up.
    Vec2 Value(Stick stick) const;
    /// Whether the stick came back to its centre in this frame.
    bool WasReleased(Stick stick) const;

    bool MenuWasPressed() const { return WasPressed(ControlType::Command); }
    /// Whether any control is pressed.
    bool IsInUse() const;
    bool AnyWasPressed() const;

private:
    friend class Input;
    using Values = std::array<float, static_cast<std::size_t>(ControlType::COUNT)>;

    void BeginFrame() { before = now; }
    /// Moves a button, a trigger, an axis or a direction, and with it the controls that derive from it.
    void Set(ControlType control, float value);
    void Set(Stick stick, Vec2 value);
    /// Whether `next` takes back a press or a release that this frame has yet to show.
    bool IsUndoneBy(const Gamepad& next) const;

    Values now{};
    Values before{};
};

} // namespace veyla
