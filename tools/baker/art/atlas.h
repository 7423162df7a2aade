#pragma once

#include "baker/workspace.h"

namespace veyla::baker {

/// Bakes an SVG or PNG source to its atlas pages and their index.
void BakePicture(Workspace& workspace, const std::string& source);

} // namespace veyla::baker
