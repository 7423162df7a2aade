#pragma once

#include "framework/events/event_manager.h"

// Components that act on whether the camera sees their object's rectangle.

namespace veyla::scenes {

/// Deactivates a floor's scenery while the floor is out of view. The enabled flags of its lights and props are left
/// alone, so they can be switched meanwhile.
class PerformanceActivator : public Component {
public:
    explicit PerformanceActivator(Handle<Object> scenery);

private:
    void OnStart() override { OnLateUpdate(); }
    void OnLateUpdate() override;

    Handle<Object> scenery;
};

enum class OnScreenAppearingType { RIGHT_GREENHOUSE, OUTSIDE_GREENHOUSE, EXTERNAL_LIMIT_GREENHOUSE };

struct OnScreenAppearing : GameStandardEvent {
    OnScreenAppearingType type{};
};

/// Queues OnScreenAppearing when its object's rectangle (give the object a size) first comes into view.
class CheckOnScreenAppearing : public Component {
public:
    explicit CheckOnScreenAppearing(OnScreenAppearingType type) : type(type) {}

private:
    void OnStart() override { OnUpdate(); }
    void OnUpdate() override;

    OnScreenAppearingType type;
    bool cameraDoesCollide = false;
};

} // namespace veyla::scenes
