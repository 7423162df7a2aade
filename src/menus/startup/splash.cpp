/*
 * Runs the opening screens: a publisher picture, then the platform's start and the first loading
 * of game data. SplashController fades the picture out and only then initializes PlatformsWrapper.
 * SplashLoadingController switches on what the current platform needs, and an event that the
 * player is online makes it request the data. ContinueController belongs to the separate initial
 * scene and goes straight to the menu view.
 */
#include "menus/startup/splash.h"

#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/scene_change/fade_controller.h"
#include "framework/scene_change/scene_events.h"
#include "framework/ui/skin.h"
#include "framework/ui/stage.h"
#include "platform/platform_events.h"
#include "platform/platforms_wrapper.h"
#include "platform/xbox/xbox_views.h"

namespace veyla::menus {

using platform::PlatformsWrapper;

Routine SplashController::ImagePublisherExec() {
    co_await Seconds(WAIT_SECONDS);
    // The platform's start hangs on the end of this fade, so it doesn't begin while the picture is
    // still visible.
    FadeTo(publisherImage, 0, FADE_TIME).OnComplete({this, &SplashController::OnCompleteFadeOut});
}

void SplashController::OnCompleteFadeOut() {
    PlatformsWrapper::instance->Initialize();
    GetObject().SetActive(false);
}

void SplashLoadingController::OnCreate() {
    Listen(&SplashLoadingController::OnUserDataRetrievedEvent);
    Listen(&SplashLoadingController::OnSceneEvent);
    Listen(&SplashLoadingController::OnOnlineStateChangedEvent);
}

void SplashLoadingController::OnStart() {
    // Hooked before the platform's objects are switched on, so that messages from then on reach
    // the log. The hook captures this and must not outlive the controller.
    logHook.emplace([this](LogLevel type, std::string_view condition) { HandleLogs(type, condition); });
    if (PlatformsWrapper::instance->IsXBOX()) {
        parts.userSelectionXbox->GetObject().SetActive(true);
        ShowLoadingText();
    } else if (PlatformsWrapper::instance->IsSTEAM()) {
        parts.steamManager->SetActive(true);
    }
}

void SplashLoadingController::OnSceneEvent(const SceneEvent& event) {
    if (event.Is(Constants::ON_INIT_LOAD, Constants::SPLASH_LOADING))
        FadeController::instance->DoFadeIn();
}

void SplashLoadingController::OnOnlineStateChangedEvent(const platform::OnlineStateChangedEvent& event) {
    if (event.state != story::OnlineState::Online)
        return;
    // Comes before the test, so the loading text is hidden on every online event, even when the
    // data is already there.
    HideLoadingText();
    // Coming online can happen more than once. The flag keeps a later reconnection from loading
    // the data again.
    if (!PlatformsWrapper::instance->isDataRetrieved)
        PlatformsWrapper::instance->DoInitialGameLoading();
}

void SplashLoadingController::HandleLogs(LogLevel type, std::string_view condition) {
    if (parts.logText) {
        const char* prefix = type == LogLevel::ERROR ? "E] " : "N] ";
        // The newest message goes on top: an error "b" over the text "N] a" gives "E] b" with "N]
        // a" on the line below. Levels other than ERROR all get "N] ".
        parts.logText->SetText(fmt::format("{}{}\n{}", prefix, condition, parts.logText->GetText()));
    }
}

// The two alphas add up to 1, so one picture replaces the other: 1 brings in the loading text and
// takes out the user selection, and 0 does the reverse.
void SplashLoadingController::CrossFade(float loadingAlpha) {
    constexpr float SECONDS = 1;
    FadeTo(parts.loadingText, loadingAlpha, SECONDS);
    FadeTo(parts.userSelectionXbox, 1 - loadingAlpha, SECONDS);
}

void ContinueController::OnStart() {
    Scenes::Load(Constants::MENU_VIEW);
}

void BuildSplash(Object& scene, bool showLog) {
    Object& canvas = AddPixelCanvas(scene, "SplashCanvas", CanvasOrder::SCENE).GetObject();

    SplashLoadingController::Parts parts;
    parts.loadingText = skin::AddPicture(canvas, "Loading", {}, "menus/splash/loading");
    Object& selection = canvas.AddChild("UserSelection", Placement::Fill());
    // Starts inactive and with an alpha of 0. Only the Xbox branch of OnStart activates it, and
    // CrossFade then sets how visible it is.
    selection.SetActive(false);
    parts.userSelectionXbox = selection.Add<CanvasGroup>(CanvasGroupSettings{.alpha = 0});
    parts.steamManager = scene.AddChild("SteamManager");
    parts.steamManager->SetActive(false);

    Image& publisher = skin::AddPicture(canvas, "Publisher", {}, "menus/splash/publisher");
    publisher.GetObject().Add<SplashController>(publisher);
    // Without the log, parts.logText stays empty and HandleLogs ignores every message.
    if (showLog) {
        parts.logText = AddText(canvas, "Log", Placement::Fill(2),
                                {.size = 3, .color = palette::MIST, .alignment = Alignment::UPPER_LEFT});
    }

    auto& controller = canvas.Add<SplashLoadingController>(parts);
    // The selection calls back into the controller, so the controller has to be built first.
    platform::BuildXboxUserSelection(selection, {&controller, &SplashLoadingController::ShowLoadingText});
}

void BuildInitialScene(Object& scene) {
    scene.AddChild("ContinueController").Add<ContinueController>();
}

} // namespace veyla::menus
