#pragma once

#include "engine/ui/pointer_target.h"

#include <map>
#include <vector>

namespace veyla {

struct Touch;

/// Turns the polled pointer and touches into the signals of pointer targets.
class PointerDispatcher {
public:
    void Dispatch();

    /// The target that a press on an object goes to, if any.
    static PointerTarget* PressTarget(const Handle<Object>& hit);

private:
    struct Press {
        Vec2 start{0, 0};
        Handle<Object> pressed;
        Handle<Object> dragged;
        bool dragging = false;
    };

    void Hover(Handle<Object> hit);
    static Press Begin(const Touch& touch);
    static void Move(Press& press, const PointerEvent& event);
    static void End(const Press& press, const PointerEvent& event);

    /// From the object hit upwards.
    std::vector<Handle<Object>> hovered;
    std::map<int, Press> pressByFinger;
};

} // namespace veyla
