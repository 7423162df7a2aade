#pragma once

#include "baker/art/image.h"
#include "baker/words.h"
#include "baker/workspace.h"

#include <array>
#include <functional>

namespace veyla::baker {

struct Frame {
    /// Trimmed, unless the sprite has a border.
    Image image;
    /// Where the image lies in the sprite.
    Area area;
};

struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    Point pivot;
    /// Left, top, right, bottom.
    std::array<int, 4> border{};
    std::vector<Frame> frames;
};

/// Chooses the frames to draw, by the sprite's name and the frame's number.
using FrameFilter = std::function<bool(const std::string&, int)>;

/// Draws the sprites of an SVG or PNG source under `art/`.
std::vector<Sprite> DrawPicture(Workspace& workspace, const std::string& source, const FrameFilter& wanted);

} // namespace veyla::baker
