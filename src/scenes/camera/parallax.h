#pragma once

#include "engine/core/component.h"

namespace veyla::scenes {

enum class PARALLAX_DISTANCE { FAR, NORMAL, CLOSE }; // NOLINT(readability-identifier-naming)

/// A layer whose child image slides sideways as the camera moves.
class ParallaxObject : public Component {
public:
    explicit ParallaxObject(Handle<Object> imageTransform, PARALLAX_DISTANCE distance = PARALLAX_DISTANCE::CLOSE)
        : imageTransform(imageTransform), parallaxDistance(distance) {}

    const Handle<Object> imageTransform;
    const PARALLAX_DISTANCE parallaxDistance;
};

class ParallaxController : public Component {
public:
    static constexpr float USUAL_DISPLACEMENT = 100;

    /// A close layer at the screen's edge is pushed outwards by `maxDisplacement`; a negative one makes layers lag.
    explicit ParallaxController(std::vector<Handle<ParallaxObject>> objectsToParallax,
                                float maxDisplacement = USUAL_DISPLACEMENT)
        : objectsToParallax(std::move(objectsToParallax)), maxDisplacement(maxDisplacement) {}

private:
    void OnUpdate() override;

    std::vector<Handle<ParallaxObject>> objectsToParallax;
    float maxDisplacement;
    float lastCameraXPosition = 0;
};

} // namespace veyla::scenes
