/*
 * Builds the intro scene, plays one animated clip chosen by language and then asks for the next
 * view. The clip is created and its frames are connected in OnCreate, but it starts only when the
 * scene event for a finished load comes, after a delay. The clip's last frame and a debug tap both
 * end in MoveToLoadingScene, which acts once.
 */
#include "menus/startup/intro.h"

#include "engine/animation/flipbook.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/effects/screen_effects.h"
#include "framework/language/localization_controller.h"
#include "framework/scaling/object_scalers.h"
#include "framework/scene_change/fade_controller.h"
#include "framework/scene_change/scene_events.h"
#include "framework/ui/stage.h"
#include "framework/utilities/utils.h"
#include "menus/settings/game_settings.h"
#include "story/saves/player_prefs_utils.h"

namespace veyla::menus {
namespace {

constexpr float CAMERA_DEPTH = -300;
constexpr Vec2 CLIP_POSITION{-116, 57};
constexpr float CLIP_SCALE = 0.2f;
constexpr float INTRO_DELAY = 0.1f;

/// The clip's frame events are the names of sounds.
void PlaySounds(const std::vector<std::string>& sounds) {
    constexpr float VOLUME = 0.6f;
    for (const std::string& sound : sounds)
        PlaySound(sound, VOLUME);
}

} // namespace

// Codes are compared whole, so "zh-tw" isn't caught by "zh" and needs its own branch, which gives
// "zh_TW" as the file's ending. A code that matches nothing falls back to English: "fr" gives
// "Prefabs/Intro/intro_animation_en".
std::string IntroController::ClipFor(std::string_view languageCode) {
    std::string_view suffix = "en";
    if (Utils::IsAny<std::string_view>(languageCode, {"ko", "ja", "ru", "zh"}))
        suffix = languageCode;
    else if (languageCode == "zh-tw")
        suffix = "zh_TW";
    return std::string("Prefabs/Intro/intro_animation_").append(suffix);
}

void IntroController::OnCreate() {
    Camera::Main()->GetObject().Place({.depth = CAMERA_DEPTH});

    // The clip's own space is finer than the art's pixels, in which its pictures are drawn.
    Object& introAnim = holder->AddChild("Intro", {.position = CLIP_POSITION, .scale = Vec2(CLIP_SCALE)});
    // The scale of 1 / 0.2 = 5 cancels the parent's 0.2, so the picture comes out at the holder's
    // own scale.
    Object& picture = introAnim.AddChild("Picture", {.scale = Vec2(1 / CLIP_SCALE)});
    picture.Add<SpriteRenderer>();
    introAnimBaked = picture.Add<Flipbook>(ClipFor(LocalizationController::instance->currentLanguage));
    // Frames count from 1. In a clip of 10, frames 1 to 9 play their sounds and frame 10 only
    // leaves the scene, so a sound named on the last frame isn't played.
    for (int frame = 1; frame < introAnimBaked->FrameCount(); ++frame)
        introAnimBaked->FrameReached(frame).Connect(this, PlaySounds);
    introAnimBaked->FrameReached(introAnimBaked->FrameCount()).Connect(this, &IntroController::MoveToLoadingScene);
    Listen(&IntroController::OnSceneEvent);
}

void IntroController::OnStart() {
    // The delay is read when the load-finished event arrives, so this counts only if it has run by
    // then.
    if (GameSettings::instance->isDebugMode)
        introDelay = 0;
}

void IntroController::OnSceneEvent(const SceneEvent& event) {
    if (event.Is(Constants::ON_INIT_LOAD, Constants::INTRO_VIEW))
        FadeController::instance->DoFadeIn();
    else if (event.Is(Constants::ON_FINISH_LOAD, Constants::INTRO_VIEW))
        Start(DelayedPlayIntro(introDelay));
}

Routine IntroController::DelayedPlayIntro(float delay) {
    co_await Seconds(delay);
    introAnimBaked->Play();
}

void IntroController::MoveToLoadingScene() {
    // The last frame and repeated debug taps can all arrive here. Only the first gets through, or
    // several scene changes would be queued.
    if (std::exchange(isLeaving, true))
        return;
    const bool isFinished = story::PlayerPrefsUtils::RetrieveIsGameFinished();
    QueueEvent(ChangeSceneEvent(isFinished ? Constants::MENU_VIEW : Constants::LOADING_VIEW));
}

void SkipIntroOnTap::OnStart() {
    if (!GameSettings::instance->isDebugMode)
        GetObject().DestroyNow();
}

void SkipIntroOnTap::OnUpdate() {
    if (Input::PointerPressed())
        introController->DebugPlaybackSceneEnded();
}

void BuildIntroScene(Object& scene) {
    AddPixelCamera(scene).GetObject().Add<CRTEffect>();
    Object& holder = AddPixelHolder(scene);
    holder.Add<CutScenesScalator>();
    // The delay given here is the normal one, which debug mode sets to 0. The controller has to
    // exist before SkipIntro, which is handed a handle to it.
    auto& intro = scene.AddChild("IntroController").Add<IntroController>(holder, INTRO_DELAY);
    scene.AddChild("SkipIntro").Add<SkipIntroOnTap>(intro);
}

} // namespace veyla::menus
