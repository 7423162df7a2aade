#pragma once

namespace veyla {
class Object;
}

namespace veyla::puzzles {

/// The Attic of Trunks: in an open steamer trunk, a box of wooden blocks that holds an iron key.
void BuildBlocksScene(Object& scene);

} // namespace veyla::puzzles
