#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace veyla::puzzles {

/// Part `ownPart` of a circle lies on part `circlePart` of circle `circleName`.
struct CollisionP10 {
    int circleName = 0;
    int circlePart = 0;
    int ownPart = 0;

    bool operator==(const CollisionP10&) const = default;
};

/// The overlaps of one circle, filled from the front.
struct CircleP10 {
    static constexpr int MAX_COLLISIONS = 4;

    std::array<CollisionP10, MAX_COLLISIONS> collisions{};
    int id = 0;
    /// The next free slot.
    int collissionsPoint = 0;

    /// Throws std::length_error once the four slots are full.
    void AddCollision(int circleName, int circlePart, int ownPart);
    std::span<const CollisionP10> Filled() const {
        return {collisions.data(), static_cast<std::size_t>(collissionsPoint)};
    }
};

/// The symbols that parts 0 to 3 of a circle must show.
struct CircleWinTypes {
    int circleID = 0;
    std::string pieza1Type;
    std::string pieza2Type;
    std::string pieza3Type;
    std::string pieza4Type;

    const std::string& Type(int part) const;
};

enum class CircleInteractionType { ROTATE_LEFT = 0, ROTATE_RIGHT = 1, MIRROR = 2 };

/// How far one tap turns a circle: degrees counter-clockwise, and the places its symbols move on.
struct CircleTurn {
    int degreesToMove;
    int chunksToMove;
};

constexpr CircleTurn TurnOf(CircleInteractionType type) {
    return type == CircleInteractionType::ROTATE_LEFT ? CircleTurn{-90, -1} : CircleTurn{90, 1};
}

inline constexpr int TOTAL_CIRCLE_PARTS = 4;
/// The filler symbol, whatever art the story chose.
inline constexpr std::string_view PIEZA4_ALTERNATE = "pieza4_alternate";
/// The name the filler has in the scene until a level shows.
inline constexpr std::string_view PIEZA4 = "pieza4";

/// A symbol for each part of a circle.
using CircleSymbols = std::array<std::string, TOTAL_CIRCLE_PARTS>;

/// Which quarters of a level's circles overlap, and what every part must show to solve it.
struct CirclesLevel {
    std::vector<CircleP10> circleCollisions;
    std::vector<CircleWinTypes> winSituation;
};

inline constexpr int CIRCLES_LEVELS = 3;
/// Levels 1 to 3; throws std::out_of_range for others.
CirclesLevel CirclesLevelTables(int level);

/// Part i takes the old symbol of part (i - chunks) mod 4, for chunks from -3 to 3.
void ShiftSymbols(CircleSymbols& symbols, int chunks);

/// The symbols on a level's circles, and how a turn carries them over to the neighbours.
class CirclesBoard {
public:
    struct Check {
        /// By circle id: whether its own four parts are right; empty for a circle that the win table leaves out.
        std::vector<std::optional<bool>> circleRight;
        bool solved = true;
    };

    /// One set of symbols a circle, by id; overlapping parts should agree. Throws std::invalid_argument if the number
    /// of circles is not that of the overlap table, or an overlap names a circle or part that is not there.
    CirclesBoard(CirclesLevel level, std::vector<CircleSymbols> start);
    /// The board as the level's win table asks for it.
    static CirclesBoard Solved(CirclesLevel level);

    int Circles() const { return static_cast<int>(symbols.size()); }
    const CircleSymbols& Symbols(int circle) const { return symbols.at(circle); }
    const std::vector<CircleSymbols>& AllSymbols() const { return symbols; }
    /// Hidden while a neighbour's quarter turns over it.
    bool IsHidden(int circle, int part) const { return hidden.at(circle).at(part); }
    const std::vector<CollisionP10>& CurrentCollisions() const { return currentCollisions; }
    int CurrentCirclePressedID() const { return currentCirclePressedID; }

    void Rename(std::string_view from, std::string_view to);
    /// A turn starts: the neighbours' parts that lie under the circle are hidden.
    void Press(int circle);
    /// The circle's own symbols move on, without its neighbours'.
    void Shift(int circle, int chunks) { ShiftSymbols(symbols.at(circle), chunks); }
    /// The turn has ended: each hidden neighbour's part takes the symbol that the pressed circle now shows there, and
    /// shows again.
    void Update();
    /// Press, Shift and Update, as a whole tap.
    void Turn(int circle, int chunks);
    Check CheckForWin() const;

private:
    CirclesLevel level;
    std::vector<CircleSymbols> symbols;
    std::vector<std::array<bool, TOTAL_CIRCLE_PARTS>> hidden;
    std::vector<CollisionP10> currentCollisions;
    int currentCirclePressedID = -1;
};

} // namespace veyla::puzzles
