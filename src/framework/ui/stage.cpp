#include "framework/ui/stage.h"

#include "engine/audio/audio.h"
#include "framework/scaling/perfect_pixel.h"

namespace veyla {

Camera& AddPixelCamera(Object& scene, const CameraSettings& settings) {
    Object& object = scene.AddChild("Main Camera");
    auto& camera = object.Add<Camera>(settings);
    object.Add<PerfectPixel>();
    Audio::SetListener(object);
    return camera;
}

Object& AddPixelHolder(Object& parent, std::string name) {
    return parent.AddChild(std::move(name), {.scale = Vec2(static_cast<float>(StandardPixelScale()))});
}

Canvas& AddPixelCanvas(Object& parent, std::string name, CanvasOrder order, DrawSpace space) {
    const bool isBackdrop = order == CanvasOrder::BACKDROP;
    Canvas& canvas = AddCanvas(parent, std::move(name),
                               {.space = space,
                                .sortingLayer = isBackdrop ? SortingLayer::BACKGROUND : SortingLayer::USER_INTERFACE,
                                .sortingOrder = static_cast<int>(order),
                                .scaleFactor = static_cast<float>(StandardPixelScale())});
    canvas.GetObject().Add<CanvasPixelScaler>();
    return canvas;
}

} // namespace veyla
