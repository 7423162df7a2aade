#pragma once

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace veyla {

struct CameraSettings {
    Color background = BLACK;
    /// The light that lit sprites get everywhere.
    Color ambient = BLACK;
    /// The main camera's object is tagged `Camera::MAIN_TAG`.
    bool main = true;
    int priority = 0;
};

/// An upright, orthographic view of the world, centred on its object.
///
/// One camera is shown at a time: of the enabled ones, that of highest priority, and of those the newest. With none,
/// the world's origin is at the screen's centre and a unit is a pixel, on black.
class Camera : public Component {
public:
    static constexpr const char* MAIN_TAG = "MainCamera";
    /// Every this many screen lines make one screen pixel more to an art pixel.
    static constexpr int LINES_PER_PIXEL_SCALE = 160;

    explicit Camera(const CameraSettings& settings = {});

    /// The oldest enabled main camera, if any. Both of these find a camera before its creation call too.
    static Handle<Camera> Main();
    static Handle<Camera> Shown();

    /// From the world to screen pixels, counted from the bottom left, through the camera that is shown.
    static Affine View();
    /// The same for what is fixed to the screen.
    static Affine FixedView();
    static Vec2 WorldToScreen(Vec2 point) { return View().Point(point); }
    static Vec2 ScreenToWorld(Vec2 point) { return View().Inverse().Point(point); }
    /// The whole number of screen pixels to an art pixel that suits this screen, so that it is at least
    /// LINES_PER_PIXEL_SCALE art pixels high; one on a screen lower than that.
    static float UsualArtPixelSize();

    /// Half the height of what it sees, in world units. It starts as half the screen's: a unit to a pixel.
    float HalfHeight() const { return halfHeight; }
    void SetHalfHeight(float newHalfHeight);
    /// The part of the world that it sees.
    Rect WorldBounds() const;

    Color background;
    Color ambient;
    int priority;
    /// The world units of one art pixel, which is the grain of the light. It starts as the usual size.
    float artPixelSize;

private:
    void OnCreate() override;
    bool IsAvailable() const { return IsEnabled() && GetObject().IsActive(); }

    bool isMain;
    float halfHeight;
};

/// Changes the picture of the camera on the same object, while it is enabled. Several apply in the order in which
/// they were added; overlay canvases are drawn afterwards.
class ScreenEffect : public Component {
public:
    /// The material to draw the picture through, or null while the effect would change nothing: each pass is dear.
    /// Called when a frame is drawn, which may be never, so it must not advance anything.
    virtual const Material* EffectMaterial() = 0;
    /// False promises that the shader reads `_MainTex` at `uv` only, so that unchanged parts need not be done again.
    virtual bool MovesPixels() const { return true; }

protected:
    ScreenEffect();
};

} // namespace veyla
