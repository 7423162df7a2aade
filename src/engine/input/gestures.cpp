/*
 * Turns the pointer and the touches of each update into pan and pinch signals. A pan lives from
 * press to release and stays silent until it has covered the minimum distance. A pinch keeps no
 * state: it works out the earlier finger positions from the touches' deltas.
 */
#include "engine/input/gestures.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"

#include <numeric>

namespace veyla {

namespace {

constexpr float CENTIMETRES_PER_INCH = 2.54f;
constexpr float USUAL_DPI = 96;

/// The points' mean distance from their middle.
float Spread(const std::vector<Vec2>& points) {
    // The points must not be empty, as the count is a divisor; the pinch calls this with two or
    // more.
    const auto count = static_cast<float>(points.size());
    const Vec2 middle = std::accumulate(points.begin(), points.end(), Vec2(0)) / count;
    float sum = 0;
    for (const Vec2 point : points)
        sum += glm::distance(point, middle);
    return sum / count;
}

} // namespace

void PanRecognizer::OnUpdate() {
    const Vec2 position = Input::PointerPosition();
    if (Input::PointerPressed()) {
        pan = Pan{.start = position, .position = position};
        recognised = false;
    }
    // A pan begins only with a press seen here, so a pointer already held when the component is
    // enabled reports nothing.
    if (!pan)
        return;

    // Until the pan is recognised its position stays at the start, so that its first report carries the whole way
    // that the pointer has come.
    recognised = recognised || glm::distance(position, pan->start) >= MinimumPixels();
    if (recognised) {
        pan->delta = position - pan->position;
        pan->position = position;
    }

    // The signals below need the values after a release has reset `pan`, hence the copy.
    const Pan report = *pan;
    if (!Input::PointerHeld())
        pan.reset();
    if (recognised && report.delta != Vec2(0))
        moved.Emit(report);
    if (recognised && !Input::PointerHeld())
        ended.Emit(report);
}

float PanRecognizer::MinimumPixels() const {
    const float dpi = Screen::Dpi() > 0 ? Screen::Dpi() : USUAL_DPI;
    // The default of 0.5 cm at 96 dpi comes to about 18.9 pixels.
    return minimumCentimetres / CENTIMETRES_PER_INCH * dpi;
}

void PinchRecognizer::OnUpdate() {
    std::vector<Vec2> now;
    std::vector<Vec2> before;
    for (const Touch& touch : Input::Touches()) {
        // A finger that has just landed or lifted is left out, as it would make the spread jump.
        if (touch.phase == TouchPhase::MOVED || touch.phase == TouchPhase::STATIONARY) {
            now.push_back(touch.position);
            before.push_back(touch.position - touch.delta);
        }
    }
    if (now.size() < 2)
        return;
    const float spread = Spread(now);
    const float spreadBefore = Spread(before);
    // Fingers that go from 100 to 120 pixels apart have spreads of 50 and 60, which reports 1.2. A
    // former spread of zero cannot be a divisor.
    if (spreadBefore > 0 && spread != spreadBefore)
        pinched.Emit(spread / spreadBefore);
}

} // namespace veyla
