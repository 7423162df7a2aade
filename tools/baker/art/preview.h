#pragma once

#include "baker/workspace.h"

namespace veyla::baker {

struct PreviewSettings {
    /// The sprites or clips to show, by the last step of their names; all when empty.
    std::vector<std::string> only;
    int every = 1;
    /// 0 picks the largest that keeps the sheet about the size of a screen.
    int zoom = 0;
};

/// Writes an enlarged, labelled contact sheet of a picture that lies under a content folder's `art/`.
void WritePreview(const fs::path& picture, const fs::path& png, const PreviewSettings& settings);

} // namespace veyla::baker
