/*
 * Keeps the maze as side codes and answers what lies ahead and whether a step goes through.
 * ChooseLaberinth decodes one of the text layouts into the grid; the player's cell and orientation
 * are separate state that it leaves alone. Walk looks along a line from that cell and TryAdvance
 * moves by one, both judging sides with AllowCross, so a side seen as open is one that can be
 * stepped through. Until a layout is chosen the grid is mirrors throughout, and steps are refused.
 */
#include "puzzles/maze/mirror_maze.h"

#include <fmt/format.h>

#include <string_view>

namespace veyla::puzzles {
namespace {

/// Each maze row by row from the north, each cell west to east as its north, south, east and west sides: 0 a mirror,
/// 1 a frame, 3 to 6 a frame with a hint, E the entrance and S the exit.
using Layout = std::array<std::array<std::string_view, MirrorMaze::COLUMNS>, MirrorMaze::ROWS>;

// A side between two cells is written twice, once in each, and a step or a look reads just the one
// in the cell being left. Both must be open for a passage to work both ways; a hint may face a
// plain 1, as between columns 1 and 2 of row 2 in the first maze ("0130", "0011"). In the fourth
// maze the starting cell opens east, so from facing south she must turn left before her first
// step.
constexpr std::array<Layout, MirrorMaze::LABERINTHS> LAYOUTS{{
    {{
        {"E100", "0110", "0011", "0011", "0101", "0110", "0011", "0101"},
        {"1100", "1010", "0011", "0101", "1010", "4001", "0110", "1001"},
        {"1100", "0130", "0011", "1001", "0010", "0101", "1010", "0101"},
        {"1010", "1101", "0010", "0011", "0111", "1101", "0000", "1100"},
        {"0000", "1130", "0011", "0011", "1001", "1510", "0011", "1001"},
        {"0110", "1001", "0000", "0000", "0000", "1010", "0011", "0101"},
        // The last two cells of the east column carry the way to the exit.
        {"1100", "0000", "0110", "0101", "0000", "0000", "0110", "1101"},
        {"1010", "0011", "1001", "1000", "0000", "0S10", "1011", "1001"},
    }},
    {{
        {"E100", "0110", "0011", "0101", "0000", "0110", "0011", "0001"},
        {"1010", "1001", "0100", "1010", "0101", "1010", "0011", "0101"},
        {"0100", "0110", "1013", "0011", "1001", "0110", "0101", "1100"},
        {"1100", "1010", "0111", "0401", "0110", "1001", "1010", "1101"},
        {"1010", "0011", "1001", "1100", "1010", "0101", "0110", "1006"},
        {"0100", "0110", "0011", "1011", "0501", "1100", "1010", "0101"},
        {"1110", "1011", "0011", "0001", "1010", "1001", "0110", "10S1"},
        {"1010", "0001", "0000", "0000", "0000", "0000", "1010", "0001"},
    }},
    {{
        {"E100", "0110", "0011", "0011", "0101", "0010", "0111", "0001"},
        {"1100", "1100", "0110", "0101", "1010", "0111", "1001", "0000"},
        {"1010", "1101", "1100", "1010", "0011", "1003", "0000", "0000"},
        {"0110", "1003", "1040", "0011", "0011", "0011", "0101", "0100"},
        {"1010", "0011", "0011", "0401", "0110", "0111", "1005", "1100"},
        {"0110", "0101", "0000", "1110", "5001", "1100", "0000", "1100"},
        {"1100", "1010", "0011", "1001", "0100", "1060", "0101", "1100"},
        {"1010", "0011", "0011", "0001", "1010", "0011", "1S11", "1001"},
    }},
    {{
        {"E010", "0101", "0010", "0111", "0011", "0101", "0000", "0000"},
        {"0100", "1010", "0101", "1100", "0010", "1151", "0101", "0000"},
        {"1100", "0110", "1001", "1010", "0111", "1001", "1110", "0001"},
        {"1110", "1001", "0110", "0011", "1101", "0010", "1011", "0101"},
        {"1030", "0111", "4001", "0100", "1050", "0101", "0000", "1100"},
        {"0110", "1101", "0110", "1011", "0101", "1100", "0110", "1001"},
        {"1100", "1000", "1010", "0101", "1110", "1001", "1060", "0101"},
        {"1010", "0001", "0000", "1000", "1060", "0011", "0S11", "1001"},
    }},
}};

// A hint's digit becomes its proximity code: '4' gives 400, which is PROXIMITY2. The digits 0 and
// 1 keep their own value, ESPEJO and MARCO.
int SideCode(char letter) {
    switch (letter) {
    case 'E':
        return MirrorMaze::ENTRADA;
    case 'S':
        return MirrorMaze::SALIDA;
    case '0':
    case '1':
        return letter - '0';
    default:
        // 3 to 6 are the hints, 300 to 600.
        return (letter - '0') * 100;
    }
}

} // namespace

// Adding 1 would not turn her, because the constants do not run clockwise: EAST is 3, and SOUTH,
// the next to the right, is 2.
void Orientation::ChangeOrientation(int direction) {
    const bool right = direction == 1;
    switch (currentOrientation) {
    case NORTH:
        currentOrientation = right ? EAST : WEST;
        break;
    case EAST:
        currentOrientation = right ? SOUTH : NORTH;
        break;
    case SOUTH:
        currentOrientation = right ? WEST : EAST;
        break;
    case WEST:
        currentOrientation = right ? NORTH : SOUTH;
        break;
    default:
        break;
    }
}

std::string Orientation::GetOrientationName() const {
    switch (currentOrientation) {
    case NORTH:
        return "NORTH";
    case SOUTH:
        return "SOUTH";
    case EAST:
        return "EAST";
    case WEST:
        return "WEST";
    default:
        return "";
    }
}

int Orientation::GetBackOrientation() const {
    switch (currentOrientation) {
    case NORTH:
        return SOUTH;
    case SOUTH:
        return NORTH;
    case EAST:
        return WEST;
    case WEST:
        return EAST;
    default:
        return currentOrientation;
    }
}

int TileData::GetData(int orientation) const {
    switch (orientation) {
    case Orientation::SOUTH:
        return southWall;
    case Orientation::EAST:
        return eastWall;
    case Orientation::WEST:
        return westWall;
    default:
        return northWall;
    }
}

// The exit does not count as crossable, so TryAdvance has to test for it first. The entrance is
// closed as well, which keeps her from walking back out.
bool MirrorMaze::AllowCross(int tileData) {
    return tileData == MARCO || ProximityHint(tileData) > 0;
}

int MirrorMaze::ProximityHint(int tileData) {
    switch (tileData) {
    case PROXIMITY1:
        return 1;
    case PROXIMITY2:
        return 2;
    case PROXIMITY3:
        return 3;
    case PROXIMITY4:
        return 4;
    default:
        return 0;
    }
}

// Rows count from the north, so north lowers the row: from column 3, row 3 it leads to row 2.
void MirrorMaze::Neighbour(int orientation, int& column, int& row) {
    switch (orientation) {
    case Orientation::NORTH:
        --row;
        break;
    case Orientation::SOUTH:
        ++row;
        break;
    case Orientation::EAST:
        ++column;
        break;
    case Orientation::WEST:
        --column;
        break;
    default:
        break;
    }
}

MirrorMaze::MirrorMaze() : data(COLUMNS, std::vector<TileData>(ROWS)) {}

void MirrorMaze::ChooseLaberinth(int laberinthNumber) {
    // Starts from mirrors again, so nothing of an earlier maze remains, even when the number is
    // out of range.
    data.assign(columns, std::vector<TileData>(rows));
    if (laberinthNumber < 0 || laberinthNumber >= LABERINTHS)
        return;
    const Layout& layout = LAYOUTS.at(laberinthNumber);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::string_view cell = layout.at(row).at(column);
            // The layout is indexed by row first, the grid by column first. The letters follow the
            // constructor's order of north, south, east, west: "4001" becomes 400, 0, 0, 1.
            data.at(column).at(row) =
                TileData(SideCode(cell[0]), SideCode(cell[1]), SideCode(cell[2]), SideCode(cell[3]));
        }
    }
}

