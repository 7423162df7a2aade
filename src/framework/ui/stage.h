#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "framework/scaling/perfect_pixel.h"

#include <string>

// What every scene stands on. All of these work in art pixels: a 16:9 screen shows 320 by 180 of them at 720 and 1080
// lines, but only 284 by 160 at 1440, so anchor to the edges whatever must not be cut off.

namespace veyla {

/// Every canvas's place, back to front. Overlay canvases lie above all that go through the camera, whatever their
/// order.
enum class CanvasOrder {
    /// Behind the scene's sprites.
    BACKDROP = -100,
    /// A scene's own interface.
    SCENE = 0,
    CHAT = 100,
    /// A scene's interface where it lies over the chat.
    ABOVE_CHAT = 200,
    /// Hints, and the buttons in the corners of puzzles and interludes.
    HUD = 300,
    DIALOG = 400,
    INACTIVITY = 500,
    LOADING = 600,
    /// Verification, agreements and the play-time limit.
    PLATFORM = 700,
    ADVERT = 800,
    DEBUG = 900,
    FADE = 1000,
};

/// The main camera, with PerfectPixel, as the listener for sounds. Add it first; screen effects go on its object.
Camera& AddPixelCamera(Object& scene, const CameraSettings& settings = {}, const PixelScaleSettings& scale = {});

/// An object at the pixel scale, for sprites to hang under.
Object& AddPixelHolder(Object& parent, std::string name = "Holder");

/// A canvas whose unit is an art pixel. Unless it is an overlay, it is seen through the camera's effects, among which
/// is the player's brightness.
Canvas& AddPixelCanvas(Object& parent, std::string name, CanvasOrder order, DrawSpace space = DrawSpace::SCREEN);

} // namespace veyla
