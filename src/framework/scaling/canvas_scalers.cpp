/*
 * Sets the scale of canvases, and the size of objects in them, from the screen's pixels and
 * density. The menu and exit scalers share PhysicalScale, for which MENU and EXIT are two sets of
 * numbers: it takes a step by screen height unless the screen is short in inches. What builds on
 * the pixel scale reads it as it stands at that moment, so the pixel camera or canvas must have
 * been set up before.
 */
#include "framework/scaling/canvas_scalers.h"

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "framework/scaling/perfect_pixel.h"

#include <glm/common.hpp>

namespace veyla {
namespace {

void ScaleCanvasOf(const Component& scaler, float scale) {
    if (auto* canvas = scaler.GetObject().Get<Canvas>())
        canvas->SetScaleFactor(scale);
}

/// How a canvas of buttons is scaled so that they stay a good size for a finger.
struct PhysicalScale {
    static constexpr int MIDDLE_STEP_HEIGHT = 1080;
    static constexpr int TOP_STEP_HEIGHT = 1125;
    static constexpr float TOP_STEP = 2;

    float middleStep;
    Vec2 buttonUnits;
    float normalInchesH;
    Vec2 reducedInches;
    /// With room for no more normal buttons than this, one above the other, the reduced size is used.
    float buttonLimit;
    /// A canvas of pixel art that fills the screen can only be shrunk: grown, it would no longer fit.
    bool fillsScreen;

    float Step() const {
        if (Screen::Height() < MIDDLE_STEP_HEIGHT)
            return 1;
        return Screen::Height() < TOP_STEP_HEIGHT ? middleStep : TOP_STEP;
    }

    // The tighter direction wins, so neither side exceeds its inches: for MENU's reduced size at
    // 450 dpi the width gives 0.56 * 450 / 180 = 1.4 and the height 0.252 * 450 / 70 = 1.62, so
    // the result is 1.4.
    float ForInches(Vec2 inches) const {
        const Vec2 scales = Screen::Dpi() * inches / buttonUnits;
        return std::min(scales.x, scales.y);
    }

    float Chosen() const {
        // MENU's limit is 7 * 0.36 = 2.52 inches: a screen 1080 pixels high is short at 450 dpi
        // (1134 pixels) but not at 400 dpi (1008 pixels), where the step of 1.5 holds. With a
        // density of 0 the step is used.
        const bool isShort = Screen::Size().y <= buttonLimit * normalInchesH * Screen::Dpi();
        return isShort ? ForInches(reducedInches) : Step();
    }

    /// Sets the scale on the canvas of `scaler`, and says why in the log.
    void ScaleCanvas(const Component& scaler, PhysicalBase base) const {
        float scale = Chosen();
        if (base == PhysicalBase::PIXELS) {
            const auto* canvas = scaler.GetObject().Get<Canvas>();
            const float share = scale / Step();
            // Multiplies the scale already on the canvas, so the pixel scale must be set first,
            // and a second call would apply the share again. With 1.4 chosen and a step of 1.5,
            // the share is about 0.93.
            scale = (canvas ? canvas->ScaleFactor() : 1) * (fillsScreen ? std::min(1.0f, share) : share);
        }
        Log::Debug("{}: {} dpi, room for {:.1f} buttons, scale {}", scaler.GetObject().Name(), Screen::Dpi(),
                   Screen::Size().y / (normalInchesH * Screen::Dpi()), scale);
        ScaleCanvasOf(scaler, scale);
    }
};

constexpr PhysicalScale MENU{.middleStep = 1.5f,
                             .buttonUnits = {180, 70},
                             .normalInchesH = 0.36f,
                             .reducedInches = {0.56f, 0.252f},
                             .buttonLimit = 7,
                             .fillsScreen = true};
constexpr PhysicalScale EXIT{.middleStep = 1.25f,
                             .buttonUnits = {96, 56},
                             .normalInchesH = 0.24f,
                             .reducedInches = {0.28f, 0.168f},
                             .buttonLimit = 10,
                             .fillsScreen = false};

} // namespace

void CanvasScalator::OnCreate() {
    ScaleCanvasOf(*this, static_cast<float>(extraScale + PerfectPixel::Scale()));
}

void CanvasScalatorPuzzleTV::OnCreate() {
    ScaleCanvasOf(*this, fit.Scale());
}

float MenuCanvasScalator::CanvasScale() {
    return MENU.Chosen();
}

float MenuCanvasScalator::StepScale() {
    return MENU.Step();
}

float MenuCanvasScalator::GetScale(float inchesW, float inchesH) {
    return MENU.ForInches({inchesW, inchesH});
}

void MenuCanvasScalator::OnCreate() {
    MENU.ScaleCanvas(*this, base);
}

float ExitCanvasScalator::CanvasScale() {
    return EXIT.Chosen();
}

float ExitCanvasScalator::GetScale() {
    return EXIT.Step();
}

float ExitCanvasScalator::GetScale(float inchesW, float inchesH) {
    return EXIT.ForInches({inchesW, inchesH});
}

void ExitCanvasScalator::OnStart() {
    EXIT.ScaleCanvas(*this, base);
}

void FlexibleElement::OnCreate() {
    const auto* canvas = GetObject().GetAbove<Canvas>();
    const Vec2 screen = Screen::Size() / (canvas ? canvas->ScaleFactor() : 1);
    const Vec2 size = glm::trunc(screen * Vec2{area.widthPercent, area.heightPercent});
    GetObject().SetSizeDelta(size);
    // The y fraction counts down from the top while the anchored y grows upwards, hence the minus.
    GetObject().SetAnchoredPosition(glm::trunc(screen * Vec2{area.xPercent, -area.yPercent}));
    if (box)
        box->SetSizeDelta({0, size.y});
}

Rect RectTransformExtension::GetScreenRect(const Object& object) {
    const Rect rect = ScreenRect(object);
    const float height = Screen::Size().y;
    // Turning the y axis over swaps the edges: on a height of 1080, y from 100 to 300 becomes 780
    // to 980.
    return {{rect.min.x, height - rect.max.y}, {rect.max.x, height - rect.min.y}};
}

} // namespace veyla
