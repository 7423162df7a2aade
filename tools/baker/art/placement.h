#pragma once

#include "baker/art/poses.h"
#include "baker/art/shapes.h"

#include <pugixml.hpp>

namespace veyla::baker {

/// One of the copies that `repeat` or `scatter` asks for; a plain element has a single one.
struct Copy {
    Point offset;
    /// The element's own time, after its stagger, delay and cycle.
    int frame = 0;
};

/// The copies of an element that are shown at its parent's frame.
std::vector<Copy> CopiesOf(pugi::xml_node element, int frame);
/// The attributes, with the keyed ones at their value for the frame.
Attributes AttributesAt(pugi::xml_node element, int frame);
/// The SVG transform of a pose about a pivot. Moves are rounded to whole pixels.
std::string TransformOf(const PartPose& pose, Point pivot);

} // namespace veyla::baker
