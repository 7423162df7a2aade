/*
 * Turns a queue of injected events into input state that holds for one frame. BeginFrame first
 * ages the old state, then applies events from the front until one returns false. That event stays
 * in the queue and is applied afresh in the next frame, so an Apply that refuses must leave
 * nothing behind that would count twice. The static getters read the resulting state of the
 * current instance.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace veyla {

namespace {

std::size_t Index(Key key) {
    return static_cast<std::size_t>(key);
}

} // namespace

void Input::Inject(InputEvent event) {
    Current().queue.push_back(std::move(event));
}

bool Input::HasQueuedEvents() {
    return !Current().queue.empty();
}

Vec2 Input::PointerPosition() {
    return Current().pointer;
}

Vec2 Input::PointerDelta() {
    // A finger may land far from where the pointer last was, and that jump is not a movement.
    return PointerPressed() ? Vec2(0.0f) : Current().pointer - Current().pointerBefore;
}

bool Input::PointerHeld() {
    return Current().pointerFinger.has_value();
}

bool Input::PointerPressed() {
    return Current().pointerPressed;
}

bool Input::PointerReleased() {
    return Current().pointerReleased;
}

bool Input::PointerPresent() {
    return Current().mouseInside || PointerHeld() || PointerReleased();
}

float Input::Wheel() {
    return Current().wheel;
}

const std::vector<Touch>& Input::Touches() {
    return Current().touches;
}

int Input::TouchCount() {
    return static_cast<int>(Touches().size());
}

bool Input::KeyHeld(Key key) {
    return Current().keys[Index(key)];
}

bool Input::KeyPressed(Key key) {
    return KeyHeld(key) && !Current().keysBefore[Index(key)];
}

bool Input::KeyReleased(Key key) {
    return !KeyHeld(key) && Current().keysBefore[Index(key)];
}

bool Input::AnyPressed() {
    const Input& self = Current();
    return self.pointerPressed || (self.keys & ~self.keysBefore).any() || !self.edits.empty();
}

void Input::StartTextInput(Rect area) {
    Current().textArea = area;
}

void Input::StopTextInput() {
    Current().textArea.reset();
}

std::optional<Rect> Input::TextInputArea() {
    return Current().textArea;
}

const std::vector<TextEdit>& Input::TextEdits() {
    return Current().edits;
}

const Gamepad& Input::ActivePad() {
    const Input& self = Current();
    // The number is in the map whenever it is set, because a pad that is unplugged is deactivated
    // before it is erased.
    return self.activePad ? self.pads.at(*self.activePad) : self.restingPad;
}

int Input::PadCount() {
    return static_cast<int>(Current().pads.size());
}

Signal<int, bool>& Input::PadConnectionChanged() {
    return Current().padConnectionChanged;
}

void Input::BeginFrame() {
    ForgetLastFrame();
    // An event leaves the queue only once it has been applied. A signal handler may inject more
    // meanwhile, since appending to a deque leaves the reference to its front intact.
    while (!queue.empty() && std::visit([this](const auto& event) { return Apply(event); }, queue.front()))
        queue.pop_front();
}

void Input::ForgetLastFrame() {
    pointerBefore = pointer;
    pointerPressed = false;
    pointerReleased = false;
    wheel = 0.0f;
    // Until an ended touch is dropped here, a new press by the same finger has to wait.
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::ENDED; });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::STATIONARY;
        touch.delta = Vec2(0.0f);
    }
    keysBefore = keys;
    edits.clear();
    restingPad.BeginFrame();
    for (auto& [number, pad] : pads)
        pad.BeginFrame();
}

Touch* Input::FindTouch(int finger) {
    const auto found = std::ranges::find(touches, finger, &Touch::finger);
    return found == touches.end() ? nullptr : &*found;
}

bool Input::Apply(const input::MouseMoved& event) {
    // Waiting keeps the pointer at the place of the press or release for the whole frame.
    if (pointerPressed || pointerReleased)
        return false;
    mouseInside = true;
    // While the mouse button is down the mouse is a touch, and its move goes the way of a
    // finger's.
    if (FindTouch(input::MOUSE_FINGER))
        return Apply(input::FingerDown{input::MOUSE_FINGER, event.position});
    if (!pointerFinger)
        pointer = event.position;
    return true;
}

bool Input::Apply(const input::MouseLeft&) {
    mouseInside = false;
    return true;
}

bool Input::Apply(const input::WheelTurned& event) {
    wheel += event.notches;
    return true;
}

bool Input::Apply(const input::FingerDown& event) {
    // For a finger already on the screen this event is a move. It waits if the touch began in this
    // frame, so that the press is seen where it happened, or if it ended, as it is then a new
    // press.
    if (Touch* touch = FindTouch(event.finger)) {
        if (touch->phase == TouchPhase::BEGAN || touch->phase == TouchPhase::ENDED)
            return false;
        // Several moves in a frame add up: from 100 to 104 to 110 gives 10. A finger that returns
        // to where it began the frame counts as stationary.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        touch->phase = touch->delta == Vec2(0.0f) ? TouchPhase::STATIONARY : TouchPhase::MOVED;
    } else {
        if (pointerReleased)
            return false;
        // A second finger gets a touch but leaves the pointer alone. When the pointer's finger
        // lifts, those still down do not take over; the next new one does.
        if (!pointerFinger) {
            pointerFinger = event.finger;
            pointerPressed = true;
            mouseInside = event.finger == input::MOUSE_FINGER;
        }
        touches.push_back({.finger = event.finger, .position = event.position});
    }
    if (pointerFinger == event.finger)
        pointer = event.position;
    return true;
}

bool Input::Apply(const input::FingerUp& event) {
    Touch* touch = FindTouch(event.finger);
    // An unknown finger's event is dropped, as returning false would block the queue for good.
    if (!touch)
        return true;
    // The last move gets a frame of its own too, so that a dragged piece is dropped where the finger lifted.
    if (touch->phase == TouchPhase::BEGAN || touch->phase == TouchPhase::MOVED)
        return false;
    // A down and an up queued together take two frames: the touch is BEGAN in the first, and in
    // the second it turns STATIONARY and then ENDED.
    touch->phase = TouchPhase::ENDED;
    if (pointerFinger == event.finger) {
        pointerFinger.reset();
        pointerReleased = true;
    }
    return true;
}

bool Input::Apply(const input::KeyChanged& event) {
    const std::size_t key = Index(event.key);
    // Only key-downs are diverted, so a key held since before the editing began can still come up.
    if (event.down && textArea) {
        edits.push_back({.kind = TextEdit::Kind::KEY, .text = {}, .key = event.key});
        return true;
    }
    // A key may change once in a frame. After a down in this frame an up waits, while a further
    // down passes.
    if (keys[key] != keysBefore[key] && keys[key] != event.down)
        return false;
    // A key that was pressed into a text field stays unseen, even if it repeats after the field has lost the focus.
    if (!event.repeat)
        keys[key] = event.down;
    return true;
}

bool Input::Apply(const input::TextTyped& event) {
    if (textArea)
        edits.push_back({.kind = TextEdit::Kind::INSERT, .text = event.text});
    return true;
}

bool Input::Apply(const input::TextComposed& event) {
    if (textArea)
        edits.push_back({.kind = TextEdit::Kind::COMPOSE, .text = event.text});
    return true;
}

bool Input::Apply(const input::PadConnected& event) {
    // A repeated connect or disconnect changes nothing and raises no signal.
    if (event.connected == pads.contains(event.pad))
        return true;
    if (event.connected) {
        pads.emplace(event.pad, Gamepad());
    } else {
        if (activePad == event.pad) {
            // Unplugging amounts to setting every control to zero, so it waits if that would hide
            // a press of this frame.
            if (ActivePad().IsUndoneBy(Gamepad()))
                return false;
            // The resting pad's current values stay zero, so with these earlier ones it shows what
            // was held as released for one frame. This must precede the reset, after which
            // ActivePad would return the resting pad itself.
            restingPad.before = ActivePad().before;
            activePad.reset();
        }
        pads.erase(event.pad);
    }
    // Raised after the map has changed, so a handler that asks for PadCount gets the new number.
    padConnectionChanged.Emit(event.pad, event.connected);
    return true;
}

template <typename Change>
bool Input::ChangePad(int pad, Change change) {
    const auto found = pads.find(pad);
    if (found == pads.end())
        return true;
    // The change is tried on a copy, so a pad whose event has to wait keeps its state.
    Gamepad changed = found->second;
    change(changed);
    if (found->second.IsUndoneBy(changed))
        return false;
    found->second = changed;
    // A press makes a pad the active one, and a stick leaving zero counts as one; a release alone
    // does not.
    if (changed.AnyWasPressed())
        activePad = pad;
    return true;
}

bool Input::Apply(const input::PadControlMoved& event) {
    return ChangePad(event.pad, [&](Gamepad& pad) { pad.Set(event.control, event.value); });
}

bool Input::Apply(const input::PadStickMoved& event) {
    return ChangePad(event.pad, [&](Gamepad& pad) { pad.Set(event.stick, event.value); });
}

} // namespace veyla
