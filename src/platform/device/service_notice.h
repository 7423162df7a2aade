#pragma once

#include "engine/core/component.h"
#include "engine/core/tween.h"

namespace veyla {
class CanvasGroup;
}

namespace veyla::platform {

/// A short word at the foot of the screen, in place of a service that this device does not have. It takes no input
/// and goes by itself.
class ServiceNotice : public Singleton<ServiceNotice> {
public:
    static constexpr float SHOWN_SECONDS = 3;
    static constexpr float FADE_SECONDS = 0.3f;

    explicit ServiceNotice(Handle<CanvasGroup> group) : group(group) {}

    /// Says that the service is not available on this device. Does nothing before the device is built.
    static void SayUnavailable();
    bool IsShown() const;

private:
    void OnCreate() override;
    Routine Show();

    Handle<CanvasGroup> group;
    RoutineHandle showing;
};

/// The notice, hidden, on a canvas of its own above every scene.
ServiceNotice& BuildServiceNotice(Object& parent);

} // namespace veyla::platform
