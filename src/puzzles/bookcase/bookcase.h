#pragma once

#include "engine/core/component.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace veyla {
class SpriteRenderer;
}

namespace veyla::puzzles::Puzzle2 {

inline constexpr int SHELF_COUNT = 4;

/// The shelf that the book at this index of the books' container belongs on: six, eight and seven books for the first
/// three shelves, and all the rest for the last.
int HomeShelf(int childIndex);

/// What the puzzle knows of one book. Two records with the same name are the same book.
struct Book {
    /// `scale` multiplies the width.
    Book(Object& object, float scale);

    /// Half its height above its position, which is the middle of its foot.
    Vec2 Center() const;
    Rect Bounds() const;
    SpriteRenderer& Sprite() const;

    /// Keeps where it was and how far it is from the finger, and draws it above the others.
    void TakeBook(Vec2 fingerPosition);
    void Clear();

    std::string name;
    Handle<Object> object;
    Vec2 local_pos0;
    Vec2 position_difference{0, 0};
    float width;
};

/// One shelf, which keeps its books packed against one of its ends, in order of their middles from left to right.
class Bookcase {
public:
    /// `sense` packs them against the right end; `scale` multiplies the shelf's measures.
    Bookcase(Object& shelf, bool sense, float scale);

    /// Strictly inside the shelf's box; with `scaling`, the book's middle is scaled first.
    bool IsBookInside(const Book& book, bool scaling) const;
    /// With `placeIt`, the listed book is moved to where the given one is.
    bool ContainBook(const Book& book, bool placeIt);
    /// Stands a book on the shelf where it was let go, if it is inside and fits. A book already on the shelf always
    /// fits again, and is only put back in order.
    bool TryAddBook(const Book& book);
    bool TryRemoveBook(const Book& book);
    void OrderBooksByX();
    void Compact();
    /// The books stand exactly in that order, and there are no others.
    bool CheckVictory(const std::vector<std::string>& victoryPositions) const;

    /// The books that stand on it at the start, which lose their falling.
    void Gather(std::vector<Book>& books);

    bool sense;
    std::string name;
    Handle<Object> shelf;
    float width;
    float space;
    std::vector<Book> my_books;
    Vec2 center;
    Vec2 x0y0;
    Vec2 x1y1;
    float scale;

private:
    /// The unscaled bounds of the shelf's picture.
    Vec2 Extent() const;
};

/// Swaps the places of books at random: at most three of the swaps may move a book of `WIDE` or more.
void Randomize(std::vector<Book>& books);

inline constexpr float WIDE = 40;

/// Takes the book off the falling that it has until it first stands on a shelf.
void StopFalling(Object& book);
bool IsFalling(const Object& book);

} // namespace veyla::puzzles::Puzzle2
