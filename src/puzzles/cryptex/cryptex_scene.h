#pragma once

namespace veyla {
class Object;
}

namespace veyla::puzzles {

/// The claim clerk's cryptex on the furnace room's bench, with the drawer of the story's objects below it.
void BuildCryptexScene(Object& scene);

} // namespace veyla::puzzles
