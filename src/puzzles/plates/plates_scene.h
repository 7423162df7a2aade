#pragma once

namespace veyla {
class Object;
}

namespace veyla::puzzles {

/// The desk under the lamp, where the saucer that the story chose lies broken, to be glued.
void BuildPlatesScene(Object& scene);

/// She looks over the three broken saucers before the player chooses one.
void BuildPlateChoiceScene(Object& scene);

} // namespace veyla::puzzles
