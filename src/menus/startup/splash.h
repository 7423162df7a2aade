#pragma once

#include "engine/core/component.h"
#include "engine/core/log.h"

#include <optional>

namespace veyla {
class CanvasGroup;
class Image;
class Text;
struct SceneEvent;
} // namespace veyla

namespace veyla::platform {
struct OnlineStateChangedEvent;
}

namespace veyla::story {
struct UserDataRetrievedEvent;
}

namespace veyla::menus {

/// Shows the publisher's picture, and then has the platform start the game.
class SplashController : public Component {
public:
    explicit SplashController(Handle<Image> publisherImage) : publisherImage(publisherImage) {}

private:
    static constexpr float WAIT_SECONDS = 3;
    static constexpr float FADE_TIME = 1;

    void OnStart() override { Start(ImagePublisherExec()); }
    Routine ImagePublisherExec();
    void OnCompleteFadeOut();

    Handle<Image> publisherImage;
};

/// What lies under the publisher's picture: a loading picture or the console's choice of user, and the log.
class SplashLoadingController : public Component {
public:
    struct Parts {
        Handle<Image> loadingText;
        Handle<CanvasGroup> userSelectionXbox;
        /// Activated in the PC store's build only.
        Handle<Object> steamManager;
        /// May be absent.
        Handle<Text> logText;
    };

    explicit SplashLoadingController(const Parts& parts) : parts(parts) {}

    void ShowLoadingText() { CrossFade(1); }
    void HideLoadingText() { CrossFade(0); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { logHook.reset(); }
    void OnSceneEvent(const SceneEvent& event);
    void OnUserDataRetrievedEvent(const story::UserDataRetrievedEvent&) { HideLoadingText(); }
    void OnOnlineStateChangedEvent(const platform::OnlineStateChangedEvent& event);
    void HandleLogs(LogLevel type, std::string_view condition);
    void CrossFade(float loadingAlpha);

    Parts parts;
    std::optional<LogHook> logHook;
};

/// Goes on to the menu at once.
class ContinueController : public Component {
    void OnStart() override;
};

/// What scene 0 shows.
void BuildSplash(Object& scene, bool showLog);
void BuildInitialScene(Object& scene);

} // namespace veyla::menus
