#include "framework/ui/stage.h"

#include "engine/audio/audio.h"
#include "framework/scaling/canvas_scalers.h"
#include "framework/scaling/perfect_pixel.h"

namespace veyla {

Camera& AddPixelCamera(Object& scene, const CameraSettings& settings, const PixelScaleSettings& scale) {
    Object& object = scene.AddChild("Main Camera");
    auto& camera = object.Add<Camera>(settings);
    object.Add<PerfectPixel>(scale);
    Audio::SetListener(object);
    return camera;
}

Object& AddPixelHolder(Object& parent, std::string name) {
    // Scaled from the first, since builders measure in the world; the scalator then follows the scene's camera.
    Object& holder = parent.AddChild(std::move(name), {.scale = Vec2(static_cast<float>(StandardPixelScale()))});
    holder.Add<ImageScalator>();
    return holder;
}

Canvas& AddPixelCanvas(Object& parent, std::string name, CanvasOrder order, DrawSpace space) {
    const bool isBackdrop = order == CanvasOrder::BACKDROP;
    Canvas& canvas = AddCanvas(parent, std::move(name),
                               {.space = space,
                                .sortingLayer = isBackdrop ? SortingLayer::BACKGROUND : SortingLayer::USER_INTERFACE,
                                .sortingOrder = static_cast<int>(order),
                                .scaleFactor = static_cast<float>(StandardPixelScale())});
    // A scene's own canvas follows the scene's camera. The others may outlive any camera.
    if (order == CanvasOrder::SCENE)
        canvas.GetObject().Add<CanvasScalator>();
    else
        canvas.GetObject().Add<CanvasPixelScaler>();
    return canvas;
}

} // namespace veyla
