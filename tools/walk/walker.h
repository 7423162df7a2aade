#pragma once

#include "engine/input/input_event.h"
#include "walk/arguments.h"
#include "walk/sight.h"

#include <functional>
#include <string_view>

namespace veyla {
class Engine;
}

namespace veyla::walk {

/// A simulated player: it lets time pass and acts by pointer, keys and gamepad, and by nothing else.
/// Whatever cannot be done throws StepFailure.
class Walker {
public:
    /// How long a target gets to appear and to come within reach.
    static constexpr double PATIENCE_SECONDS = 10;

    /// The game has a network from here on, whatever the machine has.
    explicit Walker(Engine& engine);

    /// Plays steps, one a line. A failure's message gives the line, the reason and the visible texts.
    void Walk(std::string_view steps);

    /// Once the game has quit no more frames run, and only waiting is possible.
    bool HasQuit() const { return hasQuit; }
    void Frame();
    void Wait(double seconds);
    /// Runs frames until the condition holds, and says whether it did in time.
    [[nodiscard]] bool WaitFor(const std::function<bool()>& condition, double seconds);
    /// Like WaitFor, but fails with "<problem> after N s".
    void Require(const std::function<bool()>& condition, double seconds, std::string_view problem);
    /// Minimises the game for that much real time.
    void StayAway(double seconds);

    /// Gives the events to the game and runs the frames in which it takes them in.
    void Send(std::initializer_list<InputEvent> events);

    /// Waits until the place can be tapped, and a little for it to stop moving and fading.
    Vec2 Reach(const Place& place, double seconds = PATIENCE_SECONDS);
    /// Waits only until the place is on the screen.
    Vec2 Locate(const Place& place);

    /// From here on a finger does what the mouse did: it touches only while pressed, and nothing hovers.
    void UseFinger() { pointer = TOUCH_FINGER; }
    void Tap(const Place& place, double seconds = PATIENCE_SECONDS);
    void Press(Vec2 point);
    /// Moves the mouse in a straight line, pressed or not; a finger moves only while it is pressed.
    void Move(Vec2 point, double seconds = 0);
    void Release();
    void Drag(Vec2 from, Vec2 to, double seconds);
    /// Calls `show` once a frame with a share that grows to 1.
    void Sweep(double seconds, const std::function<void(float share)>& show);

    /// Into the text field that has the focus.
    void Type(std::string_view text);
    void PressKey(Key key, double seconds = 0);
    /// These plug the pad in if need be.
    void PressControl(ControlType control, double seconds = 0);
    void SetControl(ControlType control, float value);
    void SetStick(Stick stick, Vec2 value);
    void PlugPad(bool plugged);
    /// While a pad is plugged in, the steps that choose their own input use it.
    static bool HoldsPad();
    /// Taps the place or, with a pad in hand, presses the control once the place is within reach.
    void Operate(const Place& place, ControlType control);

private:
    static constexpr int TOUCH_FINGER = 0;

    Engine& engine;
    bool hasQuit = false;
    int pointer = input::MOUSE_FINGER;
    bool isPressed = false;
};

} // namespace veyla::walk
