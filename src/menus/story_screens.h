#pragma once

#include <functional>
#include <string>

namespace veyla {
class Object;
}

namespace veyla::menus {

/// Builds a puzzle's hints panel in `holder`: "WarningExit/HintsController" of the exit canvas, which covers the screen
/// in art pixels and lies below the exit dialog.
using HintsBuilder = std::function<void(Object& holder, const std::string& puzzleId)>;

/// The run-long object through which the story adds the exit dialog, the death screen and the stats to its scenes.
void BuildStoryScreens(Object& scene, HintsBuilder buildHints = {});

} // namespace veyla::menus
