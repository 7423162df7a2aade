/*
 * Lets the player set the brightness with a slider or with two step buttons, and shows it as a bar
 * and a percentage. The step buttons just move the slider; its change signal leads to
 * DoSaveBrightness, which stores the value and passes it on to the gamma control and the readout.
 * DoRestoreBrightness goes the other way, from the stored value to the slider.
 * BuildBrightnessPanel makes the slider before the step buttons, as they hold a handle to it.
 */
#include "menus/settings/brightness_panel.h"

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/ui/skin.h"
#include "framework/utilities/small_components.h"
#include "menus/common/menu_style.h"
#include "menus/settings/gamma_control.h"
#include "story/saves/player_prefs_utils.h"

#include <fmt/core.h>

namespace veyla::menus {
namespace {

constexpr float BRIGHT_SLIDE_WIDTH = 548 * MENU_UNIT;
constexpr float BAR_EXTRA_WIDTH = 18 * MENU_UNIT;
// The bar is drawn at least this full, so that small values do not squeeze its picture.
constexpr float LEAST_BAR_SHARE = 0.06f;
constexpr float ROW_HEIGHT = 18;
/// Wide enough to lie in the pad's way from the entries above to those below.
constexpr float KEY_WIDTH = 36;
constexpr const char* RESTING_KEY = "menus/items/entry";

// The sprite goes on the button's own object, where ShowLook later looks for the image; the sign
// is a child with a colour of its own.
BrightnessChangeButton& AddStepButton(Object& panel, Slider& slider, int direction) {
    const bool isDarker = direction < 0;
    const Placement corner{.anchor = isDarker ? Anchor::BOTTOM_LEFT : Anchor::BOTTOM_RIGHT,
                           .size = {KEY_WIDTH, ROW_HEIGHT}};
    Object& button = AddImage(panel, isDarker ? "Darker" : "Lighter", corner, {.sprite = RESTING_KEY}).GetObject();
    Image& sign = skin::AddIcon(button, isDarker ? "minus" : "plus", {.position = {0, 0.5f}});
    return button.Add<BrightnessChangeButton>(slider, direction, sign);
}

} // namespace

void BrightnessMenuController::OnStart() {
    // Restored before the signal is connected, so that loading the value does not store it again.
    // For the same reason DoRestoreBrightness refreshes the display itself.
    DoRestoreBrightness();
    parts.brightnessSlider->onValueChanged.Connect(this, &BrightnessMenuController::DoSaveBrightness);

    // Read just once, so the flag has to be set between BuildBrightnessPanel and OnStart.
    if (showsAtOnce) {
        Activate();
        Tweens::KillOn(GetObject().Get<CanvasGroup>(), true);
    }
}

// The step buttons vanish while the panel is inactive, but the slider stays in view and merely
// stops reacting.
void BrightnessMenuController::SetItemsActive(bool active) {
    parts.darkButton->GetObject().SetActive(active);
    parts.lightButton->GetObject().SetActive(active);
    parts.brightnessSlider->SetInteractable(active);
}

void BrightnessMenuController::DoSaveBrightness() const {
    story::PlayerPrefsUtils::StoreBrightness(parts.brightnessSlider->Value());
    OnBrightnessSliderChange();
}

void BrightnessMenuController::DoRestoreBrightness() const {
    parts.brightnessSlider->SetValue(story::PlayerPrefsUtils::RetrieveBrightness());
    OnBrightnessSliderChange();
}

void BrightnessMenuController::OnBrightnessSliderChange() const {
    // A scene may have no gamma control. The bar and the number still follow the slider then.
    if (const Handle<GammaControl> brightnessControl = GammaControl::Main())
        brightnessControl->brightnessAmount = parts.brightnessSlider->Value();

    // The share is the place within the range of 0.5 to 1.5, not the brightness itself: a
    // brightness of 1 reads 50%, and 0.5 reads 0%.
    const float share = parts.brightnessSlider->NormalizedValue();
    Object& bar = parts.fillImage->GetObject();
    // At a share of 0.5 the bar is 548 * 0.5 + 18 = 292 menu units wide. A share of 0.02 is raised
    // to 0.06, which gives about 51.
    bar.SetSize({BRIGHT_SLIDE_WIDTH * std::max(share, LEAST_BAR_SHARE) + BAR_EXTRA_WIDTH, bar.Size().y});
    // At 0% the bar is empty: its least width would read as a little light.
    parts.fillImage->SetEnabled(share > 0);
    parts.brightnessText->SetText(fmt::format("{}%", RoundToInt(share * 100)));
}

void BrightnessChangeButton::DoChange() const {
    // A step of 0.1 moves the readout by 10 points, as from 50% to 60%. The limits are not checked
    // here but left to the slider.
    brightnessSlider->SetValue(brightnessSlider->Value() + AMOUNT * static_cast<float>(direction));
    // The pressed look lasts until DoClick, which puts the lit one back.
    ShowLook("menus/items/entry_pressed", palette::ENGRAVING);
}

void BrightnessChangeButton::DoRollOver() {
    ShowLook("menus/items/entry_lit", palette::LAMP);
}

// OnEnable calls this too, so a button that was hidden while lit comes back at rest.
void BrightnessChangeButton::DoRollOut() {
    ShowLook(RESTING_KEY, palette::LAMP);
}

// The sound belongs to the pad alone: the pointer and DoClick use DoRollOver, which is silent.
void BrightnessChangeButton::DoPadRollOver() {
    DoRollOver();
    PlaySound(ROLL_OVER_SOUND, 1, BUTTON_PITCH);
}

void BrightnessChangeButton::ShowLook(Sprite background, Color signColor) const {
    GetObject().Get<Image>()->SetSprite(background);
    sign->SetColor(signColor);
}

BrightnessMenuController& BuildBrightnessPanel(Object& parent, const Placement& placement) {
    constexpr float TRACK_WIDTH = 144;
    constexpr Placement HEADING_ROW{.anchor = Anchor::TOP_EDGE, .size = {-2, 11}};

    Object& panel = parent.AddChild("BrightnessPanel", placement);
    panel.Add<CanvasGroup>();
    skin::AddLabel(panel, "Heading", HEADING_ROW, "UI/[BRIGHTNESS]",
                   skin::HEADING.Sized(6).Aligned(Alignment::MIDDLE_LEFT));
    // A small window at the row's right end, as wide as the number in it.
    Image& window = skin::AddPicture(
        panel, "Readout", {.anchor = Anchor::TOP_RIGHT, .position = {-1, 0}, .size = {16, 11}}, "ui/skin/inset");
    Text& number = skin::AddLabel(window.GetObject(), "Percentage", Placement::Fill(), "", skin::READING.Sized(6));
    auto& percentage = window.GetObject().Add<ResultLabel>(number, window.GetObject());

    Object& bar = panel.AddChild("BrightnessSlider", {.anchor = Anchor::BOTTOM, .size = {TRACK_WIDTH, ROW_HEIGHT}});
    skin::AddPicture(bar, "Track", {.size = {TRACK_WIDTH, 10}}, "ui/skin/slider_track");
    // Anchored at the left. The width of 1 lasts until OnStart sets the real one through
    // OnBrightnessSliderChange.
    Image& fill = skin::AddPicture(bar, "Fill", {.anchor = Anchor::LEFT, .position = {1, 0}, .size = {1, 8}},
                                   "ui/skin/slider_fill");
    skin::AddPicture(bar, "Scale", {}, "menus/items/scale");
    // The value of 1 is the middle of the range, and OnStart replaces it with the stored
    // brightness.
    auto& slider = bar.Add<Slider>(SliderSettings{
        .min = BrightnessMenuController::MIN_BRIGHTNESS, .max = BrightnessMenuController::MAX_BRIGHTNESS, .value = 1});
    // Braced arguments are evaluated from left to right, so the darker button is added to the
    // panel before the lighter one.
    return panel.Add<BrightnessMenuController>(BrightnessMenuController::Parts{
        slider, fill, percentage, AddStepButton(panel, slider, -1), AddStepButton(panel, slider, 1)});
}

} // namespace veyla::menus
