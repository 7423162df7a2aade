#pragma once

#include <string>

namespace veyla {
class Object;
}

namespace veyla::puzzles {

/// Adds every puzzle that has been built to the table of scenes.
void DefinePuzzleScenes();
bool IsBuilt(const std::string& sceneID);

/// Fills the exit canvas's place for hints with the panel of that puzzle, or removes it if the puzzle has none.
void BuildHints(Object& holder, const std::string& sceneID);

} // namespace veyla::puzzles
