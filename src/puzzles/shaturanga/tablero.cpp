/*
 * Holds the rules of the board apart from any drawing: the targets, the deal, moves, turns and the
 * checks. Two records describe where the pieces are, the cell in each piece's state and the index
 * in each cell of `data`, and every move has to change both. Drop and Rotate only change the
 * position or the rotation; CheckPieza must follow to update the border, the locks, the seal and
 * the win. Deal does all of this for a fresh board and keeps the results in `dealt`.
 */
#include "puzzles/shaturanga/tablero.h"

#include "engine/core/random.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace veyla::puzzles {

// clang-format off
const std::array<Position, Tablero09::TOTAL_PIEZAS_TO_WIN> Tablero09::GOOD_POSITIONS{{
    // LEFT: four pawns, ship, horse, king, elephant.
    {1, 0, 270}, {1, 1, 270}, {1, 2, 270}, {1, 3, 270}, {0, 0, 270}, {0, 1, 270}, {0, 3, 270}, {0, 2, 270},
    // UP
    {7, 1, 0}, {6, 1, 0}, {5, 1, 0}, {4, 1, 0}, {7, 0, 0}, {6, 0, 0}, {4, 0, 0}, {5, 0, 0},
    // RIGHT
    {6, 4, 90}, {6, 5, 90}, {6, 6, 90}, {6, 7, 90}, {7, 7, 90}, {7, 6, 90}, {7, 4, 90}, {7, 5, 90},
    // DOWN
    {0, 6, 180}, {1, 6, 180}, {2, 6, 180}, {3, 6, 180}, {0, 7, 180}, {1, 7, 180}, {3, 7, 180}, {2, 7, 180},
}};
// clang-format on

const std::array<PeonInformation, 4> Tablero09::PEON_SEGMENTS{{
    {.isCols = true, .fromI = 1, .fromJ = 0, .toI = 1, .toJ = 3},
    {.isCols = false, .fromI = 4, .fromJ = 1, .toI = 7, .toJ = 1},
    {.isCols = true, .fromI = 6, .fromJ = 4, .toI = 6, .toJ = 7},
    {.isCols = false, .fromI = 0, .fromJ = 6, .toI = 3, .toJ = 6},
}};

// Compared as text with what Key returns, so these have to keep its format, column first.
const std::array<std::string, 4> Tablero09::BLOCKED_POSITIONS{"3_3", "3_4", "4_3", "4_4"};

// The index stands in the first field.
const std::array<Position, 5> Tablero09::STARTS_LOCKED{
    {{4, 0, 270}, {14, 0, 0}, {21, 0, 90}, {18, 0, 90}, {31, 0, 180}}};

namespace {

/// The first index of each army, by emblem.
int FirstOfArmy(SymbolType09 symbol) {
    // These starts must agree with the blocks of eight in GOOD_POSITIONS.
    switch (symbol) {
    case SymbolType09::LEFT:
        return 0;
    case SymbolType09::UP:
        return 8;
    case SymbolType09::RIGHT:
        return 16;
    case SymbolType09::DOWN:
        return 24;
    }
    return 0;
}

} // namespace

PiezaType09 Tablero09::TypeOf(int index) {
    // King comes before elephant here, and GOOD_POSITIONS follows the same order. Index 14 gives
    // 14 % 8 = 6, a king.
    constexpr std::array<PiezaType09, PIEZAS_POR_QUADRANTE> KINDS{
        PiezaType09::PAWN, PiezaType09::PAWN,  PiezaType09::PAWN, PiezaType09::PAWN,
        PiezaType09::SHIP, PiezaType09::HORSE, PiezaType09::KING, PiezaType09::ELEPHANT};
    return KINDS.at(index % PIEZAS_POR_QUADRANTE);
}

std::optional<SymbolType09> Tablero09::SymbolOf(int rotation) {
    switch (rotation) {
    case 0:
        return SymbolType09::UP;
    case 90:
        return SymbolType09::RIGHT;
    case 180:
        return SymbolType09::DOWN;
    case 270:
        return SymbolType09::LEFT;
    default:
        return std::nullopt;
    }
}

std::array<int, Tablero09::PIEZAS_POR_QUADRANTE> Tablero09::ArmyOf(SymbolType09 symbol) {
    std::array<int, PIEZAS_POR_QUADRANTE> army{};
    for (int n = 0; n < PIEZAS_POR_QUADRANTE; ++n)
        army.at(n) = FirstOfArmy(symbol) + n;
    return army;
}

