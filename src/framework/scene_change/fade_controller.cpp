/*
 * Carries out scene changes behind a black overlay and announces their phases on the bus. A
 * request sets sceneToLoad and sceneToUnload, and StartChange then begins a fade to black, a load
 * in the background or a direct load. OnUpdate moves the fade, and the end of a fade to black is
 * what loads the scene. OnSceneLoaded takes over the index that was really loaded, and the end of
 * a fade to transparent announces ON_FINISH_LOAD, except for the menu.
 */
#include "framework/scene_change/fade_controller.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/ui/image.h"
#include "framework/ports.h"

namespace veyla {
namespace {

void Announce(int phase, int scene) {
    QueueEvent(SceneEvent(phase, scene));
}

bool IsDebugStart() {
    return StoryFlowPort::Get().IsDebugStart();
}

void CallMenuHookFor(int scene) {
    if (scene == Constants::MENU_VIEW)
        MenuHookPort::Get().OnMenuStartedLoading();
}

/// These scenes show whatever the story has set up, so asking for them again means a new showing.
bool ReloadsWhenShown(int scene) {
    return scene == Constants::CUT_SCENE_VIEW || scene == Constants::INTERLUDE_VIEW;
}

bool IsLoadAnnounced(int scene) {
    if (scene == Constants::START_VIEW)
        return StoryFlowPort::IsConnected() && !IsDebugStart();
    return scene != Constants::INITIAL && scene != Constants::MENU_VIEW && scene != Constants::INTERLUDE_VIEW;
}

} // namespace

FadeController::FadeController(Handle<Image> fadeOutImage) : fadeOutImage(fadeOutImage) {}

void FadeController::OnCreate() {
    GetObject().KeepAcrossScenes();
    sceneToLoad = sceneToUnload = Scenes::ActiveIndex();
    Scenes::Loaded().Connect(this, &FadeController::OnSceneLoaded);
    // Requests are heard from here on only in a debug start; otherwise listening begins when the
    // initial scene is loaded.
    if (IsDebugStart()) {
        DoFadeIn();
        Listen(&FadeController::OnChangeScene);
    }
    ShowOverlay();
}

void FadeController::DoFadeIn(bool instantFade) {
    const bool isFadingOut = direction == FadeDirection::FADE_TO_BLACK && !hasArrived;
    // A fade to black still under way must not be turned round, as its end is what loads the next
    // scene. After DoFadeOutLoadingScreen this holds until a scene has loaded.
    if (!isLeavingLoadingScreen && !isFadingOut)
        ResetFade(FadeDirection::FADE_TO_TRANSPARENT, instantFade);
}

void FadeController::DoFadeOutLoadingScreen() {
    disableLoadingScreen = true;
    isLeavingLoadingScreen = true;
    ResetFade(FadeDirection::FADE_TO_BLACK, false);
}

void FadeController::KillCouroutineAsynchLoad() {
    backgroundLoad.Stop();
    // StartChange clears disableLoadingScreen but not this flag, so the view is removed at the end
    // of the next fade to black, whichever change that belongs to.
    forceDisableLoadingScreen = true;
}

void FadeController::OnChangeScene(const ChangeSceneEvent& event) {
    if (!Scenes::IsDefined(event.sceneToLoad)) {
        Log::Error("There is no scene {} to change to", event.sceneToLoad);
        return;
    }
    sceneToUnload = std::exchange(sceneToLoad, event.sceneToLoad);
    // The scene is there already, so listeners just get the four phases in order, with no fade;
    // the cut scene and the interlude are loaded again instead.
    if (sceneToLoad == Scenes::ActiveIndex() && !ReloadsWhenShown(sceneToLoad))
        AnnounceWithoutLoading();
    else
        StartChange();
}

void FadeController::AnnounceWithoutLoading() const {
    Announce(Constants::ON_INIT_UNLOAD, sceneToUnload);
    Announce(Constants::ON_FINISH_UNLOAD, sceneToUnload);
    Announce(Constants::ON_INIT_LOAD, sceneToLoad);
    Announce(Constants::ON_FINISH_LOAD, sceneToLoad);
    CallMenuHookFor(sceneToLoad);
}

void FadeController::StartChange() {
    Log::Debug("Changing from scene {} to scene {}", sceneToUnload, sceneToLoad);
    const bool skipsInitialScene = sceneToUnload == Constants::INITIAL && !IsDebugStart();
    if (sceneToLoad == Constants::START_VIEW) {
        // Stops a fade to black still under way, whose end would load the same scene a second
        // time.
        hasArrived = true;
        Announce(Constants::ON_INIT_UNLOAD, sceneToUnload);
        Restart(backgroundLoad, LoadInBackground());
    } else if (sceneToUnload == Constants::START_VIEW) {
        ResetFade(FadeDirection::FADE_TO_BLACK, !IsDebugStart());
    } else if (skipsInitialScene && sceneToLoad == Constants::LOADING_VIEW) {
        Scenes::Load(sceneToLoad);
    } else {
        disableLoadingScreen = false;
        if (!skipsInitialScene)
            Announce(Constants::ON_INIT_UNLOAD, sceneToUnload);
        ResetFade(FadeDirection::FADE_TO_BLACK, skipsInitialScene);
    }
}

Routine FadeController::LoadInBackground() {
    const Handle<BackgroundLoad> load = Scenes::LoadInBackground(sceneToLoad);
    // The load waits at the held progress until AllowActivation, so the new scene cannot take over
    // before the player may start.
    while (load && load->Progress() < BackgroundLoad::HELD_PROGRESS)
        co_await NextFrame();
    if (load)
        LoadingViewPort::Get().LoadingFinished();
    while (load && !LoadingViewPort::Get().IsStartAllowed())
        co_await NextFrame();
    if (load) {
        load->AllowActivation();
        Announce(Constants::ON_FINISH_UNLOAD, sceneToUnload);
    }
}

void FadeController::OnSceneLoaded(int scene) {
    sceneToLoad = scene;
    isLeavingLoadingScreen = false;
    if (scene == Constants::MENU_VIEW || scene == Constants::INTRO_VIEW) {
        // Makes ResetFade see a change of direction, so the fade in starts from full black even if
        // the last one already led to transparent.
        direction = FadeDirection::FADE_TO_BLACK;
        ResetFade(FadeDirection::FADE_TO_TRANSPARENT, false);
        PersistencePort::Get().GameCleanup();
    }
    // A console's sign-out leads from the story straight back to the first scene.
    if (scene == Constants::SPLASH_LOADING)
        PersistencePort::Get().GameCleanup();
    if (scene == Constants::INITIAL)
        Listen(&FadeController::OnChangeScene);
    if (IsLoadAnnounced(scene))
        Announce(Constants::ON_INIT_LOAD, scene);
}

void FadeController::ResetFade(FadeDirection newDirection, bool instantFade) {
    // Only a change of direction starts from 0; asking for the same one again carries on from the
    // progress reached. Even an instant fade ends in the next OnUpdate, not here.
    if (std::exchange(direction, newDirection) != newDirection)
        fadeProgress = 0;
    if (instantFade)
        fadeProgress = 1;
    hasArrived = false;
}

void FadeController::OnUpdate() {
    if (hasArrived)
        return;
    ShowOverlay();
    // The overlay is shown before progress advances, so the end comes one update after progress
    // reaches 1, with the overlay in its final state: steps of 0.4 show 0, 0.4, 0.8 and then 1.
    if (fadeProgress < 1) {
        fadeProgress += Clock::Delta() / Constants::K_FADE_DURATION;
        return;
    }
    hasArrived = true;
    if (direction == FadeDirection::FADE_TO_BLACK)
        EndFadeToBlack();
    else
        EndFadeToTransparent();
}

void FadeController::ShowOverlay() {
    const float progress = Clamp01(fadeProgress);
    alpha = direction == FadeDirection::FADE_TO_BLACK ? progress : 1 - progress;
    fadeOutImage->SetColor(BLACK.WithAlpha(alpha));
}

void FadeController::EndFadeToBlack() {
    // Done before the load, while the black overlay hides the removal.
    if (disableLoadingScreen || forceDisableLoadingScreen)
        LoadingViewPort::Get().RemoveLoadingScreen();
    disableLoadingScreen = forceDisableLoadingScreen = false;
    if (sceneToUnload != Constants::INITIAL && sceneToUnload != Constants::LOADING_VIEW)
        Announce(Constants::ON_FINISH_UNLOAD, sceneToUnload);
    Scenes::Load(sceneToLoad);
    CallMenuHookFor(sceneToLoad);
}

void FadeController::EndFadeToTransparent() const {
    if (sceneToLoad != Constants::MENU_VIEW)
        Announce(Constants::ON_FINISH_LOAD, sceneToLoad);
    CallMenuHookFor(sceneToLoad);
}

void FadeInOnStart::OnStart() {
    if (FadeController::instance)
        FadeController::instance->DoFadeIn();
}

} // namespace veyla
