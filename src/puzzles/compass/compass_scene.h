#pragma once

namespace veyla {
class Object;
}

namespace veyla::puzzles {

/// The Departures Hall's world map, with a compass to lay over it.
void BuildCompassScene(Object& scene);

} // namespace veyla::puzzles
