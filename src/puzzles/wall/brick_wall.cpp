/*
 * Holds the rules of the brick wall: which bricks form the figure, which cannot be pressed, which
 * are pushed in and when the puzzle is solved. The fixed tables list bricks by short name, so a
 * cell is turned into such text to be looked up. The constructor copies the figure into
 * allBricksArray and pushes in the given bricks; from then on ChangeBrickState flips single cells
 * and CheckWin compares the array with the figure. HintCount builds on the half-brick geometry in
 * Neighbours.
 */
#include "puzzles/wall/brick_wall.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

namespace veyla::puzzles {
namespace {

using Direction = InputController::Direction;

template <std::size_t N>
bool Holds(const std::array<std::string_view, N>& names, BrickCell cell) {
    return std::ranges::find(names, ShortName(cell)) != names.end();
}

// The whole text must be a number: "7a", an empty text and a value too big for int all give
// nullopt. A leading minus passes, and the range is not tested.
std::optional<int> ParseNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

// clang-format off
const std::array<std::string_view, 33> BrickWall::PATTERN_BRICKS = {
    "7_3", "6_4", "7_4", "6_5", "8_5", "5_6", "8_6", "5_7", "9_7", "4_8", "9_8", "4_9", "7_9", "10_9", "4_10",
    "9_10", "5_11", "9_11", "5_12", "8_12", "6_13", "8_13", "6_14", "7_14", "7_15",
    "2_4", "2_5", "3_5", "2_6", "11_12", "11_13", "12_13", "11_14",
};

// A figure brick listed here has to be GIVEN in SPECIAL_BRICKS as well: the player cannot push it
// in, so CheckWin would stay false. Nine are, which leaves 24 of the 33 to find.
const std::array<std::string_view, 59> BrickWall::BLOCKED_BRICKS = {
    "1_1", "2_1", "3_1", "1_2", "2_2", "3_2", "1_3", "2_3", "3_3", "4_3", "1_4", "1_5", "4_5", "7_5", "1_6", "3_6",
    "6_6", "1_7", "2_7", "3_7", "6_7", "5_8", "8_8", "5_9", "9_9", "13_9", "5_10", "8_10", "12_10", "8_11", "11_11",
    "13_11", "7_12", "10_12", "12_12", "7_13", "10_13", "13_13", "10_14", "12_14", "11_15", "12_15", "13_15", "11_16",
    "12_16", "11_17", "12_17", "13_17",
    "3_4", "12_11",
    "2_4", "2_5", "3_5", "2_6", "7_9", "11_12", "11_13", "12_13", "11_14",
};
// clang-format on

const std::array<SpecialBrick, 11> BrickWall::SPECIAL_BRICKS = {{
    {"3_4", SpecialBrick::Kind::CLUE, 1},
    {"12_11", SpecialBrick::Kind::CLUE, 0},
    {"2_5", SpecialBrick::Kind::GIVEN, 3},
    {"3_5", SpecialBrick::Kind::GIVEN, 3},
    {"11_13", SpecialBrick::Kind::GIVEN, 3},
    {"12_13", SpecialBrick::Kind::GIVEN, 3},
    {"2_4", SpecialBrick::Kind::GIVEN, 2},
    {"2_6", SpecialBrick::Kind::GIVEN, 2},
    {"11_12", SpecialBrick::Kind::GIVEN, 2},
    {"11_14", SpecialBrick::Kind::GIVEN, 2},
    {"7_9", SpecialBrick::Kind::GIVEN, 0},
}};

std::string ShortName(BrickCell cell) {
    return fmt::format("{}_{}", cell.column, cell.row);
}

// The first part is not compared with "Brick", and the cell may lie off the wall. "7_3" alone
// fails for want of a second "_".
std::optional<BrickCell> CellOfName(std::string_view objectName) {
    const std::size_t first = objectName.find('_');
    const std::size_t second = objectName.find('_', first == std::string_view::npos ? first : first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos ||
        objectName.find('_', second + 1) != std::string_view::npos)
        return std::nullopt;
    const std::optional<int> column = ParseNumber(objectName.substr(first + 1, second - first - 1));
    const std::optional<int> row = ParseNumber(objectName.substr(second + 1));
    if (!column || !row)
        return std::nullopt;
    return BrickCell{*column, *row};
}

BrickWall::BrickWall() {
    allBricksArray.resize(static_cast<std::size_t>(COLUMNS * ROWS));
    for (int column = 1; column <= COLUMNS; ++column) {
        for (int row = 1; row <= ROWS; ++row) {
            const BrickCell cell{column, row};
            allBricksArray[Index(cell)] = {.id = "Brick_" + ShortName(cell), .isPattern = IsPattern(cell)};
        }
    }
    // Has to follow the filling above, which would overwrite isPressed. ChangeBrickState toggles,
    // so a brick given twice would end up out again.
    for (const SpecialBrick& special : SPECIAL_BRICKS)
        if (special.kind == SpecialBrick::Kind::GIVEN)
            ChangeBrickState(CellOfName(fmt::format("Brick_{}", special.name)).value());
}

// Column by column, 17 places each: {7, 3} gives 6 * 17 + 2 = 104. The row has to be 1 to 17,
// since {1, 18} would give 17, the place of {2, 1}.
std::size_t BrickWall::Index(BrickCell cell) {
    return static_cast<std::size_t>((cell.column - 1) * ROWS + (cell.row - 1));
}

bool BrickWall::Exists(BrickCell cell) {
    const int columns = cell.row % 2 == 0 ? COLUMNS - 1 : COLUMNS;
    return cell.column >= 1 && cell.column <= columns && cell.row >= 1 && cell.row <= ROWS;
}

bool BrickWall::IsPattern(BrickCell cell) {
    return Holds(PATTERN_BRICKS, cell);
}

bool BrickWall::IsBlocked(BrickCell cell) {
    return Holds(BLOCKED_BRICKS, cell);
}

std::array<BrickCell, BrickWall::NEIGHBOURS> BrickWall::Neighbours(BrickCell cell) {
    const auto [c, r] = cell;
    // The even rows sit half a brick further right, so the rows above and below reach one column further right.
    const int shift = r % 2 == 0 ? 0 : -1;
    // For {8, 6} this gives 9_5, 9_6, 9_7, 8_7, 7_6 and 8_5. BricksController pairs the order with
    // NEIGHBOUR_DELAYS.
    return {{
        {c + 1 + shift, r - 1},
        {c + 1, r},
        {c + 1 + shift, r + 1},
        {c + shift, r + 1},
        {c - 1, r},
        {c + shift, r - 1},
    }};
}

// Neighbours off the wall match no name in the table and add nothing. For {8, 6} the figure has
// 9_7 and 8_5, so the count is 2.
int BrickWall::HintCount(BrickCell cell) {
    return static_cast<int>(std::ranges::count_if(Neighbours(cell), [](BrickCell next) { return IsPattern(next); }));
}

BrickCell BrickWall::GetNextPosition(BrickCell from, Direction direction) {
    // The given brick 7_9 and the blocked ones beside it are walked round.
    constexpr BrickCell ABOVE{7, 8};
    constexpr BrickCell MIDDLE{8, 9};
    constexpr BrickCell BELOW{7, 10};
    if (from == ABOVE && direction == Direction::Down)
        return MIDDLE;
    if (from == BELOW && direction == Direction::Up)
        return MIDDLE;
    if (from == MIDDLE && direction == Direction::Up)
        return ABOVE;
    if (from == MIDDLE && direction == Direction::Down)
        return BELOW;

    BrickCell to = from;
    switch (direction) {
    case Direction::Left:
        --to.column;
        break;
    case Direction::Right:
        ++to.column;
        break;
    case Direction::Up:
        --to.row;
        break;
    case Direction::Down:
        ++to.row;
        break;
    case Direction::None:
        break;
    }
    if (from == ABOVE || from == MIDDLE || from == BELOW)
        return to;
    // The width is that of the row being entered: a step down from {13, 3} gives {13, 4}, which
    // becomes {12, 4}.
    to.column = std::clamp(to.column, 1, to.row % 2 == 0 ? COLUMNS - 1 : COLUMNS);
    to.row = std::clamp(to.row, 1, ROWS);
    return to;
}

bool BrickWall::ChangeBrickState(BrickCell cell) {
    BrickState& state = allBricksArray.at(Index(cell));
    state.ToggleState();
    return state.isPressed;
}

// One wrong brick pushed in is enough to fail. The eight places without a brick, column 13 of the
// even rows, are outside the figure and start out, so they match.
bool BrickWall::CheckWin() const {
    return std::ranges::all_of(allBricksArray,
                               [](const BrickState& state) { return state.isPressed == state.isPattern; });
}

} // namespace veyla::puzzles
