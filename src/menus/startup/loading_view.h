#pragma once

#include "engine/core/component.h"
#include "framework/ports.h"

namespace veyla {
class Image;
class Text;
struct SceneEvent;
} // namespace veyla

namespace veyla::menus {

/// Has the chat scene loaded behind it, and holds that back until the player taps. It outlives its scene, until the
/// screen is black.
class LoadingController : public Singleton<LoadingController>, public LoadingViewPort {
public:
    struct Parts {
        Handle<Object> loadingCanvas;
        Handle<Text> loadingText;
        Handle<Text> decisionsText;
        /// Hangs under the decisions text, with a background as high as its own text.
        Handle<Object> warningHolder;
        Handle<Text> warningText;
        Handle<Image> backgroundWaring;
    };

    explicit LoadingController(const Parts& parts) : parts(parts) {}

    void OnControllerButtonPressed();
    void ForceStart() { allowStart = true; }
    void DisableLoadingScreen();

    void LoadingFinished() override { canStartPlaying = true; }
    bool IsStartAllowed() const override { return allowStart; }
    void RemoveLoadingScreen() override;

private:
    static constexpr float K_DOTS_FREQUENCY = 0.5f;
    static constexpr int MAX_DOTS = 3;

    void OnCreate() override;
    void OnUpdate() override;
    void OnSceneEvent(const SceneEvent& event);
    void StepDots();
    void CycleDots();
    void FitWarningBox() const;

    Parts parts;
    std::string loadingString;
    std::string loadedString;
    bool allowStart = false;
    bool isLoading = true;
    bool canStartPlaying = true;
    int numDots = 0;
    float dotsTimer = 0;
};

/// Lets the pad's first button stand for the tap.
class LoadingScreenInputHandler : public Component {
    void OnUpdate() override;
};

/// Blinks the image on its object, with a tick each time that it lights.
class LoadingMarkerController : public Component {
    void OnStart() override;
};

/// Turns its object clockwise.
class LoadingRoat : public Component {
    void OnUpdate() override;
};

/// Fades a chat scene in, a moment after the story has something to show and the loading view has gone.
class StartScreenSceneAfterLoad : public Component {
    static constexpr int K_FRAME_DELAY = 12;

    void OnLateUpdate() override;

    bool startedScene = false;
    int updateCounter = 0;
};

void BuildLoadingScene(Object& scene);

} // namespace veyla::menus
