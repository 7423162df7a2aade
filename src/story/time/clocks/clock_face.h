#pragma once

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "story/time/time_controller.h"

#include <vector>

namespace veyla::story {

enum class TimerType { STAY = 0, AWAY = 1 };

/// Six digits and two separators, centred on an object and drawn by canvas images or by the scene's sprites.
class ClockFace {
public:
    enum class Medium { IMAGES, SPRITES };

    static constexpr Vec2 SIZE{41, 9};
    static constexpr float BLINK_SECONDS = 0.5f;
    static constexpr int MAX_TIME_ALLOWED = 360000;

    /// A total as the digit clocks show it, which is 99:59:59 at the most.
    static ClockReading Capped(int totalSeconds);

    /// Adds the digits and separators below `parent`.
    ClockFace(Object& parent, Medium medium, Color color);

    /// Of a value with three digits, the first two show.
    void Show(const ClockReading& reading) const;
    void ShowDots(bool first, bool second) const;
    void SetColor(Color color) const;

private:
    std::vector<Sprite> numbersSprites;
    std::vector<Handle<Object>> digits;
    std::vector<Handle<Object>> dots;
};

} // namespace veyla::story
