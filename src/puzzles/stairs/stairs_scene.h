#pragma once

namespace veyla {
class Object;
}

namespace veyla::puzzles {

/// The name under which the scenes' table holds the stairs game. It has no index: nothing in the story leads there.
inline constexpr const char* STAIRS_SCENE = "Stairs";

/// A climb up the house's endless stairs, in time with her steps, round whatever comes tumbling down.
void BuildStairsScene(Object& scene);

} // namespace veyla::puzzles
