#pragma once

#include "engine/ui/pointer_target.h"

namespace veyla {

struct SliderSettings {
    float min = 0;
    float max = 1;
    float value = 0;
    /// Optional: stretched from its parent's left edge to the value.
    Handle<Object> fill;
    /// Optional: anchored at the value along its parent's width.
    Handle<Object> knob;
};

/// Picks a number by pressing or dragging along its object's width, or along that of the knob's parent.
class Slider : public PointerTarget {
public:
    explicit Slider(const SliderSettings& settings = {});

    /// Whenever the value changes, by the player or not.
    Signal<float> onValueChanged;

    float Value() const { return settings.value; }
    /// Clamped to the range.
    void SetValue(float value);
    /// From 0 at the minimum to 1 at the maximum.
    float NormalizedValue() const;

private:
    void OnCreate() override { ShowValue(); }
    void Follow(const PointerEvent& event);
    void ShowValue();

    SliderSettings settings;
};

} // namespace veyla
