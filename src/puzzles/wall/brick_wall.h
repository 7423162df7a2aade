#pragma once

#include "framework/input/input_controller.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veyla::puzzles {

/// A place on the wall: column and row, both from 1. Rows grow downwards, and the even ones sit half a brick to the
/// right of the odd ones, which are a brick longer.
struct BrickCell {
    int column = 0;
    int row = 0;

    bool operator==(const BrickCell&) const = default;
};

/// "7_3" for column 7, row 3.
std::string ShortName(BrickCell cell);
/// Parses an object name of three parts split at "_", as "Brick_7_3". Anything else is off the wall.
std::optional<BrickCell> CellOfName(std::string_view objectName);

/// What the set-up shows on a brick that the player cannot press.
struct SpecialBrick {
    enum class Kind { CLUE, GIVEN };

    std::string_view name;
    Kind kind;
    /// For a clue, the index of its special number; for a given brick, the number that it shows, 0 for none.
    int number;
};

/// The peacock wall: 213 bricks, among which a figure of 33 hides. The player pushes bricks in and out; a pushed-in
/// brick tells how many of its six neighbours belong to the figure.
class BrickWall {
public:
    static constexpr int COLUMNS = 13;
    static constexpr int ROWS = 17;
    static constexpr int BRICK_COUNT = 213;
    static constexpr int NEIGHBOURS = 6;

    /// The figure, in the order in which it flashes at the win.
    static const std::array<std::string_view, 33> PATTERN_BRICKS;
    /// Those that cannot be pressed: the plain blocked ones, the two clues and the nine given.
    static const std::array<std::string_view, 59> BLOCKED_BRICKS;
    static const std::array<SpecialBrick, 11> SPECIAL_BRICKS;

    /// The model cell of every place of the 13 by 17 rectangle, even those that have no brick.
    struct BrickState {
        std::string id;
        bool isPressed = false;
        bool isPattern = false;

        void ToggleState() { isPressed = !isPressed; }
    };

    /// The given bricks start pushed in.
    BrickWall();

    static bool Exists(BrickCell cell);
    static bool IsPattern(BrickCell cell);
    static bool IsBlocked(BrickCell cell);
    /// Clockwise from the upper right: upper right, right, lower right, lower left, left, upper left. Some may lie off
    /// the wall.
    static std::array<BrickCell, NEIGHBOURS> Neighbours(BrickCell cell);
    /// How many of its neighbours belong to the figure, whatever their state.
    static int HintCount(BrickCell cell);
    /// Where a step of the gamepad's focus lands, before the test for blocked bricks. `None` stays.
    static BrickCell GetNextPosition(BrickCell from, InputController::Direction direction);

    const BrickState& State(BrickCell cell) const { return allBricksArray.at(Index(cell)); }
    bool IsPressed(BrickCell cell) const { return State(cell).isPressed; }
    /// Flips the cell; true when it is now pushed in.
    bool ChangeBrickState(BrickCell cell);
    /// Exactly the figure is pushed in.
    bool CheckWin() const;

private:
    static std::size_t Index(BrickCell cell);

    std::vector<BrickState> allBricksArray;
};

} // namespace veyla::puzzles
