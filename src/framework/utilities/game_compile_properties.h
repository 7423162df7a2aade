#pragma once

#include "engine/core/component.h"

namespace veyla {

struct BuildSwitches {
    /// Enables the inventory's debug keys, and is one condition of the puzzle bypass.
    bool isDebugBuild = false;
    bool isPuzzleLoaderVisible = false;
    bool isChapterLoaderVisible = false;
    /// With `showThanksForPlaying`, the story ends on the thanks screen after this chapter.
    int maxChapters = 6;
    bool showThanksForPlaying = false;
};

/// The switches of this build: `GameCompileProperties::instance->isDebugBuild`.
class GameCompileProperties : public Singleton<GameCompileProperties>, public BuildSwitches {
public:
    explicit GameCompileProperties(const BuildSwitches& switches = {}) : BuildSwitches(switches) {}
};

} // namespace veyla
