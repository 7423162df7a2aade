#pragma once

#include <string>

namespace veyla {
class Object;
}

namespace veyla::puzzles {

/// Adds every puzzle that has been built to the table of scenes.
void DefinePuzzleScenes();
bool IsBuilt(const std::string& sceneID);

} // namespace veyla::puzzles
