/*
 * Keeps the symbols on a level's overlapping circles and tells when they are solved. Each level
 * joins an overlap table to a win table, and the board adds the current symbols and the parts
 * hidden during a turn. A turn has three steps whose order matters: Press notes the overlaps and
 * hides the neighbours' parts, Shift moves the circle's own symbols, and Update copies the result
 * to the neighbours. CheckForWin compares the symbols with the win table.
 */
#include "puzzles/circles/circles_rules.h"

#include <algorithm>
#include <stdexcept>

namespace veyla::puzzles {
namespace {

// Every shared place has two rows, one from each side, such as {0, 3, 1, 1} and {1, 1, 0, 3}.
// Without one of them, a turn of that circle would not reach its neighbour.
struct Overlap {
    int circle;
    int ownPart;
    int circleName;
    int circlePart;
};

// Each circle's entries stand in the order in which it meets them.
constexpr Overlap LEVEL_1_OVERLAPS[] = {
    {0, 3, 1, 1},
    {0, 2, 2, 0},
    {1, 1, 0, 3},
    {2, 0, 0, 2},
};

constexpr Overlap LEVEL_2_OVERLAPS[] = {
    {0, 3, 1, 1}, {0, 2, 2, 0}, {1, 1, 0, 3}, {1, 2, 3, 0}, {1, 3, 4, 1}, {2, 0, 0, 2},
    {2, 3, 3, 1}, {2, 2, 5, 0}, {3, 0, 1, 2}, {3, 1, 2, 3}, {4, 1, 1, 3}, {5, 0, 2, 2},
};

constexpr Overlap LEVEL_3_OVERLAPS[] = {
    {0, 3, 1, 1}, {0, 2, 2, 0}, {1, 1, 0, 3}, {1, 2, 3, 0}, {1, 3, 4, 1}, {2, 0, 0, 2}, {2, 3, 3, 1},
    {2, 2, 5, 0}, {3, 0, 1, 2}, {3, 1, 2, 3}, {3, 2, 6, 0}, {3, 3, 7, 1}, {4, 1, 1, 3}, {4, 2, 7, 0},
    {5, 0, 2, 2}, {5, 3, 6, 1}, {6, 0, 3, 2}, {6, 1, 5, 3}, {7, 0, 4, 2}, {7, 1, 3, 3},
};

constexpr const char* P1 = "pieza1";
constexpr const char* P2 = "pieza2";
constexpr const char* P3 = "pieza3";
constexpr const char* P5 = "pieza5";
constexpr std::string_view FILL = PIEZA4_ALTERNATE;

CirclesLevel Build(std::span<const Overlap> overlaps, int circles,
                   std::initializer_list<std::array<std::string_view, 4>> wins) {
    CirclesLevel level;
    for (int id = 0; id < circles; ++id)
        level.circleCollisions.push_back({.id = id});
    // A row holds ownPart second, but AddCollision takes it last.
    for (const Overlap& overlap : overlaps)
        level.circleCollisions.at(overlap.circle).AddCollision(overlap.circleName, overlap.circlePart, overlap.ownPart);
    // Win rows carry no id: their order gives it, starting from circle 0.
    int id = 0;
    for (const auto& win : wins) {
        level.winSituation.push_back(
            {id++, std::string(win[0]), std::string(win[1]), std::string(win[2]), std::string(win[3])});
    }
    return level;
}

} // namespace

void CircleP10::AddCollision(int circleName, int circlePart, int ownPart) {
    if (collissionsPoint >= MAX_COLLISIONS)
        throw std::length_error("a circle overlaps at most four others");
    collisions.at(collissionsPoint++) = {circleName, circlePart, ownPart};
}

// Parts count from 0 but the field names from 1, so part 2 reads pieza3Type.
const std::string& CircleWinTypes::Type(int part) const {
    switch (part) {
    case 0:
        return pieza1Type;
    case 1:
        return pieza2Type;
    case 2:
        return pieza3Type;
    case 3:
        return pieza4Type;
    default:
        throw std::out_of_range("a circle has four parts");
    }
}

// Both circles of a shared place must ask for the same symbol, as Update makes the two equal. In
// level 3, part 2 of circle 1 and part 0 of circle 3 both want P5.
CirclesLevel CirclesLevelTables(int level) {
    switch (level) {
    case 1:
        return Build(LEVEL_1_OVERLAPS, 3, {{P1, P1, P1, P1}, {FILL, P1, FILL, FILL}, {P1, FILL, FILL, FILL}});
    case 2:
        return Build(LEVEL_2_OVERLAPS, 6,
                     {{FILL, FILL, FILL, FILL},
                      {FILL, FILL, FILL, P2},
                      {FILL, FILL, P3, FILL},
                      {FILL, FILL, FILL, FILL},
                      {P2, P2, P2, P2},
                      {P3, P3, P3, P3}});
    case 3:
        return Build(LEVEL_3_OVERLAPS, 8,
                     {{P3, P3, P3, P3},
                      {FILL, P3, P5, P1},
                      {P3, FILL, P2, P5},
                      {P5, P5, P5, P5},
                      {P1, P1, P1, P1},
                      {P2, P2, P2, P2},
                      {P5, P2, FILL, FILL},
                      {P1, P5, FILL, FILL}});
    default:
        throw std::out_of_range("the circles have three levels");
    }
}

void ShiftSymbols(CircleSymbols& symbols, int chunks) {
    if (chunks == 0)
        return;
    const CircleSymbols old = symbols;
    // Adding 4 after the first remainder keeps the index from being negative: for chunks 1, part 0
    // gives -1, then 3, and takes old part 3.
    for (int part = 0; part < TOTAL_CIRCLE_PARTS; ++part)
        symbols.at(part) = old.at(((part - chunks) % TOTAL_CIRCLE_PARTS + TOTAL_CIRCLE_PARTS) % TOTAL_CIRCLE_PARTS);
}

CirclesBoard::CirclesBoard(CirclesLevel level, std::vector<CircleSymbols> start)
    : level(std::move(level)), symbols(std::move(start)) {
    // The parameter has been moved from, hence this->level. The sizes are compared first because
    // Circles() counts the symbols.
    if (symbols.size() != this->level.circleCollisions.size())
        throw std::invalid_argument("one set of symbols is needed for each circle");
    for (const CircleP10& circle : this->level.circleCollisions) {
        for (const CollisionP10& collision : circle.Filled()) {
            if (collision.circleName < 0 || collision.circleName >= Circles() || collision.circlePart < 0 ||
                collision.circlePart >= TOTAL_CIRCLE_PARTS || collision.ownPart < 0 ||
                collision.ownPart >= TOTAL_CIRCLE_PARTS)
                throw std::invalid_argument("an overlap names a part that is not there");
        }
    }
    hidden.resize(symbols.size());
}

CirclesBoard CirclesBoard::Solved(CirclesLevel level) {
    std::vector<CircleSymbols> symbols(level.circleCollisions.size());
    for (const CircleWinTypes& win : level.winSituation)
        for (int part = 0; part < TOTAL_CIRCLE_PARTS; ++part)
            symbols.at(win.circleID).at(part) = win.Type(part);
    return {std::move(level), std::move(symbols)};
}

// The win table keeps its names, so a renamed filler no longer matches it until it is renamed
// back.
void CirclesBoard::Rename(std::string_view from, std::string_view to) {
    for (CircleSymbols& circle : symbols)
        std::ranges::replace(circle, std::string(from), std::string(to));
}

// Call Update before the next Press: the list of overlaps is replaced here, and parts hidden for
// the earlier circle would stay hidden.
void CirclesBoard::Press(int circle) {
    const auto found = std::ranges::find(level.circleCollisions, circle, &CircleP10::id);
    currentCollisions.clear();
    if (found != level.circleCollisions.end())
        currentCollisions.assign(found->Filled().begin(), found->Filled().end());
    currentCirclePressedID = circle;
    for (const CollisionP10& collision : currentCollisions)
        hidden.at(collision.circleName).at(collision.circlePart) = true;
}

void CirclesBoard::Update() {
    for (const CollisionP10& collision : currentCollisions) {
        symbols.at(collision.circleName).at(collision.circlePart) =
            symbols.at(currentCirclePressedID).at(collision.ownPart);
        hidden.at(collision.circleName).at(collision.circlePart) = false;
    }
}

// In level 1, if circle 0 shows P1, P1, FILL, P1, one chunk makes it P1, P1, P1, FILL. Part 1 of
// circle 1 then takes FILL, and part 0 of circle 2 takes P1.
void CirclesBoard::Turn(int circle, int chunks) {
    Press(circle);
    Shift(circle, chunks);
    Update();
}

CirclesBoard::Check CirclesBoard::CheckForWin() const {
    Check check;
    check.circleRight.assign(symbols.size(), std::nullopt);
    for (int circle = 0; circle < Circles(); ++circle) {
        const auto win = std::ranges::find(level.winSituation, circle, &CircleWinTypes::circleID);
        // A circle without a win row stays empty in the result and does not prevent a win.
        if (win == level.winSituation.end())
            continue;
        bool right = true;
        for (int part = 0; part < TOTAL_CIRCLE_PARTS; ++part)
            right = right && symbols.at(circle).at(part) == win->Type(part);
        check.circleRight.at(circle) = right;
        check.solved = check.solved && right;
    }
    return check;
}

} // namespace veyla::puzzles
