/*
 * Runs the loading screen and the hand-over to the chat scene. Scene events for the loading view
 * drive it: the canvas is shown and faded in, the start view is asked for, and the screen is faded
 * out once its own scene is unloaded. Between these, OnUpdate steps the dots, takes taps and
 * refits the warning box. A tap or the pad sets allowStart, which is read through LoadingViewPort.
 * StartScreenSceneAfterLoad holds its fade-in until the LoadingController instance is gone, so
 * RemoveLoadingScreen has to come before it.
 */
#include "menus/startup/loading_view.h"

#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/effects/faders.h"
#include "framework/input/input_controller.h"
#include "framework/scene_change/fade_controller.h"
#include "framework/scene_change/scene_events.h"
#include "framework/ui/localized_text.h"
#include "framework/ui/skin.h"
#include "framework/ui/stage.h"
#include "story/flow/flow_controller.h"
#include "story/runner/dialogue_runner.h"

namespace veyla::menus {
namespace {

constexpr float TICK_VOLUME = 0.5f;
constexpr const char* LOADING_TERM = "Loading/[LOADING]";

} // namespace

void LoadingController::OnCreate() {
    // The controller has to survive the change to the start view, as it still waits for the event
    // that says its own scene was unloaded.
    GetObject().KeepAcrossScenes();
    LoadingViewPort::Connect(this);
    loadingString = Localize(LOADING_TERM);
    loadedString = Localize("Loading/[LOADED]");
    Listen(&LoadingController::OnSceneEvent);
}

void LoadingController::OnSceneEvent(const SceneEvent& event) {
    // Events of other views are dropped here. Without this, the start view's own load would show
    // the canvas and queue the scene change again.
    if (event.id != Constants::LOADING_VIEW)
        return;
    if (event.type == Constants::ON_INIT_LOAD) {
        parts.loadingCanvas->SetActive(true);
        FadeController::instance->DoFadeIn();
    } else if (event.type == Constants::ON_FINISH_LOAD) {
        QueueEvent(ChangeSceneEvent(Constants::START_VIEW));
    } else if (event.type == Constants::ON_FINISH_UNLOAD) {
        FadeController::instance->DoFadeOutLoadingScreen();
    }
}

void LoadingController::OnUpdate() {
    StepDots();
    if (Input::PointerPressed())
        OnControllerButtonPressed();
    FitWarningBox();
    // Applies only while the screen stands waiting: not before the fade-in is over, and no longer
    // once the player has started.
    if (!allowStart && FadeController::instance->IsFadedIn())
        Renderer::Rest();
}

void LoadingController::OnControllerButtonPressed() {
    // A press that comes too early is dropped, not remembered, and makes no sound.
    if (!canStartPlaying)
        return;
    ForceStart();
    PlaySound("feedback_tick1", TICK_VOLUME);
}

void LoadingController::StepDots() {
    // Once playing may start, the count runs on to three dots and stops there.
    // DisableLoadingScreen stops it at any count.
    if (!isLoading || (canStartPlaying && numDots == MAX_DOTS))
        return;
    dotsTimer += Clock::Delta();
    if (dotsTimer > K_DOTS_FREQUENCY) {
        // The overshoot is dropped, not carried over, so a step takes slightly more than half a
        // second.
        dotsTimer = 0;
        // The remainder by 4 makes the count go 0, 1, 2, 3 and back to 0, so the text is also
        // shown once without dots.
        numDots = (numDots + 1) % (MAX_DOTS + 1);
        CycleDots();
    }
}

void LoadingController::CycleDots() {
    parts.loadingText->SetText(canStartPlaying ? loadedString : loadingString + std::string(numDots, '.'));
}

void LoadingController::FitWarningBox() const {
    constexpr float DELTA_HEIGHT = 4;
    constexpr float GAP = 5;
    const Object& decisions = parts.decisionsText->GetObject();
    // The label sits 2 units below the top of the holder, so 4 more units of height leave a margin
    // of 2 above and below. A text 22 high gets a box of 26.
    parts.backgroundWaring->GetObject().SetSize(parts.warningText->GetObject().Size() + Vec2(0, DELTA_HEIGHT));
    // Both objects hang under "Screen", so their local positions can be compared. The decisions
    // text has its pivot at the top, so y minus height is its lower edge: 46 - 24 - 5 puts the
    // warning at 17.
    parts.warningHolder->SetLocalPosition(
        {parts.warningHolder->LocalPosition().x, decisions.LocalPosition().y - decisions.Size().y - GAP});
}

void LoadingController::DisableLoadingScreen() {
    parts.loadingCanvas->SetActive(false);
    isLoading = false;
}

void LoadingController::RemoveLoadingScreen() {
    DisableLoadingScreen();
    // This destroys the object that the controller itself sits on, so it must stay the last step.
    GetObject().DestroyNow();
}

void LoadingScreenInputHandler::OnUpdate() {
    if (InputController::instance->WasPressedInput(ControlType::Action1))
        GetObject().Get<LoadingController>()->OnControllerButtonPressed();
}

void LoadingMarkerController::OnStart() {
    constexpr float SWING_SECONDS = 0.4f;
    Image* markerImage = GetObject().Get<Image>();
    // The alpha tells the lit end of the swing from the dark one. At 0.4 seconds each way, the
    // tick comes about every 0.8 seconds.
    const auto tickIfLit = [markerImage] {
        if (markerImage->Alpha() > 0.5f)
            PlaySound("cursor", TICK_VOLUME);
    };
    FadeTo(markerImage, 0, SWING_SECONDS).Yoyo().OnStep({this, tickIfLit});
}

void LoadingRoat::OnUpdate() {
    constexpr float DEGREES_PER_SECOND = -230;
    // Scaling by the frame's time keeps the speed the same at any frame rate: a full turn takes
    // 360 / 230, or about 1.6 seconds.
    GetObject().SetRotation(GetObject().Rotation() + DEGREES_PER_SECOND * Clock::Delta());
}

void StartScreenSceneAfterLoad::OnLateUpdate() {
    const Handle<story::FlowController> flow = story::FlowController::instance;
    if (startedScene || LoadingController::instance || !flow || !flow->dialogRunner->allowFadeIn)
        return;
    // Counts only frames that pass the test above, and isn't reset if the test fails in between.
    // With a delay of 12, the fade begins on the 13th such frame.
    if (++updateCounter > K_FRAME_DELAY) {
        startedScene = true;
        FadeController::instance->DoFadeIn();
    }
}

void BuildLoadingScene(Object& scene) {
    constexpr Vec2 FROM_TOP{0.5f, 1};
    constexpr float TEXT_WIDTH = 140;

    AddPixelCamera(scene);
    // The controller goes on this parent and not on the canvas, so hiding the canvas doesn't
    // switch off the object that has to show it again.
    Object& view = scene.AddChild("LoadingController");
    Object& canvas = AddPixelCanvas(view, "LoadingCanvas", CanvasOrder::LOADING).GetObject();
    canvas.SetActive(false);
    AddImage(canvas, "Cover", Placement::Fill(), {.color = palette::INK});
    skin::AddPicture(canvas, "Terminal", {}, "menus/loading/terminal");

    LoadingController::Parts parts{.loadingCanvas = canvas};
    Object& screen = canvas.AddChild("Screen", {.position = {0, 16}});
    parts.decisionsText =
        skin::AddLabel(screen, "Decisions", {.position = {0, 46}, .size = {TEXT_WIDTH, 24}, .pivot = FROM_TOP},
                       "Loading/[DECISIONS]", skin::READING.Sized(7));
    Object& warning = screen.AddChild("Warning");
    parts.warningHolder = warning;
    parts.backgroundWaring = AddImage(warning, "Background", {.pivot = FROM_TOP}, {.sprite = "menus/loading/box"});
    parts.warningText =
        skin::AddLabel(warning, "Text", {.position = {0, -2}, .size = {TEXT_WIDTH, 22}, .pivot = FROM_TOP},
                       "Loading/[WARNING]", skin::BODY.Sized(5.5f).Colored(palette::LAMP));

    Text& line = skin::AddLabel(screen, "Loading", {.position = {0, -22}, .size = {TEXT_WIDTH - 30, 10}}, LOADING_TERM,
                                skin::READING.Sized(6.5f));
    parts.loadingText = line;
    skin::AddPicture(screen, "Dial", {.position = {-63, -27}}, "menus/loading/dial").GetObject().Add<LoadingRoat>();
    AddImage(screen, "Marker", {.position = {63, -28}, .size = {4, 8}}, {.color = palette::GLOW})
        .GetObject()
        .Add<LoadingMarkerController>();
    skin::AddLabel(screen, "Prompt", {.position = {0, -33}, .size = {TEXT_WIDTH - 30, 8}}, "Loading/[TAP]",
                   skin::READING.Sized(5))
        .GetObject()
        .Add<UITextFader>(0.35f);

    // The controller copies the parts, so it is added only after every handle has been filled in.
    view.Add<LoadingController>(parts);
    view.Add<LoadingScreenInputHandler>();
}

} // namespace veyla::menus
