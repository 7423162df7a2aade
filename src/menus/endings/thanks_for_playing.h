#pragma once

#include "framework/events/framework_events.h"

namespace veyla {
class CanvasGroup;
}

namespace veyla::menus {

/// The screen on which the story ends for now: once the kill scene has started, a tag is let down into the room, and
/// the keys follow it.
class ThanksForPlayingController : public Component {
public:
    /// The tag stands where it is to come to rest. The keys' object is inactive.
    ThanksForPlayingController(Handle<Object> tag, Handle<CanvasGroup> keys) : tag(tag), keys(keys) {}

    /// Erases the game and goes to the intro, the first time only.
    void OnContinueButtonClick();

private:
    void OnCreate() override;
    void OnKillSceneStartEvent(const KillSceneStartEvent&) { Start(Enter()); }
    Routine Enter();

    Handle<Object> tag;
    Handle<CanvasGroup> keys;
    bool isRestarted = false;
};

void BuildThanksForPlaying(Object& scene);

} // namespace veyla::menus
