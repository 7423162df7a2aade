#pragma once

#include "engine/core/component.h"

namespace veyla {
class Flipbook;
struct SceneEvent;
} // namespace veyla

namespace veyla::menus {

/// Plays the current language's intro, and goes on to the loading view.
class IntroController : public Component {
public:
    IntroController(Handle<Object> holder, float introDelay) : holder(holder), introDelay(introDelay) {}

    /// Languages in Latin letters share the English clip.
    static std::string ClipFor(std::string_view languageCode);

    /// A finished game goes back to the menu instead.
    void MoveToLoadingScene();
    void DebugPlaybackSceneEnded() { MoveToLoadingScene(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnSceneEvent(const SceneEvent& event);
    Routine DelayedPlayIntro(float delay);

    Handle<Object> holder;
    float introDelay;
    Handle<Flipbook> introAnimBaked;
    bool isLeaving = false;
};

/// In debug mode a tap skips the intro. Otherwise it removes its object.
class SkipIntroOnTap : public Component {
public:
    explicit SkipIntroOnTap(Handle<IntroController> introController) : introController(introController) {}

private:
    void OnStart() override;
    void OnUpdate() override;

    Handle<IntroController> introController;
};

void BuildIntroScene(Object& scene);

} // namespace veyla::menus
