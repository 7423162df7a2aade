#pragma once

#include "baker/workspace.h"

namespace veyla::baker {

/// Bakes an ABC score to a seamless loop.
void BakeMusic(Workspace& workspace, const std::string& source);

} // namespace veyla::baker
