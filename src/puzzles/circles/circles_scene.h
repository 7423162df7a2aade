#pragma once

#include "puzzles/circles/circles_rules.h"

#include <span>

namespace veyla {
class Object;
}

namespace veyla::puzzles {

/// The taps, by circle id, that solve a level from where it starts; the hint pictures show them.
std::span<const int> CirclesSolution(int level);
/// How each circle of a level turns, by circle id.
std::span<const CircleInteractionType> CirclesTypes(int level);
/// Where a level's circles start: its win table, turned back by its solution. The filler is named as in the scene.
std::vector<CircleSymbols> CirclesStart(int level);

/// The Wishing Fountain's basin, whose bronze rings of coins turn by quarters; the story can fill it with sand.
void BuildCirclesScene(Object& scene);

} // namespace veyla::puzzles
