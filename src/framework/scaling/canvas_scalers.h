#pragma once

#include "framework/scaling/object_scalers.h"

namespace veyla {

/// When created, gives the canvas on its object the pixel scale plus `extraScale`.
class CanvasScalator : public Component {
public:
    explicit CanvasScalator(int extraScale = 0) : extraScale(extraScale) {}

private:
    void OnCreate() override;

    int extraScale;
};

/// When created, scales the canvas on its object so that the television fits.
class CanvasScalatorPuzzleTV : public Component {
public:
    static BoardFit Board() { return {.size = {390, 220}, .scalesUnder = 1}; }

    explicit CanvasScalatorPuzzleTV(BoardFit fit = Board().WithWholeScale()) : fit(std::move(fit)) {}

private:
    void OnCreate() override;

    BoardFit fit;
};

/// What the scale of a physical-size scaler applies to.
enum class PhysicalBase {
    /// The canvas's own units: the scale is set as it is.
    UNITS,
    /// A canvas of pixel art, already at its pixel scale: that is multiplied by the physical scale's share of the
    /// step. The menu, which fills the screen at its pixel scale, is only ever shrunk.
    PIXELS,
};

/// When created, scales the menu's canvas in steps of the screen's height or, on a screen that is short in inches, by
/// the physical size of a button.
class MenuCanvasScalator : public Component {
public:
    explicit MenuCanvasScalator(PhysicalBase base = PhysicalBase::UNITS) : base(base) {}

    /// The scale that it sets on this screen.
    static float CanvasScale();
    /// The step for the screen's height alone.
    static float StepScale();
    /// The scale at which a button of 180 by 70 units is no larger than this.
    static float GetScale(float inchesW, float inchesH);

private:
    void OnCreate() override;

    PhysicalBase base;
};

/// The same for the exit dialog's canvas, when it starts.
class ExitCanvasScalator : public Component {
public:
    explicit ExitCanvasScalator(PhysicalBase base = PhysicalBase::UNITS) : base(base) {}

    static float CanvasScale();
    /// The step for the screen's height alone.
    static float GetScale();
    /// The scale at which a button of 96 by 56 units is no larger than this.
    static float GetScale(float inchesW, float inchesH);

private:
    void OnStart() override;

    PhysicalBase base;
};

/// In fractions of the screen, from its top left corner.
struct FlexibleArea {
    float widthPercent = 1;
    float heightPercent = 1;
    float xPercent = 0;
    float yPercent = 0;
};

/// Sizes and places its object in its canvas by fractions of the screen, in whole units. `box` gets the same height.
class FlexibleElement : public Component {
public:
    explicit FlexibleElement(const FlexibleArea& area, Handle<Object> box = {}) : area(area), box(box) {}

private:
    void OnCreate() override;

    FlexibleArea area;
    Handle<Object> box;
};

struct RectTransformExtension {
    /// An object's rectangle in screen pixels from the top left: `min` is its top left corner.
    static Rect GetScreenRect(const Object& object);
};

} // namespace veyla
