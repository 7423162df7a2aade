#pragma once

#include "engine/core/component.h"

namespace veyla {

struct CanvasGroupSettings {
    float alpha = 1;
    /// Whether what lies below can be clicked, edited and slid. It is still hit by the pointer.
    bool interactable = true;
    /// Whether the pointer hits what lies below at all.
    bool blocksPointer = true;
};

/// Fades or locks all on and below its object. Nested groups combine. The three settings are independent: at alpha 0
/// a group still takes clicks.
class CanvasGroup : public Component {
public:
    explicit CanvasGroup(const CanvasGroupSettings& settings = {}) : settings(settings) {}

    float Alpha() const { return settings.alpha; }
    void SetAlpha(float alpha) { settings.alpha = Clamp01(alpha); }
    bool IsInteractable() const { return settings.interactable; }
    void SetInteractable(bool value) { settings.interactable = value; }
    bool BlocksPointer() const { return settings.blocksPointer; }
    void SetBlocksPointer(bool value) { settings.blocksPointer = value; }

    /// What all the groups on and above an object add up to.
    static CanvasGroupSettings EffectOn(const Object& object);

private:
    CanvasGroupSettings settings;
};

Tween FadeTo(Handle<CanvasGroup> group, float alpha, float seconds);

/// Clips all on and below its object to that object's rectangle, for the eye and for the pointer.
class Mask : public Component {
public:
    /// The part of the screen that the masks on and above an object leave to it.
    static Rect WindowOf(const Object& object);
};

} // namespace veyla
