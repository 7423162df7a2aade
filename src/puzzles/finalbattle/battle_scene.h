#pragma once

namespace veyla {
class Object;
}

namespace veyla::puzzles {

/// The Waiting Room, with Veyla on the left and the Remainder filling the right.
void BuildBattleScene(Object& scene);

} // namespace veyla::puzzles
