/*
 * Changes what surrounds the character in the camera picture: the room, the effects behind and
 * before her, the noise and the cracks. The components react to calls and events as they come, and
 * on being enabled they read the session variables again, so a view that returns catches up with
 * the story. An effect's request flag stays set until its animation state exits, which is how an
 * interrupted effect is told from a finished one.
 */
#include "chat/character/webcam_effects.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/resources/content.h"
#include "engine/ui/image.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/events/framework_events.h"
#include "story/story_events.h"
#include "story/variables/flow_variable_storage.h"
#include "story/variables/variable_names.h"

namespace veyla::chat {
namespace {

using story::SessionVariables;
namespace Variables = story::Variables;

constexpr const char* NOISE_STATES[] = {"Noise", "NoiseInverse"};
constexpr const char* BACKGROUND_FOLDER = "portrait/backgrounds/";
/// What shows until a script names a background; no script can name this one.
constexpr std::string_view FIRST_BACKGROUND = "Desk";
/// How each room lights her; where a room is not named, as fully as the desk's lamp does.
constexpr const char* LIGHTS = "chat/lights.json";

/// Withdraws the request for its layer's effect once that is over.
class WebCamAnimatorStateEvents : public StateBehaviour {
public:
    // The flag's name is kept as a view, so the text passed in must outlive the behaviour. The
    // Json argument isn't used.
    WebCamAnimatorStateEvents(const Json&, std::string_view requestFlag) : requestFlag(requestFlag) {}

private:
    // With the flag cleared, the next OnEnable doesn't play the finished effect again.
    void OnStateExit(Animator&) override { SessionVariables()->SetValue(requestFlag, story::Value(false)); }

    std::string_view requestFlag;
};

} // namespace

void WebCamEffectsAnimationSelector::OnCreate() {
    Connect(this);
    constexpr std::string_view BEHAVIOUR = "WebCamAnimatorStateEvents";
    // Both animators know the behaviour by the same name, but each gets its own flag, so the end
    // of a back effect leaves a fore effect's request alone. The noise layer has no request and
    // needs no behaviour.
    layers.animatorBackground->DefineBehaviour<WebCamAnimatorStateEvents>(BEHAVIOUR,
                                                                          Variables::BACK_ANIMATION_REQUESTED);
    layers.animatorForeground->DefineBehaviour<WebCamAnimatorStateEvents>(BEHAVIOUR,
                                                                          Variables::FORE_ANIMATION_REQUESTED);
}

void WebCamEffectsAnimationSelector::OnEnable() {
    // The view can be enabled before there are session variables; then there is nothing to resume.
    if (const Handle<story::FlowVariableStorage> variables = SessionVariables()) {
        // A flag that is still set means that the effect never reached its exit. It starts again
        // from its beginning.
        if (variables->GetValue(Variables::FORE_ANIMATION_REQUESTED).boolValue)
            SetForegroundAnimation(variables->GetValue(Variables::FORE_ANIMATION).AsString());
        if (variables->GetValue(Variables::BACK_ANIMATION_REQUESTED).boolValue)
            SetBackgroundAnimation(variables->GetValue(Variables::BACK_ANIMATION).AsString());
    }
    // Drawn anew at each enabling, so a burst of noise never comes at once when the view returns.
    nextNoiseTime = Random::Range(K_MIN_NOISE_TIME, K_MAX_NOISE_TIME);
}

void WebCamEffectsAnimationSelector::OnUpdate() {
    // Counts down by the frame's time. With 0.01 left and a frame of 0.016 it reaches -0.006, the
    // burst plays, and a new wait between 30 and 45 is drawn.
    nextNoiseTime -= Clock::Delta();
    if (nextNoiseTime > 0)
        return;
    layers.animatorNoise->Play(Random::Pick(NOISE_STATES));
    PlaySound("signal_interference_v3");
    nextNoiseTime = Random::Range(K_MIN_NOISE_TIME, K_MAX_NOISE_TIME);
}

void WebCamEffectsAnimationSelector::SetBackgroundAnimation(const std::string& animationId) {
    PlayEffect(*layers.animatorBackground, animationId);
}

void WebCamEffectsAnimationSelector::SetForegroundAnimation(const std::string& animationId) {
    PlayEffect(*layers.animatorForeground, animationId);
}

void WebCamEffectsAnimationSelector::PlayEffect(Animator& layer, const std::string& animationId) const {
    // An unknown name is logged even while the component isn't running. A known one is then
    // skipped without a message, and OnEnable plays it later if its request flag is still set.
    if (!layer.HasState(animationId))
        Log::Error(R"(The camera's layer "{}" has no effect "{}")", layer.GetObject().Name(), animationId);
    else if (IsRunning())
        layer.Play(animationId);
}

bool BackgroundWebcamImageController::Exists(std::string_view backgroundID) {
    return backgroundID != FIRST_BACKGROUND && Sprite::Exists(BACKGROUND_FOLDER + std::string(backgroundID));
}

void BackgroundWebcamImageController::OnCreate() {
    // Sets the sprite directly, because Show would refuse FIRST_BACKGROUND: Exists excludes it.
    picture->SetSprite(BACKGROUND_FOLDER + std::string(FIRST_BACKGROUND));
    figure->SetColor(WHITE);
    Listen(&BackgroundWebcamImageController::OnBackgroundWebcamImageEvent);
}

void BackgroundWebcamImageController::OnBackgroundWebcamImageEvent(const story::BackgroundWebcamImageEvent& event) {
    Show(event.backgroundID);
}

Routine BackgroundWebcamImageController::ShowStoredBackground() {
    // OnEnable may come before the variables are ready, and the next line uses them without a
    // check.
    co_await Until(story::AreVariablesReady);
    // With no stored name, the picture stays as it is.
    if (const auto& stored = SessionVariables()->GetValue(Variables::BACK_IMAGE).stringValue)
        Show(*stored);
}

void BackgroundWebcamImageController::Show(std::string_view backgroundID) {
    // An unknown name changes neither the room nor the light, so the two always belong together.
    if (!Exists(backgroundID))
        return;
    picture->SetSprite(BACKGROUND_FOLDER + std::string(backgroundID));
    figure->SetColor(Content::Table(LIGHTS)[backgroundID].ToColor());
}

void BrokenGlassWebcamController::OnCreate() {
    // Comes before the stored state is read, so the glass is whole while ShowStoredState waits.
    cracks->SetEnabled(false);
    Listen(&BrokenGlassWebcamController::OnDeviceBrokenEvent);
}

void BrokenGlassWebcamController::OnDeviceBrokenEvent(const DeviceBrokenEvent&) {
    cracks->SetEnabled(true);
}

Routine BrokenGlassWebcamController::ShowStoredState() {
    co_await Until(story::AreVariablesReady);
    // Only ever turns the cracks on. After OnCreate, nothing in this class hides them again.
    if (SessionVariables()->GetValue(Variables::DEVICE_BROKEN).boolValue)
        cracks->SetEnabled(true);
}

} // namespace veyla::chat
