/*
 * Chooses the pixel scale for the screen, applies it to a camera or a canvas and keeps it for
 * others to read. The two scalers write separate halves of one shared Scales record, which the
 * static getters read, so the last scaler of a kind to update decides for the whole game.
 */
#include "framework/scaling/perfect_pixel.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace veyla {
namespace {

constexpr int CAMERA_ORDER = -10000;

struct Scales {
    int camera = 1;
    float cameraPixelPerUnit = 1;
    int canvas = 0;
    float canvasPixelPerUnit = 0;
};

/// Keeps the scales across scene loads, and lets them end with the game.
class KeptScales : public Component {
public:
    // Reading does not create the holder: before the first write it gives the defaults, a scale of
    // 1 for the camera and 0 for the canvas.
    static Scales Read() { return kept ? kept->scales : Scales{}; }

    static Scales& Write() {
        if (!kept)
            kept = World::KeptRoot().AddChild("PixelScales").Add<KeptScales>();
        return kept->scales;
    }

private:
    static inline Handle<KeptScales> kept;
    Scales scales;
};

} // namespace

int StandardPixelScale() {
    return static_cast<int>(Camera::UsualArtPixelSize());
}

PerfectPixel::PerfectPixel(PixelScaleSettings settings) : settings(std::move(settings)) {
    // The low order creates it ahead of the others, whose own OnCreate may already read Scale().
    SetOrder(CAMERA_ORDER);
}

int PerfectPixel::Scale() {
    return KeptScales::Read().camera;
}

float PerfectPixel::PixelPerUnit() {
    return KeptScales::Read().cameraPixelPerUnit;
}

void PerfectPixel::UpdateOrthoSize() {
    const PerfectOverride chosen = settings.Chosen();
    KeptScales::Write().camera = chosen.spriteScale;
    KeptScales::Write().cameraPixelPerUnit = chosen.referencePixelsPerUnit;
    if (auto* camera = GetObject().Get<Camera>()) {
        // Half of the view's height in world units: 1080 pixels at 1 pixel to the unit give 540,
        // at 4 they give 135.
        camera->SetHalfHeight(Screen::Size().y / chosen.referencePixelsPerUnit / 2);
        camera->artPixelSize = static_cast<float>(chosen.spriteScale);
    }
}

CanvasPixelScaler::CanvasPixelScaler(PixelScaleSettings settings, int scalesUnder)
    : settings(std::move(settings)), scalesUnder(scalesUnder) {}

int CanvasPixelScaler::Scale() {
    return KeptScales::Read().canvas;
}

float CanvasPixelScaler::PixelPerUnit() {
    return KeptScales::Read().canvasPixelPerUnit;
}

void CanvasPixelScaler::UpdateCanvasScale() {
    const PerfectOverride chosen = settings.Chosen();
    KeptScales::Write().canvas = chosen.spriteScale + scalesUnder;
    KeptScales::Write().canvasPixelPerUnit = chosen.referencePixelsPerUnit;
    if (auto* canvas = GetObject().Get<Canvas>())
        canvas->SetScaleFactor(static_cast<float>(Scale()));
}

} // namespace veyla
