#pragma once

#include "puzzles/blocks/blocks_grid.h"

#include <array>
#include <span>

namespace veyla::puzzles {

/// A block as the scene lays it out: its top left cell, its length along its axis, and whether it is the key.
struct BlockLayout {
    Position cell;
    int length = 2;
    BlockType type = BlockType::HORIZONTAL;
    bool isKey = false;

    BlockShape Shape(int id) const {
        const bool across = type == BlockType::HORIZONTAL;
        return {id, across ? length : 1, across ? 1 : length, type, isKey};
    }
};

namespace blocks_levels {

constexpr BlockType H = BlockType::HORIZONTAL;
constexpr BlockType V = BlockType::VERTICAL;

// Each starts with the key, in row 2, so that the pad's focus begins on it. Their shortest solutions take 6, 12 and
// 17 slides.
inline constexpr BlockLayout LEVEL_1[] = {
    {{0, 2}, 2, H, true}, {{0, 1}, 2, H}, {{5, 0}, 3, V}, {{4, 2}, 2, V}, {{2, 3}, 3, V}, {{3, 4}, 3, H},
};
inline constexpr BlockLayout LEVEL_2[] = {
    {{0, 2}, 2, H, true}, {{2, 0}, 3, H}, {{4, 2}, 3, V}, {{3, 5}, 2, H}, {{0, 4}, 2, H},
    {{1, 3}, 3, H},       {{2, 4}, 2, V}, {{5, 0}, 3, V}, {{2, 1}, 2, V},
};
inline constexpr BlockLayout LEVEL_3[] = {
    {{1, 2}, 2, H, true}, {{2, 3}, 3, V}, {{3, 0}, 3, V}, {{4, 5}, 2, H}, {{0, 0}, 3, H}, {{4, 1}, 3, V},
    {{3, 4}, 2, H},       {{0, 2}, 2, V}, {{5, 0}, 2, V}, {{5, 3}, 2, V}, {{1, 3}, 2, V},
};

} // namespace blocks_levels

inline constexpr std::array<std::span<const BlockLayout>, 3> BLOCKS_LEVELS{
    blocks_levels::LEVEL_1, blocks_levels::LEVEL_2, blocks_levels::LEVEL_3};

} // namespace veyla::puzzles