std::string Tablero09::Key(int i, int j) {
    return fmt::format("{}_{}", i, j);
}

bool Tablero09::IsBlocked(int i, int j) {
    return std::ranges::count(BLOCKED_POSITIONS, Key(i, j)) > 0;
}

// Cell (0, 0) has its centre at (15, -5), and cell (1, 2) at (45, -65).
Vec2 Tablero09::CellCentre(int i, int j) {
    constexpr float STEP = SIZE + OFFSET;
    constexpr float HALF = SIZE / 2.0f;
    return {static_cast<float>(i) * STEP + HALF, 10 - (static_cast<float>(j) * STEP + HALF)};
}

std::array<int, 2> Tablero09::DropCell(Vec2 local) {
    constexpr float STEP = SIZE + OFFSET;
    // A point on a border counts to the cell on its left or above: x = 30 gives column 0, and x =
    // 0 gives -1, which Drop refuses. The point (45, -35) falls into (1, 1).
    return {static_cast<int>(std::ceil(local.x / STEP)) - 1, static_cast<int>(std::ceil(-local.y / STEP)) - 1};
}

int Tablero09::Turned(int rotation, DIRECTION direction) {
    const int turned = rotation + (direction == DIRECTION::CLOCKWISE ? 90 : -90);
    // The remainder of a negative number is negative in C++, so 360 is added first: 0 turned
    // counter-clockwise is -90 and becomes 270, and 270 turned clockwise becomes 0.
    return ((turned % 360) + 360) % 360;
}

Position Tablero09::SelectRandomPosition(std::vector<std::string>& taken) {
    Position position;
    std::string key;
    // The range leaves out its upper end. Of the 49 cells in reach four are blocked, so 45 remain
    // for 32 pieces and a free one can always be found.
    do {
        position.i = Random::Range(0, COLUMNS - 1);
        position.j = Random::Range(0, ROWS - 1);
        key = Key(position.i, position.j);
    } while (std::ranges::count(taken, key) > 0 || IsBlocked(position.i, position.j));
    position.rotation = SelectRandomRotation();
    taken.push_back(key);
    return position;
}

int Tablero09::SelectRandomRotation() {
    // Facing up comes twice as often as each other way.
    constexpr std::array<int, 5> ROTATIONS{0, 0, 90, 180, 270};
    return ROTATIONS.at(Random::Range(0, 5));
}

void Tablero09::Deal() {
    // Together with the new state given to each piece below, this drops all positions and locks of
    // an earlier deal.
    data = {};
    dealt.clear();
    std::vector<std::string> taken;
    for (int k = 0; k < TOTAL_PIEZAS_TO_WIN; ++k) {
        const Position start = SelectRandomPosition(taken);
        const Position& target = GOOD_POSITIONS.at(k);
        PiezaState& pieza = piezas.at(k);
        pieza = {.type = TypeOf(k),
                 .symbol = SymbolOf(target.rotation).value(),
                 .i = start.i,
                 .j = start.j,
                 .currentRotation = start.rotation,
                 .correctI = target.i,
                 .correctJ = target.j,
                 .correctRotation = target.rotation};
        if (pieza.type == PiezaType09::PAWN)
            pieza.peon = PEON_SEGMENTS.at(k / PIEZAS_POR_QUADRANTE);
        Slot(start.i, start.j) = k;
    }
    for (const Position& locked : STARTS_LOCKED)
        SetPiezaCorrect(locked.i, locked.rotation);
    for (int k = 0; k < TOTAL_PIEZAS_TO_WIN; ++k)
        if (const std::optional<Change> change = CheckPieza(k))
            dealt.push_back(*change);
}

void Tablero09::Place(int index, int i, int j) {
    piezas.at(index).i = i;
    piezas.at(index).j = j;
}

