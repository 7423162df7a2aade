#pragma once

#include "engine/core/component.h"
#include "engine/input/gamepad.h"

namespace veyla {

/// The one place to ask about the gamepad. Without a pad every answer is false, None or 0.
class InputController : public Singleton<InputController> {
public:
    enum class Direction { None, Left, Right, Up, Down };

    /// The dead zone, as a length of the stick's vector.
    static constexpr float MIN_MAG = 0.3f;

    InputController();

    const Gamepad& GetDevice() const;
    bool WasPressedInput(ControlType control) const { return GetDevice().WasPressed(control); }
    bool WasReleasedInput(ControlType control) const { return GetDevice().WasReleased(control); }
    float GetValueForInput(ControlType control) const { return GetDevice().Value(control); }
    bool MenuWasPressed() const { return GetDevice().MenuWasPressed(); }

    /// True for the one frame in which the stick leaves the dead zone. The directional pad counts as the left stick.
    bool WasPressedLeftStick() const;
    bool WasPressedRightStick() const { return LeavesDeadZone(Stick::RIGHT); }
    bool IsPressedLeftStick() const;
    bool IsPressedRightStick() const { return IsPushed(Stick::RIGHT); }
    bool WasReleasedLeftStick() const { return ComesToRest(Stick::LEFT); }
    bool WasReleasedRightStick() const { return ComesToRest(Stick::RIGHT); }

    /// With true, the direction of this frame's press of the left stick. With false, where the right stick points, in
    /// every frame. A tie goes to the earlier of left, right, up and down.
    Direction WasPressedDirection(bool checkLeftStickOrRightStick = true) const;

    /// Makes a stick that is already pushed read as a fresh press for the rest of this frame.
    void Reset() { wasOutsideDeadZone = {}; }

private:
    void OnCreate() override { GetObject().KeepAcrossScenes(); }
    void OnLateUpdate() override;

    bool IsPushed(Stick stick) const;
    bool LeavesDeadZone(Stick stick) const;
    bool ComesToRest(Stick stick) const;

    /// By Stick, as of the end of the last frame.
    std::array<bool, 2> wasOutsideDeadZone{};
};

/// Y is up; None gives zero.
Vec2 UnitVector(InputController::Direction direction);

} // namespace veyla
