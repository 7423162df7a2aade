/*
 * Builds and runs the panel whose keys show a reward video, open the hint pictures and bypass the
 * puzzle. Each rewarded video raises adsShown, and that count unlocks the hints and bypass keys
 * and closes the video key. Gamepad controls press the same buttons as the pointer, so both go
 * through the same callbacks. HintKeysReach tells a scene how much of the screen's width the keys
 * take up.
 */
#include "puzzles/common/hints_controller.h"

#include "engine/ui/text.h"
#include "framework/input/input_controller.h"
#include "framework/scaling/canvas_scalers.h"
#include "framework/scaling/perfect_pixel.h"
#include "framework/ui/localized_text.h"
#include "framework/ui/skin.h"
#include "menus/warnings/warning_exit.h"
#include "platform/china/sdk/sdk_manager.h"
#include "puzzles/common/hint_image_slider.h"
#include "story/flow/flow_controller.h"

#include <fmt/core.h>

namespace veyla::puzzles {
namespace {

constexpr Color ACTIVE_COLOR_TEXT = Color::Hex(0x47D8BF);

struct PanelKey {
    const char* name;
    const char* term;
    const char* icon;
    /// One that no puzzle plays with.
    ControlType control;
    const char* sound = BUTTON_SOUND;
    /// Says, while the key is locked, how many videos open it.
    const char* lockedTerm = nullptr;
};

constexpr PanelKey ADS_KEY{"AdsButton", "Hints/[VIDEO]", "video", ControlType::Action4};
constexpr PanelKey HINTS_KEY{"HintsButton", "Hints/[HINTS]",       "hint", ControlType::LeftStickButton,
                             BUTTON_SOUND,  "Hints/[HINTS_LOCKED]"};
constexpr PanelKey BYPASS_KEY{"BypassPuzzleButton",   "Hints/[BYPASS]", "right", ControlType::RightStickButton, "",
                              "Hints/[BYPASS_LOCKED]"};
constexpr ControlType CLOSE_CONTROL = ControlType::Action2;

constexpr Vec2 KEY_SIZE{46, 18};
constexpr float KEY_MARGIN = 3;
constexpr float KEY_PITCH = 19;
constexpr float KEY_TEXT_SIZE = 5;
constexpr Placement GLYPH_PLACE{.anchor = Anchor::RIGHT, .position = {12, -4}};
constexpr Placement COUNTER_PLACE{.anchor = Anchor::TOP_RIGHT, .position = {8, 1}, .size = {13, 9}};
constexpr Vec2 WINDOW_SIZE{248, 132};
constexpr Vec2 PICTURE_SIZE{186, 110};

// Finds the key's texts by the name of its object, which AddKey takes from the same PanelKey. The
// video key is left out: it has no lockedTerm and keeps one text.
void SetUsable(GenericButtonScript& button, bool usable) {
    button.SetInteractable(usable);
    Text& label = *button.GetText();
    label.SetColor(usable ? ACTIVE_COLOR_TEXT : palette::ENGRAVING);
    for (const PanelKey& key : {HINTS_KEY, BYPASS_KEY})
        if (button.GetObject().Name() == key.name)
            SetTerm(label, usable ? key.term : key.lockedTerm);
}

GenericButtonScript& AddKey(Object& holder, int row, const PanelKey& key) {
    // Rows run down from the top left corner: row 2 sits at -3 - 19 * 2 = -41, and the pitch of 19
    // leaves a gap of 1 between keys 18 high.
    const Vec2 position{KEY_MARGIN, -KEY_MARGIN - KEY_PITCH * static_cast<float>(row)};
    GenericButtonScript& button =
        skin::AddButton(holder, key.name, {.anchor = Anchor::TOP_LEFT, .position = position, .size = KEY_SIZE},
                        {.term = key.term,
                         .icon = key.icon,
                         .style = skin::ButtonStyle::WOOD,
                         .sound = key.sound,
                         .textSize = KEY_TEXT_SIZE});
    skin::AddPadGlyph(button.GetObject(), key.control, GLYPH_PLACE);
    return button;
}

Text& AddCounter(Object& button) {
    Object& badge = skin::AddPicture(button, "Counter", COUNTER_PLACE, skin::PAPER).GetObject();
    // Empty until ShowCounter fills it in OnCreate.
    return skin::AddLabel(badge, "Times", Placement::Fill(1), "", skin::ENGRAVED.Sized(KEY_TEXT_SIZE));
}

HintImageSlider& AddSlider(Object& body) {
    Object& well = skin::AddPanel(body, "Well", {.size = PICTURE_SIZE + 2.0f}, skin::INSET);
    auto& slider =
        well.Add<HintImageSlider>(AddImage(well, "HintPicture", {.size = PICTURE_SIZE}, {.type = ImageType::FITTED}));
    skin::AddButton(body, "PreviousHint", {.anchor = Anchor::LEFT}, {.icon = "left"})
        .buttonPressedCallback.Connect(&slider, [&slider] { slider.OnClickArrow(-1); });
    skin::AddButton(body, "NextHint", {.anchor = Anchor::RIGHT}, {.icon = "right"})
        .buttonPressedCallback.Connect(&slider, [&slider] { slider.OnClickArrow(1); });
    return slider;
}

} // namespace

void HintsController::OnCreate() {
    CheckIfThereIsVideoRewardsAvailable();
    SetUsable(*parts.hintsButton, false);
    SetUsable(*parts.bypassPuzzleButton, false);
    ShowCounter();
    // Set before SetHintShown, whose fade to 0 would otherwise start from whatever alpha the
    // window has and could show it for a moment.
    parts.hintCanvasGroup->SetAlpha(0);
    SetHintShown(false);
    parts.hintImageSlider->SetImages(images);
}

void HintsController::OnUpdate() {
    const Handle<InputController> pad = InputController::instance;
    if (!pad || menus::WarningExit::BlocksInput())
        return;
    // While the window is open, the pad only turns pages or closes it. The hints control both
    // opens and closes, and the single chain of branches keeps one press from doing both.
    if (isHintShown) {
        // Left gives -1 and right 1; up and down give 0, which turns no page.
        if (const int dir = RoundToInt(UnitVector(pad->WasPressedDirection()).x))
            parts.hintImageSlider->OnClickArrow(dir);
        if (pad->WasPressedInput(CLOSE_CONTROL) || pad->WasPressedInput(HINTS_KEY.control))
            OnClickCloseHint();
    } else if (pad->WasPressedInput(ADS_KEY.control)) {
        parts.adsButton->Press();
    } else if (pad->WasPressedInput(HINTS_KEY.control)) {
        parts.hintsButton->Press();
    } else if (pad->WasPressedInput(BYPASS_KEY.control)) {
        parts.bypassPuzzleButton->Press();
    }
}

void HintsController::OnClickAdsButton() {
    platform::SDKManager::Instance().ShowReward({this, &HintsController::OnRewarded});
}

void HintsController::OnRewarded() {
    // The count rises first, because the counter and the checks below read it. The tests are for
    // equality, so a key opens on the very video that reaches its number and not again on later
    // ones.
    ++adsShown;
    ShowCounter();
    CheckIfThereIsVideoRewardsAvailable();
    if (adsShown == VIDEOS_FOR_HINTS)
        SetUsable(*parts.hintsButton, true);
    else if (adsShown == VIDEOS_FOR_BYPASS)
        SetUsable(*parts.bypassPuzzleButton, true);
}

// Looks only at the count, not at whether a video can be had: the key closes once enough have been
// watched for the bypass.
void HintsController::CheckIfThereIsVideoRewardsAvailable() {
    SetUsable(*parts.adsButton, adsShown < VIDEOS_FOR_BYPASS);
}

void HintsController::SetPositionY(Object& element, float y) {
    element.SetAnchoredPosition({element.AnchoredPosition().x, y});
}

void HintsController::ShowCounter() {
    // Shows the number of the next video: after two rewards it reads X3.
    parts.videoRewardTimesText->SetText(fmt::format("X{}", adsShown + 1));
}

void HintsController::OnClickShowHintButton() {
    SetHintShown(true);
    platform::SDKManager::Instance().UmEvent("rewardvideo01");
}

// Clicks are let in or shut out at once, while the alpha takes FADE_SECONDS to follow. Killing the
// earlier fade keeps two of them from pulling the alpha in opposite directions when the window is
// opened and closed quickly.
void HintsController::SetHintShown(bool shown) {
    isHintShown = shown;
    parts.hintCanvasGroup->SetInteractable(shown);
    parts.hintCanvasGroup->SetBlocksPointer(shown);
    fade.Kill();
    fade = FadeTo(parts.hintCanvasGroup, shown ? 1 : 0, FADE_SECONDS);
}

void HintsController::OnClickBypassPuzzleButton() {
    menus::WarningExit::instance->OnMercyPuzzleClick();
    platform::SDKManager::Instance().UmEvent("rewardvideo03");
    // Both keys show as locked again. The video key needs no call here, since it closed on the
    // video that opened the bypass.
    SetUsable(*parts.bypassPuzzleButton, false);
    SetUsable(*parts.hintsButton, false);
    if (story::FlowController::instance)
        story::FlowController::instance->canShowInert = false;
}

HintsController& BuildHintsPanel(Object& holder, std::vector<Sprite> images) {
    GenericButtonScript& ads = AddKey(holder, 0, ADS_KEY);
    GenericButtonScript& hints = AddKey(holder, 1, HINTS_KEY);
    GenericButtonScript& bypass = AddKey(holder, 2, BYPASS_KEY);
    Text& counter = AddCounter(ads.GetObject());

    const skin::Dialog window = skin::AddDialog(holder, "HintWindow", WINDOW_SIZE);
    HintImageSlider& slider = AddSlider(window.body);
    GenericButtonScript& close = skin::AddButton(window.body, "CloseHint", {.anchor = Anchor::TOP_RIGHT},
                                                 {.icon = "close", .style = skin::ButtonStyle::WOOD});
    skin::AddPadGlyph(close.GetObject(), CLOSE_CONTROL, {.position = {0, -KEY_PITCH + KEY_MARGIN}});

    // The panel takes the finished buttons, so they are built above; the callbacks are connected
    // below because they need its address.
    auto& panel = holder.Add<HintsController>(HintsPanelParts{ads, hints, bypass, counter, window.group, slider},
                                              std::move(images));
    ads.buttonPressedCallback.Connect(&panel, &HintsController::OnClickAdsButton);
    hints.buttonPressedCallback.Connect(&panel, &HintsController::OnClickShowHintButton);
    bypass.buttonPressedCallback.Connect(&panel, &HintsController::OnClickBypassPuzzleButton);
    close.buttonPressedCallback.Connect(&panel, &HintsController::OnClickCloseHint);
    return panel;
}

// In screen pixels, as FitLines needs it. A key 46 wide with a margin of 3 on both sides makes 52;
// with a standard scale of 4 and the two canvas scales equal, the keys reach 208 pixels.
float HintKeysReach() {
    const float canvasScale =
        static_cast<float>(StandardPixelScale()) * ExitCanvasScalator::CanvasScale() / ExitCanvasScalator::GetScale();
    return (2 * KEY_MARGIN + KEY_SIZE.x) * canvasScale;
}

} // namespace veyla::puzzles
