/*
 * Turns a pointer position into a value and the value into anchors. Presses, drags and callers all
 * go through `SetValue`, which clamps, stores, moves the fill and knob, and only then tells
 * listeners, so they find everything up to date.
 */
#include "engine/ui/slider.h"

#include "engine/ui/canvas.h"

namespace veyla {

Slider::Slider(const SliderSettings& settings) : settings(settings) {
    this->settings.value = std::clamp(settings.value, settings.min, settings.max);
    onDown.Connect(this, &Slider::Follow);
    onDrag.Connect(this, &Slider::Follow);
}

void Slider::SetValue(float value) {
    const float clamped = std::clamp(value, settings.min, settings.max);
    // Compares after clamping: with the value already at a maximum of 1, setting 5 emits nothing.
    if (std::exchange(settings.value, clamped) == clamped)
        return;
    ShowValue();
    onValueChanged.Emit(clamped);
}

float Slider::NormalizedValue() const {
    const float range = settings.max - settings.min;
    return range > 0 ? (settings.value - settings.min) / range : 0;
}

void Slider::Follow(const PointerEvent& event) {
    const Object& track = settings.knob ? *settings.knob->Parent() : GetObject();
    if (!IsInteractable() || track.Size().x <= 0)
        return;
    // On a track 200 wide whose left edge is at -100, a pointer at 50 is 150 along, or 0.75; a
    // range of 0 to 10 gives 7.5. `SetValue` catches pointers beyond the ends.
    const float along = ScreenToLocal(track, event.position).x - track.LocalRect().min.x;
    SetValue(Lerp(settings.min, settings.max, along / track.Size().x));
}

void Slider::ShowValue() {
    const float share = NormalizedValue();
    const auto span = [](Object& part, float from, float to) {
        const Anchor anchor = part.GetAnchor();
        part.SetAnchor({{from, anchor.min.y}, {to, anchor.max.y}});
    };
    if (settings.fill)
        span(*settings.fill, 0, share);
    if (settings.knob)
        span(*settings.knob, share, share);
}

} // namespace veyla
