#pragma once

#include "engine/core/math.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace veyla::puzzles {

enum class PiezaType09 { PAWN, SHIP, HORSE, ELEPHANT, KING };

/// An army's emblem, which is also the way that the army faces.
enum class SymbolType09 { UP, DOWN, LEFT, RIGHT };

/// A turn of a quarter.
enum class DIRECTION { CLOCKWISE, COUNTER_CLOCKWISE };

/// What a piece's border says: it stands right, it stands on some piece's target cell, or it stands elsewhere.
enum class PiezaBorder { OUT, IN_ZONE, CORRECT };

/// A cell and a rotation in whole degrees: 0, 90, 180 or 270.
struct Position {
    int i = 0;
    int j = 0;
    int rotation = 0;
};

/// The cells on which the pawns of an army are right: part of a column, or else part of a row.
struct PeonInformation {
    bool isCols = false;
    int fromI = 0;
    int fromJ = 0;
    int toI = 0;
    int toJ = 0;

    bool Contains(int i, int j) const {
        return isCols ? i == fromI && j >= fromJ && j <= toJ : j == fromJ && i >= fromI && i <= toI;
    }
};

struct PiezaState {
    PiezaType09 type = PiezaType09::PAWN;
    SymbolType09 symbol = SymbolType09::UP;
    /// Where it stands.
    int i = 0;
    int j = 0;
    int currentRotation = 0;
    int correctI = 0;
    int correctJ = 0;
    int correctRotation = 0;
    /// Pawns only.
    std::optional<PeonInformation> peon;
    PiezaBorder border = PiezaBorder::OUT;
    /// It stands right; it is set together with `isPiezaLocked`, and neither is ever cleared.
    bool isPiezaEnPosicionCorrecta = false;
    bool isPiezaLocked = false;
    /// Its army is sealed.
    bool isPiezaSuperLocked = false;
};

/// The Shaturanga board: 32 pieces of four armies on 8 by 8 cells, dealt at random. Each piece is to stand on its own
/// cell, or a pawn anywhere on its army's segment, facing its army's way. A right piece locks; an army whose eight
/// pieces are right is sealed; when all 32 are right the board is solved.
///
/// Cells are (i, j): i the column from the left, j the row from the top. The four centre cells are blocked.
class Tablero09 {
public:
    static constexpr int COLUMNS = 8;
    static constexpr int ROWS = 8;
    static constexpr int SIZE = 30;
    static constexpr int OFFSET = 0;
    static constexpr int TOTAL_PIEZAS_TO_WIN = 32;
    static constexpr int PIEZAS_POR_QUADRANTE = 8;

    /// The target of each piece, by index: its army is index / 8, its kind follows from index % 8.
    static const std::array<Position, TOTAL_PIEZAS_TO_WIN> GOOD_POSITIONS;
    /// By army, in the order of the indices: LEFT, UP, RIGHT, DOWN.
    static const std::array<PeonInformation, 4> PEON_SEGMENTS;
    static const std::array<std::string, 4> BLOCKED_POSITIONS;
    /// The pieces that are dealt on their targets, in the order in which they are put there.
    static const std::array<Position, 5> STARTS_LOCKED;

    /// The effects of one piece becoming right.
    struct Change {
        int pieza = 0;
        /// The army that this sealed.
        std::optional<SymbolType09> sealed;
        /// It was the 32nd.
        bool won = false;
    };

    static PiezaType09 TypeOf(int index);
    /// 0 UP, 90 RIGHT, 180 DOWN, 270 LEFT.
    static std::optional<SymbolType09> SymbolOf(int rotation);
    /// The indices of an army's pieces.
    static std::array<int, PIEZAS_POR_QUADRANTE> ArmyOf(SymbolType09 symbol);
    /// "3_4".
    static std::string Key(int i, int j);
    static bool IsBlocked(int i, int j);
    /// The centre of a cell in the board's units: x to the right, y up from 10 above the top row.
    static Vec2 CellCentre(int i, int j);
    /// The cell that a piece whose centre is there falls into. It may lie off the board.
    static std::array<int, 2> DropCell(Vec2 local);
    /// A quarter turn, kept within 0 to 270.
    static int Turned(int rotation, DIRECTION direction);

    /// Deals every piece at random (by the game's generator), puts the five pieces on their targets and checks
    /// all. What the checks brought about is kept in `dealt`.
    void Deal();

    const PiezaState& Pieza(int index) const { return piezas.at(index); }
    /// The piece on a cell, if any.
    std::optional<int> At(int i, int j) const;
    bool IsZonePosition(int i, int j) const;

    /// Moves the piece if the cell is on the board, not blocked and free; its own cell counts as taken.
    bool Drop(int index, int i, int j);
    /// Turns it unless it is locked. False if it is.
    bool Rotate(int index, DIRECTION direction);
    /// Whether it stands right now; if so it locks, and its army and the board are checked. Otherwise its border
    /// tells whether it stands on a target cell.
    std::optional<Change> CheckPieza(int index);
    int CountRight() const;
    /// Only the right flag: the piece is not locked.
    void SetCorrect(int index) { piezas.at(index).isPiezaEnPosicionCorrecta = true; }

    /// What the deal's checks brought about, in order.
    std::vector<Change> dealt;

private:
    /// Random cells are drawn from the first seven columns and rows only.
    static Position SelectRandomPosition(std::vector<std::string>& taken);
    static int SelectRandomRotation();

    bool IsRight(const PiezaState& pieza) const;
    void SetPiezaCorrect(int index, int rotation);
    std::optional<int>& Slot(int i, int j) { return data.at(i).at(j); }
    bool CheckQuadrant(SymbolType09 symbol);
    void Place(int index, int i, int j);

    std::array<PiezaState, TOTAL_PIEZAS_TO_WIN> piezas{};
    /// [i][j].
    std::array<std::array<std::optional<int>, ROWS>, COLUMNS> data{};
};

} // namespace veyla::puzzles
