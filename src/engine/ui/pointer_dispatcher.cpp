/*
 * Turns the pointer position, the wheel and touches into signals on the targets under them. Each
 * Dispatch updates what is hovered, then sends the wheel, then takes the touches through begin,
 * move and end. What a finger presses and may drag is chosen when its touch begins, so later moves
 * go to the same object wherever the finger is.
 */
#include "engine/ui/pointer_dispatcher.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"

namespace veyla {
namespace {

/// In screen pixels. A press that wanders less is still a click.
constexpr float DRAG_THRESHOLD = 10;

using SignalMember = PointerSignal PointerTarget::*;

/// The nearest running target on or above an object that has a listener for one of the signals.
PointerTarget* Listener(const Handle<Object>& hit, std::initializer_list<SignalMember> signals) {
    // The nearest object with any of the signals wins, so a parent hears of the event only if
    // nothing below it on the way listens.
    for (const Object* object = hit.Get(); object; object = object->Parent())
        for (PointerTarget* target : object->GetAll<PointerTarget>())
            for (const SignalMember signal : signals)
                if (target->IsRunning() && !(target->*signal).IsEmpty())
                    return target;
    return nullptr;
}

Handle<Object> ObjectOf(const PointerTarget* target) {
    return target ? &target->GetObject() : nullptr;
}

template <class Action>
void ForEachTarget(const Handle<Object>& object, Action action) {
    if (!object)
        return;
    // All running targets on the object take part, not just the one whose listener led to it.
    for (PointerTarget* target : object->GetAll<PointerTarget>())
        if (target->IsRunning())
            Guarded([&] { action(*target); });
}

void Send(const Handle<Object>& object, SignalMember signal, const PointerEvent& event) {
    ForEachTarget(object, [&](const PointerTarget& target) { (target.*signal).Emit(event); });
}

bool Contains(const std::vector<Handle<Object>>& objects, const Handle<Object>& object) {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

} // namespace

void PointerDispatcher::Dispatch() {
    // Without a pointer nothing is hit, and all that was hovered gets its exit.
    const Handle<Object> hit = Input::PointerPresent() ? Ui::ObjectAt(Input::PointerPosition()) : nullptr;
    Hover(hit);
    if (Input::Wheel() != 0) {
        const PointerEvent event{.position = Input::PointerPosition(), .wheel = Input::Wheel()};
        Send(ObjectOf(Listener(hit, {&PointerTarget::onWheel})), &PointerTarget::onWheel, event);
    }
    for (const Touch& touch : Input::Touches()) {
        // A finger whose beginning was not seen gets an empty press, for which moving and ending
        // send nothing.
        Press& press = pressByFinger[touch.finger];
        if (touch.phase == TouchPhase::BEGAN) {
            press = Begin(touch);
            continue;
        }
        const PointerEvent event{.position = touch.position, .delta = touch.delta, .pressPosition = press.start};
        // Moving comes before ending, so the last step of a touch can still start a drag and cost
        // another object its click.
        Move(press, event);
        if (touch.phase == TouchPhase::ENDED) {
            End(press, event);
            // Erased last, because the press is a reference to this entry.
            pressByFinger.erase(touch.finger);
        }
    }
}

PointerTarget* PointerDispatcher::PressTarget(const Handle<Object>& hit) {
    return Listener(hit, {&PointerTarget::onDown, &PointerTarget::onUp, &PointerTarget::onClick});
}

void PointerDispatcher::Hover(Handle<Object> hit) {
    std::vector<Handle<Object>> now;
    // The parents count as hovered too, so going from a button to its own child sends the button
    // no exit.
    for (Object* object = hit.Get(); object; object = object->Parent())
        now.emplace_back(object);
    // The new state is stored before any signal goes out, and the exits are sent before the
    // enters.
    const std::vector<Handle<Object>> before = std::exchange(hovered, now);
    const PointerEvent event{.position = Input::PointerPosition(), .delta = Input::PointerDelta()};
    for (const Handle<Object>& object : before)
        if (!Contains(now, object))
            Send(object, &PointerTarget::onExit, event);
    for (const Handle<Object>& object : now)
        if (!Contains(before, object))
            Send(object, &PointerTarget::onEnter, event);
}

PointerDispatcher::Press PointerDispatcher::Begin(const Touch& touch) {
    const Handle<Object> hit = Ui::ObjectAt(touch.position);
    const PointerTarget* dragTarget =
        Listener(hit, {&PointerTarget::onDragStart, &PointerTarget::onDrag, &PointerTarget::onDragEnd});
    // The two can be different objects, such as a button and the scrolling area around it.
    const Press press{.start = touch.position, .pressed = ObjectOf(PressTarget(hit)), .dragged = ObjectOf(dragTarget)};
    Send(press.pressed, &PointerTarget::onDown, {.position = touch.position, .pressPosition = touch.position});
    return press;
}

void PointerDispatcher::Move(Press& press, const PointerEvent& event) {
    if (!press.dragged || event.delta == Vec2(0))
        return;
    if (!press.dragging) {
        // Measured straight from the start, not along the path. From (100, 100), a move to (106,
        // 108) is exactly 10 away and starts the drag.
        if (glm::distance(press.start, event.position) < DRAG_THRESHOLD)
            return;
        press.dragging = true;
        // Another object that was pressed is released at once and forgotten, so it gets no click
        // when the finger lifts. An object that is both pressed and dragged keeps its press and
        // can still be clicked after the drag.
        if (press.pressed != press.dragged)
            Send(std::exchange(press.pressed, nullptr), &PointerTarget::onUp, event);
        // The same event also goes out as the first onDrag below, so the movement that started the
        // drag is not lost.
        Send(press.dragged, &PointerTarget::onDragStart, event);
    }
    Send(press.dragged, &PointerTarget::onDrag, event);
}

void PointerDispatcher::End(const Press& press, const PointerEvent& event) {
    // Decided before onUp goes out, so a listener that hides or moves something cannot change
    // whether this was a click. If nothing was pressed and nothing is under the finger, the two
    // are equal but no target is called.
    const bool clicks = ObjectOf(PressTarget(Ui::ObjectAt(event.position))) == press.pressed;
    Send(press.pressed, &PointerTarget::onUp, event);
    if (clicks)
        ForEachTarget(press.pressed, [&](PointerTarget& target) { target.Click(event); });
    // A drag that never passed the threshold sent no start, so it gets no end either.
    if (press.dragging)
        Send(press.dragged, &PointerTarget::onDragEnd, event);
}

} // namespace veyla
