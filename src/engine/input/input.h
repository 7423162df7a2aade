#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/service.h"
#include "engine/input/input_event.h"

#include <bitset>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace veyla {

enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::BEGAN;
    Vec2 position{0.0f};
    /// The movement since the last frame.
    Vec2 delta{0.0f};
};

/// One thing done to the text that is being edited.
struct TextEdit {
    enum class Kind {
        /// Insert `text`, and drop any composition.
        INSERT,
        /// Show `text` as the input method's unfinished text.
        COMPOSE,
        /// `key` came down or repeated.
        KEY,
    };

    Kind kind = Kind::INSERT;
    std::string text;
    Key key = Key::COUNT;
};

/// The state of pointer, touches, keys and gamepads, fixed for the length of a frame.
///
/// Nothing is lost, however short: an event that would hide a press or a release of this frame waits, with all
/// those behind it, for the next. So a press is always seen held, at the place where it happened.
/// Positions are screen pixels from the bottom left.
class Input : public Service<Input> {
public:
    /// Queues an event for the next frame.
    static void Inject(InputEvent event);
    static bool HasQueuedEvents();

    /// The pointer is the first finger to come down, or else the mouse. It stays where it last was.
    static Vec2 PointerPosition();
    static Vec2 PointerDelta();
    static bool PointerHeld();
    static bool PointerPressed();
    static bool PointerReleased();
    /// Whether the pointer is over the screen: the mouse in the window, or a finger up to the frame it lifts in.
    static bool PointerPresent();
    /// Notches turned in this frame; positive is away from the player.
    static float Wheel();

    /// The fingers on the screen, oldest first, with those lifted in this frame. A pressed mouse is one of them.
    static const std::vector<Touch>& Touches();
    static int TouchCount();

    /// A key that goes down while text is being edited is never seen here, not even when it comes up afterwards.
    static bool KeyHeld(Key key);
    static bool KeyPressed(Key key);
    static bool KeyReleased(Key key);
    /// Whether the pointer or any key, typing included, was pressed in this frame.
    static bool AnyPressed();

    /// Sends keys and text to `TextEdits` from the next frame on. An input method shows its window beside `area`.
    static void StartTextInput(Rect area);
    static void StopTextInput();
    /// The area being edited, if any.
    static std::optional<Rect> TextInputArea();
    /// This frame's edits, in order.
    static const std::vector<TextEdit>& TextEdits();

    /// The pad that was used last. Without one it is a pad at rest, so there is always one to ask.
    static const Gamepad& ActivePad();
    static int PadCount();
    /// Raised with a pad's number and whether it is now connected.
    static Signal<int, bool>& PadConnectionChanged();

    /// Takes in the queued events.
    void BeginFrame();

private:
    using Keys = std::bitset<static_cast<std::size_t>(Key::COUNT)>;

    void ForgetLastFrame();
    Touch* FindTouch(int finger);
    template <typename Change>
    bool ChangePad(int pad, Change change);

    /// Each returns false if its event has to wait for the next frame.
    bool Apply(const input::MouseMoved& event);
    bool Apply(const input::MouseLeft& event);
    bool Apply(const input::WheelTurned& event);
    bool Apply(const input::FingerDown& event);
    bool Apply(const input::FingerUp& event);
    bool Apply(const input::KeyChanged& event);
    bool Apply(const input::TextTyped& event);
    bool Apply(const input::TextComposed& event);
    bool Apply(const input::PadConnected& event);
    bool Apply(const input::PadControlMoved& event);
    bool Apply(const input::PadStickMoved& event);

    std::deque<InputEvent> queue;

    Vec2 pointer{0.0f};
    Vec2 pointerBefore{0.0f};
    std::optional<int> pointerFinger;
    bool pointerPressed = false;
    bool pointerReleased = false;
    bool mouseInside = false;
    float wheel = 0.0f;
    std::vector<Touch> touches;

    Keys keys;
    Keys keysBefore;
    std::optional<Rect> textArea;
    std::vector<TextEdit> edits;

    std::map<int, Gamepad> pads;
    std::optional<int> activePad;
    /// Stands in when no pad is active; it shows the releases of one that was unplugged.
    Gamepad restingPad;
    Signal<int, bool> padConnectionChanged;
};

} // namespace veyla
