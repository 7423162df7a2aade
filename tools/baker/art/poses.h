#pragma once

#include "baker/words.h"
#include "baker/workspace.h"

#include <map>
#include <set>

namespace veyla::baker {

/// The part that stands for the whole figure.
inline constexpr const char* WHOLE_FIGURE = "figure";
inline constexpr const char* HIDDEN_VARIANT = "none";
inline constexpr const char* SHOWN_VARIANT = "show";

/// How one part differs from the drawing.
struct PartPose {
    Point move;
    double turn = 0;
    Point scale{1, 1};
    double opacity = 1;
    double order = 0;
    /// Empty for the drawing's own choice.
    std::string variant;
};

using Pose = std::map<std::string, PartPose>;

struct Clip {
    std::string name;
    std::vector<Pose> frames;
};

/// A figure's parts, each with the names of its variants.
using Skeleton = std::map<std::string, std::set<std::string>>;

/// Reads a table of poses and clips, and the tables that it includes.
std::vector<Clip> ReadClips(Workspace& workspace, const std::string& file, const Skeleton& skeleton);

} // namespace veyla::baker
