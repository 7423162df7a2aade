#pragma once

#include "engine/core/math.h"

#include <array>
#include <optional>
#include <vector>

namespace veyla::puzzles {

/// The axis that a block lies, and slides, along.
enum class BlockType { HORIZONTAL = 0, VERTICAL = 1 };

/// A cell of the box: column i from the left, row j from the top.
struct Position {
    int i = 0;
    int j = 0;
    bool operator==(const Position&) const = default;
};

struct Border {
    int x = 0;
    int y = 0;
};

/// The occupancy of one column: the id of the block on each row, or FREE.
struct rowData { // NOLINT(readability-identifier-naming)
    std::array<int, 6> rows{};
};

/// The occupancy of the box, column by column.
struct ArrayLayout {
    std::array<rowData, 6> columns{};
};

/// What the box knows of a block.
struct BlockShape {
    int id = 0;
    int numWidthBlocks = 1;
    int numHeightBlocks = 1;
    BlockType type = BlockType::HORIZONTAL;
    bool isKey = false;

    /// Along its own axis, in cells.
    int Length() const { return type == BlockType::HORIZONTAL ? numWidthBlocks : numHeightBlocks; }
};

/// How far a grabbed block may go, in the box's local units; it is fixed for the whole drag.
struct BlockRange {
    int leftRealBorder = 0;
    int rightRealBorder = 0;
    int topRealBorder = 0;
    int bottomRealBorder = 0;
};

/// One slide of the solution: the block and the cell that its top left reaches.
struct BlockMove {
    int id = 0;
    Position to;
};

/// The box of sliding blocks: which block covers each cell, where each block lies, and how far it can go.
///
/// A cell (c, r) has its top left corner at local (20c, -20r): x grows to the right, y is 0 at the top and negative
/// below. A block's position is that of its top left cell.
class BlocksGrid {
public:
    static constexpr int FREE = -1;
    static constexpr int blockSize = 20; // NOLINT(readability-identifier-naming)
    static constexpr int columns = 6;    // NOLINT(readability-identifier-naming)
    static constexpr int rows = 6;       // NOLINT(readability-identifier-naming)
    /// The column just right of the box, in the key's row.
    static constexpr Position winPosition{6, 2}; // NOLINT(readability-identifier-naming)
    static constexpr Border leftBorder{0, 0};    // NOLINT(readability-identifier-naming)
    // NOLINTNEXTLINE(readability-identifier-naming)
    static constexpr Border bottomBorder = {.x = columns * blockSize, .y = -rows * blockSize};

    /// What a release comes to.
    struct Release {
        /// Where the block slides to, in local units.
        Vec2 target{0, 0};
        Position cell;
        bool isWin = false;
    };

    /// Empties every cell and forgets the blocks.
    void Clear(int totalBlocks);
    /// Puts a block on the cell nearest to its local position and returns that cell's exact position.
    Vec2 Place(const BlockShape& block, Vec2 localPosition);
    /// From the nearest occupied cells, or the box's edges, on either side of the block.
    BlockRange RangeOf(const BlockShape& block) const;
    /// Keeps a position along the block's axis within the range, and the other axis where it was.
    static Vec2 Clamp(const BlockShape& block, const BlockRange& range, Vec2 from, Vec2 delta);
    /// Snaps a let-go block to its nearest cell along its axis and records it there. The key let go against the
    /// right edge of its row leaves the box instead.
    Release LetGo(const BlockShape& block, Vec2 localPosition);

    int At(int column, int row) const { return data.columns.at(column).rows.at(row); }
    const ArrayLayout& Data() const { return data; }
    const std::vector<Position>& Positions() const { return positions; }
    Position PositionOf(int id) const { return positions.at(id); }

    /// The local position of a cell's top left corner.
    static Vec2 CellPosition(Position cell) {
        return {static_cast<float>(blockSize * cell.i), static_cast<float>(-blockSize * cell.j)};
    }
    /// The nearest cell, halves going to the even one.
    static Position NearestCell(Vec2 localPosition);

private:
    void Mark(const BlockShape& block, Position cell, int value);
    bool IsInside(int column, int row) const { return column >= 0 && column < columns && row >= 0 && row < rows; }

    ArrayLayout data;
    std::vector<Position> positions;
};

/// The fewest slides, each of any length, that bring the key to the right edge of its row, where its release ends
/// the level; none if there is no way. Slides go along free cells only.
std::optional<std::vector<BlockMove>> SolveBlocks(const std::vector<BlockShape>& blocks,
                                                  const std::vector<Position>& positions);

} // namespace veyla::puzzles
