#pragma once

#include "engine/core/math.h"
#include "engine/input/gamepad.h"
#include "engine/input/key.h"

#include <string>
#include <variant>

namespace veyla {

/// What devices, real or simulated, tell the engine. Positions are screen pixels from the bottom left.
namespace input {

/// The finger that the mouse acts as while its button is down.
constexpr int MOUSE_FINGER = -1;

/// The mouse moved, with or without its button down.
struct MouseMoved {
    Vec2 position;
};

struct MouseLeft {};

struct WheelTurned {
    /// Positive is away from the player.
    float notches;
};

/// A finger came down or, if it is down already, moved.
struct FingerDown {
    int finger;
    Vec2 position;
};

struct FingerUp {
    int finger;
};

struct KeyChanged {
    Key key;
    bool down;
    /// Sent again because the key is held. Only text editing hears these.
    bool repeat = false;
};

/// Finished text, from the keyboard, an input method or the clipboard.
struct TextTyped {
    std::string text;
};

/// The unfinished text of an input method; empty when it is given up.
struct TextComposed {
    std::string text;
};

struct PadConnected {
    int pad;
    bool connected;
};

struct PadControlMoved {
    int pad;
    ControlType control;
    float value;
};

struct PadStickMoved {
    int pad;
    Stick stick;
    Vec2 value;
};

} // namespace input

using InputEvent = std::variant<input::MouseMoved, input::MouseLeft, input::WheelTurned, input::FingerDown,
                                input::FingerUp, input::KeyChanged, input::TextTyped, input::TextComposed,
                                input::PadConnected, input::PadControlMoved, input::PadStickMoved>;

} // namespace veyla
