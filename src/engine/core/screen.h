#pragma once

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace veyla {

/// The picture that the game draws, fixed at launch. Screen points are in pixels from the bottom left.
class Screen : public Service<Screen> {
public:
    Screen(int width, int height, float dpi) : width(width), height(height), dpi(dpi) {}

    static int Width() { return Current().width; }
    static int Height() { return Current().height; }
    static Vec2 Size() { return {Width(), Height()}; }
    /// Dots per inch; 0 when unknown.
    static float Dpi() { return Current().dpi; }

private:
    int width;
    int height;
    float dpi;
};

} // namespace veyla