Result MirrorMaze::GetResultFrom(int currOrient) const {
    switch (currOrient) {
    case Orientation::NORTH:
    case Orientation::SOUTH:
        return GetVerticalResult(currOrient);
    case Orientation::EAST:
    case Orientation::WEST:
        return GetHorizontalResult(currOrient);
    default:
        return {};
    }
}

Result MirrorMaze::GetVerticalResult(int currOrient) const {
    // Any value but NORTH steps south, yet Walk reads the side named by currOrient, so callers
    // should pass NORTH or SOUTH.
    return Walk(currOrient, 0, currOrient == Orientation::NORTH ? -1 : 1);
}

Result MirrorMaze::GetHorizontalResult(int currOrient) const {
    return Walk(currOrient, currOrient == Orientation::WEST ? -1 : 1, 0);
}

Result MirrorMaze::Walk(int currOrient, int columnStep, int rowStep) const {
    Result result;
    // In the first maze, from 0,0 facing south, the south sides of rows 0, 1 and 2 are open and
    // that of row 3 is a mirror, so steps ends at 3. The IsEmpty test keeps Tile from throwing on
    // a grid without cells.
    for (int column = currentColumn, row = currentRow; Contains(column, row) && !IsEmpty();
         column += columnStep, row += rowStep) {
        const int side = Tile(column, row).GetData(currOrient);
        if (AllowCross(side)) {
            ++result.steps;
        } else if (side == ESPEJO) {
            // Both flags stay false, which is how a plain mirror is told from the entrance and the
            // exit.
            break;
        } else if (side == ENTRADA) {
            result.isEntrada = true;
            break;
        } else if (side == SALIDA) {
            result.isSalida = true;
            break;
        }
    }
    return result;
}

int MirrorMaze::FacingSide() const {
    return IsEmpty() ? ESPEJO : Tile(currentColumn, currentRow).GetData(orientation.currentOrientation);
}

MirrorMaze::Step MirrorMaze::TryAdvance() {
    const int side = FacingSide();
    // Reported without moving her, so trying again gives EXIT again.
    if (side == SALIDA)
        return Step::EXIT;
    if (!AllowCross(side))
        return Step::REFUSED;
    // Worked out on copies, so a refusal leaves her where she was.
    int column = currentColumn;
    int row = currentRow;
    Neighbour(orientation.currentOrientation, column, row);
    // No outer side but the exit is open, so this guards only against a maze that breaks that rule.
    if (!Contains(column, row))
        return Step::REFUSED;
    currentColumn = column;
    currentRow = row;
    return Step::MOVED;
}

std::string MirrorMaze::GetSituationText() const {
    return fmt::format("{},{}", currentColumn, currentRow);
}

} // namespace veyla::puzzles
