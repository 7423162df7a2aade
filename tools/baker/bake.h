#pragma once

#include "baker/workspace.h"

namespace veyla::baker {

struct BakeReport {
    /// The sources that were baked anew.
    std::vector<std::string> baked;
    /// One line for each bad source, starting with a file's name. The other sources are baked all the same.
    std::vector<std::string> errors;
};

/// Brings the baked folder up to date with the sources. It removes only files that an earlier bake wrote.
BakeReport Bake(const fs::path& content, const fs::path& baked);

} // namespace veyla::baker
