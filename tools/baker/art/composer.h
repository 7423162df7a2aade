#pragma once

#include "baker/art/drawing.h"

namespace veyla::baker {

/// One frame of one sprite of a drawing.
struct Shot {
    /// A sheet's sprite element, or the root.
    pugi::xml_node sprite;
    int width = 0;
    int height = 0;
    Point pivot;
    int frame = 0;
    Pose pose;
};

/// Turns a shot into plain SVG that holds only what the shot draws.
std::string Compose(const Drawing& drawing, const Shot& shot);

} // namespace veyla::baker
