#pragma once

#include "baker/workspace.h"

namespace veyla::baker {

/// Bakes every effect of a recipe file, but for those that an OGG file replaces.
void BakeEffects(Workspace& workspace, const std::string& source);

} // namespace veyla::baker
