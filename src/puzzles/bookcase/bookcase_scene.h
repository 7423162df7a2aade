#pragma once

namespace veyla {
class Object;
}

namespace veyla::puzzles {

/// The bookcase of the Waiting Room, which opens one of its four arrangements at random.
void BuildBookcaseScene(Object& scene);
/// One arrangement of the bookcase, "puzzle_02_a" to "puzzle_02_d" by index 0 to 3.
void BuildBookcaseVariant(Object& scene, int variant);

} // namespace veyla::puzzles
