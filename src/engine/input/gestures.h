#pragma once

#include "engine/core/component.h"

#include <optional>

namespace veyla {

/// A slide of the pointer, in screen pixels from the bottom left.
struct Pan {
    Vec2 start{0, 0};
    Vec2 position{0, 0};
    /// The movement since the last report; in the first report, since the press.
    Vec2 delta{0, 0};
};

/// Reports, while enabled, a held pointer that has travelled far enough from where it was pressed.
class PanRecognizer : public Component {
public:
    static constexpr float DEFAULT_MINIMUM_CENTIMETRES = 0.5f;

    explicit PanRecognizer(float minimumCentimetres = DEFAULT_MINIMUM_CENTIMETRES)
        : minimumCentimetres(minimumCentimetres) {}

    /// In each frame in which a recognised pan moves.
    Signal<const Pan&> moved;
    /// When the pointer of a recognised pan is released.
    Signal<const Pan&> ended;

private:
    void OnUpdate() override;
    void OnDisable() override { pan.reset(); }
    float MinimumPixels() const;

    float minimumCentimetres;
    std::optional<Pan> pan;
    bool recognised = false;
};

/// Reports, while enabled, two or more fingers that move together or apart.
class PinchRecognizer : public Component {
public:
    /// The fingers' spread in this frame over that in the last, in each frame in which it changes.
    Signal<float> pinched;

private:
    void OnUpdate() override;
};

} // namespace veyla
