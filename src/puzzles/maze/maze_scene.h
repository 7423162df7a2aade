#pragma once

namespace veyla {
class Object;
}

namespace veyla::puzzles {

/// The Fitting Rooms' corridor of mirrors, walked over Veyla's shoulder.
void BuildMazeScene(Object& scene);

} // namespace veyla::puzzles
