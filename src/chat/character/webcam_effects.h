#pragma once

#include "engine/core/component.h"
#include "story/ports.h"

namespace veyla {
class Animator;
class Image;
struct DeviceBrokenEvent;
} // namespace veyla

namespace veyla::story {
struct BackgroundWebcamImageEvent;
}

namespace veyla::chat {

/// Plays the effects that the story asks for behind and before the character, and now and then a burst of noise.
/// An effect that a scene has cut short is played again when the view returns.
class WebCamEffectsAnimationSelector : public Component, public story::WebcamEffectsPort {
public:
    struct Layers {
        Handle<Animator> animatorBackground;
        Handle<Animator> animatorForeground;
        Handle<Animator> animatorNoise;
    };

    explicit WebCamEffectsAnimationSelector(const Layers& layers) : layers(layers) {}

    void SetBackgroundAnimation(const std::string& animationId) override;
    void SetForegroundAnimation(const std::string& animationId) override;

private:
    static constexpr float K_MIN_NOISE_TIME = 30;
    static constexpr float K_MAX_NOISE_TIME = 45;

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void PlayEffect(Animator& layer, const std::string& animationId) const;

    Layers layers;
    float nextNoiseTime = 0;
};

/// The picture of the room behind the character, and the light that it casts on her figure.
class BackgroundWebcamImageController : public Component {
public:
    BackgroundWebcamImageController(Handle<Image> picture, Handle<Image> figure) : picture(picture), figure(figure) {}

    /// Whether scripts can name it.
    static bool Exists(std::string_view backgroundID);

private:
    void OnCreate() override;
    void OnEnable() override { Start(ShowStoredBackground()); }
    void OnBackgroundWebcamImageEvent(const story::BackgroundWebcamImageEvent& event);
    Routine ShowStoredBackground();
    void Show(std::string_view backgroundID);

    Handle<Image> picture;
    Handle<Image> figure;
};

/// The cracks over the picture, once the story has broken her device.
class BrokenGlassWebcamController : public Component {
public:
    explicit BrokenGlassWebcamController(Handle<Image> cracks) : cracks(cracks) {}

private:
    void OnCreate() override;
    void OnEnable() override { Start(ShowStoredState()); }
    void OnDeviceBrokenEvent(const DeviceBrokenEvent&);
    Routine ShowStoredState();

    Handle<Image> cracks;
};

} // namespace veyla::chat
