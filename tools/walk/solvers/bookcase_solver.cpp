#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "puzzles/bookcase/controller_puzzle_2.h"
#include "walk/solvers/solvers.h"
#include "walk/walker.h"

#include <algorithm>

namespace veyla::walk {
namespace {

using puzzles::ControllerPuzzle2;
using puzzles::Puzzle2::Book;
using puzzles::Puzzle2::Bookcase;

constexpr double DRAG_SECONDS = 0.3;
constexpr double CARRY_SECONDS = 20;
constexpr int MOST_FOCUS_PUSHES = 400;
/// In world units: a book's middle is let go this near to where it is meant to go.
constexpr float NEAR_ENOUGH = 1;
/// Between two books' middles, so that the one let go sorts after the first.
constexpr float NUDGE = 3;

/// A book, and where its middle is to be let go.
struct Move {
    std::string book;
    Vec2 target;
};

const ControllerPuzzle2& Puzzle() {
    return *ControllerPuzzle2::instance;
}

const Book& BookNamed(const std::string& name) {
    return *std::ranges::find(Puzzle().Books(), name, &Book::name);
}

int ShelfOf(const std::string& name) {
    const auto& shelves = Puzzle().Bookcases();
    for (std::size_t i = 0; i < shelves.size(); ++i)
        if (std::ranges::count(shelves[i].my_books, name, &Book::name) > 0)
            return static_cast<int>(i);
    return -1;
}

int HomeOf(const std::string& name) {
    const auto& lists = Puzzle().VictoryPositions();
    for (std::size_t i = 0; i < lists.size(); ++i)
        if (std::ranges::count(lists[i], name) > 0)
            return static_cast<int>(i);
    return -1;
}

/// Inside the free end of a shelf, which is where a book that does not belong there is put.
Vec2 FreeEnd(const Bookcase& shelf) {
    const float inset = (shelf.x1y1.x - shelf.x0y0.x) * 0.1f;
    return {shelf.sense ? shelf.x0y0.x + inset : shelf.x1y1.x - inset, shelf.center.y};
}

/// Just after the nearest of its shelf-mates that comes before it, or before all of them.
Vec2 Slot(const Bookcase& shelf, const std::string& name, const std::vector<std::string>& order) {
    const auto rank = [&](const std::string& other) { return std::ranges::find(order, other) - order.begin(); };
    const Book* before = nullptr;
    const Book* first = nullptr;
    for (const Book& listed : shelf.my_books) {
        if (listed.name == name)
            continue;
        if (!first)
            first = &listed;
        if (rank(listed.name) < rank(name) && (!before || rank(listed.name) > rank(before->name)))
            before = &listed;
    }
    if (before)
        return {before->Center().x + NUDGE, shelf.center.y};
    if (first)
        return {first->Center().x - NUDGE, shelf.center.y};
    return shelf.center;
}

/// Somewhere other than shelf `not` that has room: its own shelf if open, another open one, else a closed one.
std::optional<Vec2> Parking(const Book& book, int notShelf) {
    const auto& shelves = Puzzle().Bookcases();
    const int home = HomeOf(book.name);
    const auto fits = [&](int i) { return i != notShelf && shelves[i].space >= book.width; };
    if (home >= 0 && !Puzzle().IsClosed(home) && fits(home))
        return FreeEnd(shelves[home]);
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < static_cast<int>(shelves.size()); ++i)
            if (fits(i) && Puzzle().IsClosed(i) == (pass == 1))
                return FreeEnd(shelves[i]);
    return std::nullopt;
}

std::optional<Move> NextMove() {
    const auto& shelves = Puzzle().Bookcases();
    for (int i = 0; i < static_cast<int>(shelves.size()); ++i) {
        if (Puzzle().IsClosed(i))
            continue;
        const Bookcase& shelf = shelves[i];
        const std::vector<std::string>& order = Puzzle().VictoryPositions().at(i);
        for (const Book& listed : shelf.my_books)
            if (std::ranges::count(order, listed.name) == 0)
                if (const std::optional<Vec2> parking = Parking(listed, i))
                    return Move{listed.name, *parking};
        for (const std::string& name : order)
            if (ShelfOf(name) != i)
                return Move{name, Slot(shelf, name, order)};
        for (std::size_t k = 0; k < order.size(); ++k)
            if (shelf.my_books.at(k).name != order[k])
                return Move{order[k], Slot(shelf, order[k], order)};
    }
    return std::nullopt;
}

Vec2 OnScreen(Vec2 world) {
    return Camera::WorldToScreen(world);
}

void CarryByMouse(Walker& walker, const Move& move) {
    walker.Press(OnScreen(BookNamed(move.book).Bounds().Centre()));
    walker.Move(OnScreen(move.target), DRAG_SECONDS);
    walker.Release();
}

bool IsFocused(const std::string& name) {
    return Puzzle().Focused() && Puzzle().Focused()->name == name;
}

void FocusOn(Walker& walker, const std::string& name) {
    FocusByRightStick(
        walker, [&] { return IsFocused(name); },
        [&]() -> FocusState {
            const std::optional<Book>& focused = Puzzle().Focused();
            if (!focused)
                return {"", {1, 0}};
            Vec2 towards = BookNamed(name).Center() - focused->Center();
            // Along a shelf the search never misses, so the rows come first.
            const Bookcase& shelf = Puzzle().Bookcases().at(0);
            if (std::abs(towards.y) < (shelf.x1y1.y - shelf.x0y0.y) / 2)
                towards.y = 0;
            return {focused->name, towards};
        },
        MOST_FOCUS_PUSHES, name);
}

void CarryByGamepad(Walker& walker, const Move& move) {
    FocusOn(walker, move.book);
    walker.SetControl(ControlType::Action1, 1);
    walker.Frame();
    const auto distance = [&] { return move.target - BookNamed(move.book).Center(); };
    walker.Require(
        [&] {
            const Vec2 way = distance();
            const float length = glm::length(way);
            if (length < NEAR_ENOUGH)
                return true;
            // Full speed while far, and gently at the end, but never inside the dead zone.
            const float push = std::clamp(length / 200, 0.35f, 1.0f);
            walker.SetStick(Stick::LEFT, way / length * push);
            return false;
        },
        CARRY_SECONDS, "the book has not been carried to its place");
    walker.SetStick(Stick::LEFT, {0, 0});
    walker.SetControl(ControlType::Action1, 0);
    walker.Frame();
}

} // namespace

bool MoveBookcase(Walker& walker, bool byGamepad) {
    if (!ControllerPuzzle2::instance || Puzzle().Held())
        return false;
    const std::optional<Move> move = NextMove();
    if (!move)
        return false;
    (byGamepad ? CarryByGamepad : CarryByMouse)(walker, *move);
    return true;
}

} // namespace veyla::walk
