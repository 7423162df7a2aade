#pragma once

#include "engine/core/component.h"
#include "framework/scene_change/scene_events.h"

namespace veyla {

class Image;

enum class FadeDirection { FADE_TO_BLACK = 1, FADE_TO_TRANSPARENT = -1 };

/// Carries out scene changes: fades to black, loads, and announces the phases with SceneEvents.
///
/// It hears ChangeSceneEvent from the moment scene 1 has loaded. The screen starts black and stays black after a load
/// until the new scene calls DoFadeIn; only the menu and the intro are faded in from here.
class FadeController : public Singleton<FadeController> {
public:
    /// The image covers the screen, in front of everything.
    explicit FadeController(Handle<Image> fadeOutImage);

    /// A running fade-in goes on; one that has ended is announced again. Ignored during a fade to black, whose
    /// change it would call off, and from DoFadeOutLoadingScreen until the load that follows it.
    void DoFadeIn(bool instantFade = false);
    void ShowMenuView() { DoFadeIn(); }
    /// Fades to black, removes the loading view there, and loads the chat scene a second time.
    void DoFadeOutLoadingScreen();
    /// Gives up the background load; the loading view goes at the next black.
    void KillCouroutineAsynchLoad();

    /// The scene asked for last or, once a scene has loaded, that one.
    int GetCurrentScene() const { return sceneToLoad; }
    float GetCurrentCanvasAlpha() const { return alpha; }
    /// Whether the chat scene is loading in the background.
    bool IsLoading() const { return backgroundLoad.IsRunning(); }
    /// Whether the scene is in full view, with no fade running.
    bool IsFadedIn() const { return hasArrived && direction == FadeDirection::FADE_TO_TRANSPARENT; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnChangeScene(const ChangeSceneEvent& event);
    void OnSceneLoaded(int scene);

    void AnnounceWithoutLoading() const;
    void StartChange();
    Routine LoadInBackground();
    void ResetFade(FadeDirection newDirection, bool instantFade);
    void ShowOverlay();
    void EndFadeToBlack();
    void EndFadeToTransparent() const;

    Handle<Image> fadeOutImage;
    FadeDirection direction = FadeDirection::FADE_TO_BLACK;
    float alpha = 1;
    float fadeProgress = 1;
    bool hasArrived = true;

    int sceneToLoad = Constants::SPLASH_LOADING;
    int sceneToUnload = Constants::SPLASH_LOADING;
    RoutineHandle backgroundLoad;
    bool disableLoadingScreen = false;
    /// As above, but a later request does not take it back.
    bool forceDisableLoadingScreen = false;
    bool isLeavingLoadingScreen = false;
};

/// Fades its scene in as soon as it starts, for scenes with nothing to prepare.
class FadeInOnStart : public Component {
    void OnStart() override;
};

} // namespace veyla
