/*
 * Keeps the occupancy of the box while blocks are dragged, and searches for the shortest way to
 * bring the key out. Two records must agree: the cell table, which holds block ids, and the
 * positions, indexed by those same ids; Place and LetGo write both. Clear comes first with the
 * number of blocks, then Place for each block; a drag then takes its limits from RangeOf, is held
 * to them by Clamp and ends in LetGo. SolveBlocks builds its own tables from the shapes and
 * positions it is given, so it leaves a grid in play untouched.
 */
#include "puzzles/blocks/blocks_grid.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <queue>

namespace veyla::puzzles {
namespace {

/// To the nearest whole number, halves to the even one.
int Nearest(float value) {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

// The row is negated after rounding, because y falls going down: (47, -50) divides to 2.35 and
// -2.5, which gives column 2, row 2. The result is not limited to the box.
Position BlocksGrid::NearestCell(Vec2 localPosition) {
    return {Nearest(localPosition.x / blockSize), -Nearest(localPosition.y / blockSize)};
}

// A negative count is taken as zero, since the cast would turn it into a huge size. Until its
// Place, a block's entry reads as cell (0, 0).
void BlocksGrid::Clear(int totalBlocks) {
    for (rowData& column : data.columns)
        column.rows.fill(FREE);
    positions.assign(static_cast<std::size_t>(std::max(totalBlocks, 0)), Position{});
}

void BlocksGrid::Mark(const BlockShape& block, Position cell, int value) {
    for (int k = 0; k < block.Length(); ++k) {
        const int column = block.type == BlockType::HORIZONTAL ? cell.i + k : cell.i;
        const int row = block.type == BlockType::VERTICAL ? cell.j + k : cell.j;
        // The key's last release takes it past the edge, where there is no cell to mark.
        if (IsInside(column, row))
            data.columns.at(column).rows.at(row) = value;
    }
}

// The id must be below the count given to Clear, otherwise at() throws.
Vec2 BlocksGrid::Place(const BlockShape& block, Vec2 localPosition) {
    const Position cell = NearestCell(localPosition);
    positions.at(block.id) = cell;
    Mark(block, cell, block.id);
    return CellPosition(cell);
}

// The borders limit the block's top left corner, not its far end, so the right and bottom ones
// leave room for its own length. Only the two borders on its axis are set. Each scan starts just
// outside the block, so its own cells never stop it.
BlockRange BlocksGrid::RangeOf(const BlockShape& block) const {
    const Position at = positions.at(block.id);
    const int c = at.i;
    const int r = at.j;
    const int w = block.numWidthBlocks;
    const int h = block.numHeightBlocks;
    BlockRange range;
    if (block.type == BlockType::HORIZONTAL) {
        range.leftRealBorder = leftBorder.x;
        range.rightRealBorder = bottomBorder.x - blockSize * w;
        for (int k = c - 1; k >= 0; --k) {
            if (At(k, r) != FREE) {
                range.leftRealBorder = blockSize * (k + 1);
                break;
            }
        }
        // n counts the free cells passed. In the first level the key lies on columns 0 and 1 of
        // row 2 and the next block is at column 4: n stops at 2, and the key's left edge may reach
        // x = 40.
        for (int n = 0; c + w + n < columns; ++n) {
            if (At(c + w + n, r) != FREE) {
                range.rightRealBorder = blockSize * (c + n);
                break;
            }
        }
    } else {
        range.topRealBorder = leftBorder.y;
        range.bottomRealBorder = bottomBorder.y + blockSize * h;
        for (int k = r - 1; k >= 0; --k) {
            if (At(c, k) != FREE) {
                range.topRealBorder = -blockSize * (k + 1);
                break;
            }
        }
        // A block two cells high at row 2, with row 4 taken below it, stops at n = 0: its bottom
        // border is -40, where it already lies.
        for (int n = 0; r + h + n < rows; ++n) {
            if (At(c, r + h + n) != FREE) {
                range.bottomRealBorder = -blockSize * (r + n);
                break;
            }
        }
    }
    return range;
}

Vec2 BlocksGrid::Clamp(const BlockShape& block, const BlockRange& range, Vec2 from, Vec2 delta) {
    if (block.type == BlockType::HORIZONTAL)
        return {std::clamp(from.x + delta.x, static_cast<float>(range.leftRealBorder),
                           static_cast<float>(range.rightRealBorder)),
                from.y};
    // Since y is negative below the top, the bottom border is the lower bound; std::clamp needs
    // its bounds in that order.
    return {from.x, std::clamp(from.y + delta.y, static_cast<float>(range.bottomRealBorder),
                               static_cast<float>(range.topRealBorder))};
}

BlocksGrid::Release BlocksGrid::LetGo(const BlockShape& block, Vec2 localPosition) {
    const Position snapped = NearestCell(localPosition);
    Position& entry = positions.at(block.id);
    // The old cells must be emptied while the entry still names them; the entry is a reference, so
    // the second Mark fills the new ones.
    Mark(block, entry, FREE);
    // A block keeps its place across its axis, whatever its position says.
    if (block.type == BlockType::VERTICAL)
        entry.j = snapped.j;
    else
        entry.i = snapped.i;
    Mark(block, entry, block.id);

    Release release{.target = CellPosition(entry), .cell = entry};
    // A key two cells wide wins at column 4 of row 2. Its entry stays at that column, while the
    // target moves on to x = 120, just outside the box.
    release.isWin = block.isKey && snapped.i == columns - block.numWidthBlocks && snapped.j == winPosition.j;
    if (release.isWin)
        release.target.x = static_cast<float>(blockSize * winPosition.i);
    return release;
}

// A breadth-first search over whole arrangements, so the first solved one taken from the queue
// needs the fewest slides. A start that is already solved gives an empty list; no key, or a
// differing number of positions, gives none.
std::optional<std::vector<BlockMove>> SolveBlocks(const std::vector<BlockShape>& blocks,
                                                  const std::vector<Position>& positions) {
    using State = std::vector<Position>;
    const auto key = std::ranges::find_if(blocks, &BlockShape::isKey);
    if (key == blocks.end() || positions.size() != blocks.size())
        return std::nullopt;
    // The table holds indices into blocks, not ids; only the recorded moves carry ids.
    const auto cells = [&](const State& state) {
        std::array<std::array<int, BlocksGrid::rows>, BlocksGrid::columns> grid{};
        for (auto& column : grid)
            column.fill(BlocksGrid::FREE);
        for (std::size_t b = 0; b < blocks.size(); ++b)
            for (int k = 0; k < blocks[b].Length(); ++k) {
                const bool across = blocks[b].type == BlockType::HORIZONTAL;
                const int c = state[b].i + (across ? k : 0);
                const int r = state[b].j + (across ? 0 : k);
                if (c >= 0 && c < BlocksGrid::columns && r >= 0 && r < BlocksGrid::rows)
                    grid[c][r] = static_cast<int>(b);
            }
        return grid;
    };
    const auto isSolved = [&](const State& state) {
        const auto k = static_cast<std::size_t>(key - blocks.begin());
        return state[k].i == BlocksGrid::columns - key->numWidthBlocks && state[k].j == BlocksGrid::winPosition.j;
    };
    const auto order = [](const State& a, const State& b) {
        return std::ranges::lexicographical_compare(
            a, b, [](Position p, Position q) { return std::pair(p.i, p.j) < std::pair(q.i, q.j); });
    };
    // This serves both as the set of arrangements seen and as the way back: each maps to the one
    // before it and the slide between them. The start maps to itself, and the walk back stops
    // there.
    std::map<State, std::pair<State, BlockMove>, decltype(order)> previous(order);
    std::queue<State> frontier;
    const State& start = positions;
    previous.emplace(start, std::pair(start, BlockMove{}));
    frontier.push(start);
    while (!frontier.empty()) {
        State state = frontier.front();
        frontier.pop();
        if (isSolved(state)) {
            std::vector<BlockMove> moves;
            while (state != start) {
                const auto& [before, move] = previous.at(state);
                moves.push_back(move);
                state = before;
            }
            std::ranges::reverse(moves);
            return moves;
        }
        const auto grid = cells(state);
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            const bool across = blocks[b].type == BlockType::HORIZONTAL;
            for (const int step : {-1, 1}) {
                // Each distance counts as one slide, so a block with three free cells ahead yields
                // three arrangements. Going outwards one cell at a time means that only the
                // leading cell needs a check, and the first obstacle ends the direction.
                for (int distance = 1;; ++distance) {
                    Position to = state[b];
                    (across ? to.i : to.j) += step * distance;
                    // The cell that the block's leading end comes onto.
                    const int lead = step < 0 ? 0 : blocks[b].Length() - 1;
                    const int c = to.i + (across ? lead : 0);
                    const int r = to.j + (across ? 0 : lead);
                    if (c < 0 || c >= BlocksGrid::columns || r < 0 || r >= BlocksGrid::rows ||
                        grid[c][r] != BlocksGrid::FREE)
                        break;
                    State next = state;
                    next[b] = to;
                    // emplace fails for an arrangement already seen, which keeps the earlier,
                    // shorter way to it and lets the search end.
                    if (previous.emplace(next, std::pair(state, BlockMove{blocks[b].id, to})).second)
                        frontier.push(std::move(next));
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace veyla::puzzles
