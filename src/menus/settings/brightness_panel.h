#pragma once

#include "engine/render/sprite.h"
#include "menus/common/entries.h"

namespace veyla {
class ResultLabel;
class Slider;
} // namespace veyla

namespace veyla::menus {

class BrightnessChangeButton;

/// The brightness slider with its two step buttons. A change shows at once, and reaches the disk with the next save.
class BrightnessMenuController : public FadingPanel {
public:
    static constexpr float MIN_BRIGHTNESS = 0.5f;
    static constexpr float MAX_BRIGHTNESS = 1.5f;

    struct Parts {
        Handle<Slider> brightnessSlider;
        Handle<Image> fillImage;
        Handle<ResultLabel> brightnessText;
        Handle<BrightnessChangeButton> darkButton;
        Handle<BrightnessChangeButton> lightButton;
    };

    explicit BrightnessMenuController(const Parts& parts) : parts(parts) {}

    /// Stores the slider's value, and shows it.
    void DoSaveBrightness() const;
    /// Goes back to the stored brightness.
    void DoRestoreBrightness() const;

    const Parts parts;
    /// For a place where no section opens it.
    bool showsAtOnce = false;

private:
    void OnStart() override;
    void SetItemsActive(bool active) override;
    void OnBrightnessSliderChange() const;
};

/// Makes it a step darker or lighter at each press.
class BrightnessChangeButton : public Component, public MenuItem {
public:
    /// `direction` is -1 or 1.
    BrightnessChangeButton(Handle<Slider> brightnessSlider, int direction, Handle<Image> sign)
        : brightnessSlider(brightnessSlider), direction(direction), sign(sign) {}

    void DoChange() const;
    void DoRollOver() override;
    void DoRollOut() override;
    void DoPress() override { DoChange(); }
    void DoClick() override { DoRollOver(); }
    void DoPadRollOver() override;

private:
    static constexpr float AMOUNT = 0.1f;

    void OnCreate() override { BindPointer(*this); }
    void OnEnable() override { DoRollOut(); }
    void ShowLook(Sprite background, Color signColor) const;

    Handle<Slider> brightnessSlider;
    int direction;
    Handle<Image> sign;
};

/// It needs 220 by 30 at least.
BrightnessMenuController& BuildBrightnessPanel(Object& parent, const Placement& placement);

} // namespace veyla::menus