void Tablero09::SetPiezaCorrect(int index, int rotation) {
    // Used during the deal, once every piece has a cell, because it may swap two of them. It
    // reports no change for the piece itself; the last loop of Deal does that.
    PiezaState& pieza = piezas.at(index);
    pieza.isPiezaEnPosicionCorrecta = pieza.isPiezaLocked = true;
    pieza.border = PiezaBorder::CORRECT;
    const int fromI = pieza.i;
    const int fromJ = pieza.j;
    // If the target is empty, this is empty too, and storing it below clears the cell that the
    // piece leaves.
    const std::optional<int> other = At(pieza.correctI, pieza.correctJ);
    if (other != index) {
        // Whoever stood on its target takes its cell.
        Slot(fromI, fromJ) = other;
        Slot(pieza.correctI, pieza.correctJ) = index;
        Place(index, pieza.correctI, pieza.correctJ);
        if (other) {
            Place(*other, fromI, fromJ);
            // The piece pushed away may happen to land right, so it is checked at its new cell.
            if (const std::optional<Change> change = CheckPieza(*other))
                dealt.push_back(*change);
        }
    }
    pieza.correctRotation = pieza.currentRotation = rotation;
}

std::optional<int> Tablero09::At(int i, int j) const {
    return data.at(i).at(j);
}

bool Tablero09::IsZonePosition(int i, int j) const {
    return std::ranges::any_of(GOOD_POSITIONS, [&](const Position& target) { return target.i == i && target.j == j; });
}

bool Tablero09::Drop(int index, int i, int j) {
    // The bounds come first, since At throws for a cell off the board.
    if (i < 0 || i >= COLUMNS || j < 0 || j >= ROWS || IsBlocked(i, j) || At(i, j))
        return false;
    PiezaState& pieza = piezas.at(index);
    // The old cell is freed while the piece's state still holds it; Place then overwrites that
    // record.
    Slot(pieza.i, pieza.j).reset();
    Slot(i, j) = index;
    Place(index, i, j);
    return true;
}

bool Tablero09::Rotate(int index, DIRECTION direction) {
    PiezaState& pieza = piezas.at(index);
    if (pieza.isPiezaLocked)
        return false;
    pieza.currentRotation = Turned(pieza.currentRotation, direction);
    return true;
}

bool Tablero09::IsRight(const PiezaState& pieza) const {
    if (pieza.currentRotation != pieza.correctRotation)
        return false;
    // The four pawns of an army are interchangeable: pawn 0 is right on (1, 3), although its own
    // target is (1, 0).
    if (pieza.peon)
        return pieza.peon->Contains(pieza.i, pieza.j);
    return pieza.i == pieza.correctI && pieza.j == pieza.correctJ;
}

std::optional<Tablero09::Change> Tablero09::CheckPieza(int index) {
    PiezaState& pieza = piezas.at(index);
    if (!IsRight(pieza)) {
        pieza.isPiezaEnPosicionCorrecta = false;
        pieza.border = IsZonePosition(pieza.i, pieza.j) ? PiezaBorder::IN_ZONE : PiezaBorder::OUT;
        return std::nullopt;
    }
    pieza.isPiezaEnPosicionCorrecta = pieza.isPiezaLocked = true;
    pieza.border = PiezaBorder::CORRECT;
    // Filled only after the flags are set, because both checks below count this piece.
    Change change{.pieza = index};
    if (CheckQuadrant(pieza.symbol))
        change.sealed = pieza.symbol;
    change.won = CountRight() == TOTAL_PIEZAS_TO_WIN;
    return change;
}

bool Tablero09::CheckQuadrant(SymbolType09 symbol) {
    std::vector<int> standing;
    for (const int entry : ArmyOf(symbol)) {
        const Position& target = GOOD_POSITIONS.at(entry);
        const std::optional<int> there = At(target.i, target.j);
        // Looks at who stands on each target, not at the army's own indices, so pawns that have
        // changed places still count.
        if (there && piezas.at(*there).isPiezaEnPosicionCorrecta)
            standing.push_back(*there);
    }
    if (std::ssize(standing) != PIEZAS_POR_QUADRANTE)
        return false;
    // An army is sealed once; checking one of its pieces again changes nothing.
    const bool wasSealed = std::ranges::all_of(standing, [&](int k) { return piezas.at(k).isPiezaSuperLocked; });
    for (const int k : standing)
        piezas.at(k).isPiezaSuperLocked = true;
    return !wasSealed;
}

int Tablero09::CountRight() const {
    return static_cast<int>(std::ranges::count_if(piezas, &PiezaState::isPiezaEnPosicionCorrecta));
}

} // namespace veyla::puzzles
