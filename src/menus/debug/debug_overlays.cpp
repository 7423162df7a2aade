/*
 * Builds the developers' canvases under one root: a log column, a column of variables, a row of
 * buttons and a text of frame times. The root carries the log component, which is kept when scenes
 * change and switches the root's children as the debug menu setting changes; everything visible
 * therefore hangs below one child, and the root itself stays on. The canvases outlast the scenes,
 * so two small components bind them to a camera again, one after scene loads and the other when
 * its canvas is enabled.
 */
#include "menus/debug/debug_overlays.h"

#include "engine/core/clock.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/layout_group.h"
#include "framework/scene_change/scene_events.h"
#include "menus/debug/debug_buttons.h"
#include "menus/debug/debug_widgets.h"
#include "menus/settings/game_settings.h"
#include "story/saves/player_prefs_utils.h"
#include "story/saves/save_data.h"
#include "story/variables/flow_variable_storage.h"

#include <fmt/format.h>

namespace veyla::menus {
namespace {

// The lookup is only a test that the camera exists. Without one, the canvas keeps the space and
// layer it was built with, so an overlay stays an overlay.
void BindToCamera(Object& canvasObject, std::string_view cameraTag, bool isUserInterface) {
    if (!World::FindWithTag(cameraTag))
        return;
    Canvas& canvas = *canvasObject.Get<Canvas>();
    canvas.SetSpace(DrawSpace::SCREEN);
    if (isUserInterface)
        canvas.sortingLayer = SortingLayer::USER_INTERFACE;
}

/// Half of the screen's right edge.
Text& AddColumn(Object& parent, std::string name, Anchor corner, float y) {
    Object& window = parent.AddChild(std::move(name), {.anchor = corner, .position = {-2, y}, .size = {110, 62}});
    // The text has no scrolling, so the mask cuts off what overflows at the bottom. In the log
    // that hides the oldest lines first.
    window.Add<Mask>();
    return AddText(window, "Text", Placement::Fill(),
                   {.size = 3, .alignment = Alignment::UPPER_RIGHT, .colorTags = false, .outline = palette::INK});
}

Object& AddFrameTimes(Object& parent) {
    Object& canvas =
        AddCanvas(parent, "FrameTimes", {.sortingOrder = static_cast<int>(CanvasOrder::DEBUG)}).GetObject();
    canvas.Add<LoadCameraForDebug>(true);
    const TextSettings red{.color = {1, 0, 0, 1}, .alignment = Alignment::UPPER_LEFT};
    AddText(canvas, "Text", {.anchor = Anchor::TOP_EDGE}, red).GetObject().Add<FPSDisplay>();
    // This is the canvas's own flag, which the "Frames" button flips. The debug menu setting
    // switches the parent instead, so the choice is still there when the overlays are shown again.
    canvas.SetActive(false);
    return canvas;
}

void AddButtonRow(Object& parent, CanvasTest& log, Object& frameTimes) {
    Object& row = parent.AddChild("Buttons", {.anchor = Anchor::BOTTOM, .size = {264, DEBUG_ROW_HEIGHT}});
    row.Add<HorizontalLayout>(StackSettings{.childWidth = ChildSize::FILL, .childHeight = ChildSize::FILL});
    auto& speed = row.Add<ChangeTimeScale>();
    // The capture refers to the component itself and not to the parameter, so it holds after this
    // function returns, for as long as the log lives.
    const auto selfTest = [&log] { log.Send(EncryptDecryptTest() ? "The scrambler works" : "The scrambler FAILS"); };
    const std::pair<const char*, Callback<>> buttons[] = {
        {"Clear log", {&log, &CanvasTest::Clear}},
        {"Globals", {&log, &CanvasTest::PrintVariables}},
        {"Frames", {&frameTimes, [&frameTimes] { frameTimes.SetActive(!frameTimes.IsActiveSelf()); }}},
        {"Speed x5", {&speed, &ChangeTimeScale::ChangeTime}},
        {"Speed x1", {&speed, &ChangeTimeScale::RestoreTime}},
        {"Away +1 h", {&row, [] { ForceAddTime(1); }}},
        {"Away +12 h", {&row, [] { ForceAddTime(12); }}},
        {"Scrambler", {&log, selfTest}},
    };
    for (const auto& [label, action] : buttons)
        AddDebugButton(row, label, {.size = {1, 1}}, action);
}

} // namespace

void CanvasTest::OnCreate() {
    GetObject().KeepAcrossScenes();
    Connect(this);
    // Switching the children rather than this object leaves the component active, so Send goes on
    // collecting while nothing is shown.
    GameSettings::instance->debugMenuShown.Connect(this, [this](bool shown) {
        for (Object* child : GetObject().Children())
            child->SetActive(shown);
    });
}

// With "a" sent before "b", the text is "b\na\n". It grows until Clear empties it.
void CanvasTest::Send(const std::string& line) {
    text->SetText(line + "\n" + text->GetText());
}

void CanvasTest::Clear() {
    text->SetText("");
}

// A snapshot: later changes to the variables show at the next call. Without a session the listing
// is empty, and so clears the column.
void CanvasTest::PrintVariables() {
    std::string listing;
    if (const Handle<story::FlowVariableStorage> variables = story::SessionVariables())
        for (const auto& [name, value] : variables->GetGlobalVariables())
            listing += name + " = " + value.AsString() + "\n";
    variablesText->SetText(std::move(listing));
}

void FPSDisplay::OnCreate() {
    constexpr int PERCENT_OF_HEIGHT = 2;
    // Whole-number arithmetic: a height of 1080 gives 21, not 21.6. It is measured once, on
    // creation.
    const int height = Screen::Height() * PERCENT_OF_HEIGHT / 100;
    GetObject().SetSizeDelta({0, height});
    GetObject().Get<Text>()->SetFontSize(static_cast<float>(height));
}

void FPSDisplay::OnUpdate() {
    constexpr float MILLISECONDS = 1000;
    const float current = Clock::Delta();
    // The total is a double, so that a long run's sum still registers a few milliseconds.
    totalDeltaTime += current;
    // The newest frame weighs as much as all earlier ones together: from the initial 0.016, a
    // frame of 0.032 s gives 0.024.
    averageDeltaTime = (averageDeltaTime + current) / 2;
    maxDeltaTime = std::max(maxDeltaTime, current);
    ++frameCount;
    GetObject().Get<Text>()->SetText(fmt::format("Current {:.1f} ms ({:.0f} fps)\n Average Instant {:.1f} ms ({:.0f} "
                                                 "fps)\nAverage Total {:.1f} ms\nMax {:.1f} ms",
                                                 current * MILLISECONDS, 1 / current, averageDeltaTime * MILLISECONDS,
                                                 1 / averageDeltaTime, totalDeltaTime / frameCount * MILLISECONDS,
                                                 maxDeltaTime * MILLISECONDS));
}

void LoadCameraForDebug::OnCreate() {
    Listen(&LoadCameraForDebug::OnSceneEvent);
    // A second route to Bind beside the scene event. If both fire for one load, the second only
    // repeats the same settings.
    Scenes::Loaded().Connect(this, [this] {
        if (IsRunning())
            Bind();
    });
}

void LoadCameraForDebug::OnSceneEvent(const SceneEvent& event) {
    if (event.type == Constants::ON_FINISH_LOAD)
        Bind();
}

void LoadCameraForDebug::Bind() {
    BindToCamera(GetObject(), Camera::MAIN_TAG, isUserInterface);
}

void LoadDebugCamera::OnEnable() {
    BindToCamera(GetObject(), "DebugCamera", isUserInterface);
}

bool EncryptDecryptTest() {
    using story::SecurePlayerPrefs;
    using story::SecureText;
    constexpr std::string_view TEXT = "ONE WOMAN, MUSTARD COAT";
    constexpr int WHOLE = 8873;
    // A sum of powers of two, so it is exact in binary and can be compared with ==.
    constexpr float FRACTION = 13.25f;
    SecurePlayerPrefs::SetInt("DummyInt", WHOLE);
    SecurePlayerPrefs::SetFloat("DummyFloat", FRACTION);
    SecurePlayerPrefs::SetString("DummyString", TEXT);
    // One function both scrambles and restores, so applying it twice must give the text back. The
    // defaults differ from the stored values, so a missing key fails the test. The three dummy
    // keys stay in the preferences.
    return SecureText::EncryptDecrypt(SecureText::EncryptDecrypt(TEXT)) == TEXT &&
           SecurePlayerPrefs::GetInt("DummyInt", 0) == WHOLE &&
           SecurePlayerPrefs::GetFloat("DummyFloat", 0) == FRACTION &&
           SecurePlayerPrefs::GetString("DummyString", "") == TEXT;
}

void BuildDebugOverlays(Object& scene) {
    Object& root = scene.AddChild("DebugOverlays");
    Object& shown = root.AddChild("Shown");
    Object& canvas = AddPixelCanvas(shown, "CanvasTest", CanvasOrder::DEBUG, DrawSpace::OVERLAY).GetObject();
    canvas.Add<LoadDebugCamera>(true);
    Text& lines = AddColumn(canvas, "Log", Anchor::TOP_RIGHT, -2);
    // Raised by a row's height and 2, 15 in all, to clear the buttons along the bottom.
    Text& globals = AddColumn(canvas, "GlobalVariables", Anchor::BOTTOM_RIGHT, DEBUG_ROW_HEIGHT + 2);
    AddButtonRow(canvas, root.Add<CanvasTest>(lines, globals), AddFrameTimes(shown));
    shown.SetActive(false);
}

} // namespace veyla::menus
