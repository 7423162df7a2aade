#pragma once

namespace veyla {
class Object;
}

namespace veyla::puzzles {

/// The Peacock Wall: the bricked-up archway at the foot of the fairground slide, and its peacock.
void BuildWallScene(Object& scene);

} // namespace veyla::puzzles
