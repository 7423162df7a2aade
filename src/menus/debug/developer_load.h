#pragma once

#include "story/variables/flow_variable_storage.h"

#include <optional>
#include <string>
#include <vector>

namespace veyla::menus {

using StoryValueList = std::vector<story::StoryVariableValue>;

/// A place in the story, and the variables to start it with.
struct DeveloperStart {
    std::string scriptName;
    std::string startNode;
    StoryValueList variables;
    /// The number of chapters to count as completed, though they have no baselines.
    std::optional<int> chapterNum;
};

/// Whether that is the name of a file directly in the scripts' folder.
bool IsStoryScript(const std::string& name);

/// Leaves out values that do not parse as their type, and the types Variable and Null. Of two with one name, the later
/// holds. A name gets its "$" if it has none.
story::VariableMap ConvertOverrides(const StoryValueList& overrides);

/// Erases the game, stores the start, and loads the intro without a fade. A script that does not exist is logged, and
/// nothing is erased.
bool LoadForDeveloper(const DeveloperStart& start);

} // namespace veyla::menus
