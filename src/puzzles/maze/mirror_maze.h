#pragma once

#include <array>
#include <string>
#include <vector>

namespace veyla::puzzles {

/// The way the player faces in the maze.
struct Orientation {
    static constexpr int NORTH = 1;
    static constexpr int SOUTH = 2;
    static constexpr int EAST = 3;
    static constexpr int WEST = 4;

    /// 1 turns right, any other value left. An invalid direction stays as it is.
    void ChangeOrientation(int direction);
    /// Empty for an invalid direction.
    std::string GetOrientationName() const;
    /// An invalid direction has no opposite, and stays as it is.
    int GetBackOrientation() const;

    int currentOrientation = NORTH;
};

/// The four sides of a cell, each a side code of MirrorMaze.
struct TileData {
    TileData() = default;
    TileData(int north, int south, int east, int west)
        : eastWall(east), westWall(west), northWall(north), southWall(south) {}

    /// The north side for an invalid direction.
    int GetData(int orientation) const;

    int eastWall = 0;
    int westWall = 0;
    int northWall = 0;
    int southWall = 0;
};

/// What the player sees along one direction.
struct Result {
    bool isSalida = false;
    bool isEntrada = false;
    /// The cells she could walk before the next mirror, the entrance or the exit.
    int steps = 0;
};

/// Eight by eight cells walled with mirrors. The player starts in the north-west corner facing south, with the entrance
/// behind her, and leaves by the one side of the outer edge that is the exit.
class MirrorMaze {
public:
    // Side codes.
    static constexpr int ESPEJO = 0;
    static constexpr int MARCO = 1;
    static constexpr int ENTRADA = 100;
    static constexpr int SALIDA = 200;
    static constexpr int PROXIMITY1 = 300;
    static constexpr int PROXIMITY2 = 400;
    static constexpr int PROXIMITY3 = 500;
    static constexpr int PROXIMITY4 = 600;

    static constexpr int COLUMNS = 8;
    static constexpr int ROWS = 8;
    static constexpr int LABERINTHS = 4;

    /// What a step did.
    enum class Step { MOVED, REFUSED, EXIT };

    /// Whether a side with this code lets the player through.
    static bool AllowCross(int tileData);
    /// 1 to 4 for the proximity codes, 0 for the rest.
    static int ProximityHint(int tileData);
    /// The cell one step from another; the column and row may leave the grid.
    static void Neighbour(int orientation, int& column, int& row);

    /// An empty grid at the start, facing south.
    MirrorMaze();

    /// One of the four mazes; any other number leaves every side a mirror.
    void ChooseLaberinth(int laberinthNumber);
    bool IsEmpty() const { return data.empty(); }
    /// Whether the cell lies on the grid.
    bool Contains(int column, int row) const { return column >= 0 && column < columns && row >= 0 && row < rows; }

    /// Along a direction, from the player's cell to the next closed side or the grid's edge.
    Result GetResultFrom(int currOrient) const;
    Result GetVerticalResult(int currOrient) const;
    Result GetHorizontalResult(int currOrient) const;

    /// A step the way she faces: through an open side, or against the exit.
    Step TryAdvance();
    /// The code of the player's side the way she faces.
    int FacingSide() const;
    const TileData& Tile(int column, int row) const { return data.at(column).at(row); }

    /// The column, a comma and the row.
    std::string GetSituationText() const;

    /// By column, then row.
    std::vector<std::vector<TileData>> data;
    int columns = COLUMNS;
    int rows = ROWS;
    int currentColumn = 0;
    int currentRow = 0;
    Orientation orientation{Orientation::SOUTH};

private:
    /// Reads the sides facing `currOrient` from the player's cell, a column and row step at a time.
    Result Walk(int currOrient, int columnStep, int rowStep) const;
};

} // namespace veyla::puzzles
