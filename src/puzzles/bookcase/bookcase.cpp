/*
 * Keeps the books of the puzzle on their shelves. A Bookcase holds a list of Book records and the
 * width still free; adding, removing and gathering books change both, and Compact turns the list
 * into world positions. OrderBooksByX sorts by where the objects stand at that moment, so a book
 * has to be moved before the sort and packed after it. Records are matched by name, because a grab
 * makes a new record for a book that a shelf may already list.
 */
#include "puzzles/bookcase/bookcase.h"

#include "engine/core/random.h"
#include "engine/physics/falling_body.h"
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

namespace veyla::puzzles::Puzzle2 {
namespace {

constexpr int LAST_OF_SHELF[SHELF_COUNT - 1] = {5, 13, 20};
} // namespace

// Finds the first shelf whose last index is not below childIndex: 5 gives 0, 6 gives 1, 20 gives
// 2, and 21 or more runs past the table and gives 3.
int HomeShelf(int childIndex) {
    return static_cast<int>(std::ranges::lower_bound(LAST_OF_SHELF, childIndex) - std::begin(LAST_OF_SHELF));
}

Book::Book(Object& object, float scale)
    : name(object.Name()), object(object), local_pos0(object.LocalPosition()), width(Bounds().Size().x * scale) {}

Vec2 Book::Center() const {
    const Vec2 position = object->WorldPosition();
    return {position.x, position.y + Bounds().Size().y / 2};
}

Rect Book::Bounds() const {
    return Sprite().WorldBounds();
}

SpriteRenderer& Book::Sprite() const {
    return *object->Get<SpriteRenderer>();
}

void Book::TakeBook(Vec2 fingerPosition) {
    local_pos0 = object->LocalPosition();
    position_difference = object->WorldPosition() - fingerPosition;
    Sprite().sortingOrder = 1;
}

void Book::Clear() {
    position_difference = {0, 0};
    Sprite().sortingOrder = 0;
}

// Members are initialised in the order of their declaration: Extent() reads the shelf handle, so
// that must stay declared before width, and center before the two corners.
Bookcase::Bookcase(Object& shelf, bool sense, float scale)
    : sense(sense), name(shelf.Name()), shelf(shelf), width(Extent().x * scale), space(width),
      center(shelf.WorldPosition() * scale), x0y0(center - Extent() / 2.0f * scale),
      x1y1(center + Extent() / 2.0f * scale), scale(scale) {}

Vec2 Bookcase::Extent() const {
    return shelf->Get<SpriteRenderer>()->WorldBounds().Size();
}

bool Bookcase::IsBookInside(const Book& book, bool scaling) const {
    const Vec2 point = book.Center() * (scaling ? scale : 1.0f);
    return x0y0.x < point.x && point.x < x1y1.x && x0y0.y < point.y && point.y < x1y1.y;
}

bool Bookcase::ContainBook(const Book& book, bool placeIt) {
    const auto listed = std::ranges::find(my_books, book.name, &Book::name);
    if (listed == my_books.end())
        return false;
    if (placeIt)
        listed->object->SetWorldPosition(book.object->WorldPosition());
    return true;
}

bool Bookcase::TryAddBook(const Book& book) {
    if (!IsBookInside(book, false))
        return false;
    // A listed book has already been charged against space, so it is only moved; charging it again
    // would shrink the shelf with every reorder.
    if (!ContainBook(book, true)) {
        if (book.width > space)
            return false;
        space -= book.width;
        my_books.push_back(book);
    }
    OrderBooksByX();
    Compact();
    return true;
}

bool Bookcase::TryRemoveBook(const Book& book) {
    const auto listed = std::ranges::find(my_books, book.name, &Book::name);
    if (listed == my_books.end())
        return false;
    // Gives back the width that was charged when the book was listed; the record passed in may
    // have been measured with another scale.
    space += listed->width;
    my_books.erase(listed);
    Compact();
    return true;
}

void Bookcase::OrderBooksByX() {
    std::ranges::stable_sort(my_books, {}, [](const Book& book) { return book.Center().x; });
}

void Bookcase::Compact() {
    const Vec2 half = Extent() / 2.0f;
    const float y = center.y - half.y;
    const auto place = [y](const Book& book, float x) {
        book.object->SetWorldPosition({x, y});
        book.object->SetDepth(0);
    };
    if (my_books.empty())
        return;
    if (!sense) {
        float x = center.x - half.x + my_books.front().width / 2;
        place(my_books.front(), x);
        for (std::size_t i = 1; i < my_books.size(); ++i) {
            // Neighbours touch, so their middles are half of each width apart: 12 for widths of 10
            // and 14.
            x += my_books[i - 1].width / 2 + my_books[i].width / 2;
            place(my_books[i], x);
        }
    } else {
        float x = center.x + half.x - my_books.back().width / 2;
        place(my_books.back(), x);
        // Starts at the last book but one; with a single book the test fails at once.
        for (std::size_t i = my_books.size() - 1; i-- > 0;) {
            x -= my_books[i + 1].width / 2 + my_books[i].width / 2;
            place(my_books[i], x);
        }
    }
}

bool Bookcase::CheckVictory(const std::vector<std::string>& victoryPositions) const {
    return std::ranges::equal(my_books, victoryPositions, {}, &Book::name);
}

void Bookcase::Gather(std::vector<Book>& books) {
    for (const Book& book : books) {
        if (!IsBookInside(book, true))
            continue;
        StopFalling(*book.object);
        my_books.push_back(book);
        // Nothing is refused here, so space can fall below zero, and TryAddBook then turns new
        // books away until enough width is freed.
        space -= book.width;
    }
    OrderBooksByX();
}

void Randomize(std::vector<Book>& books) {
    int wideSwaps = 0;
    const int count = static_cast<int>(books.size());
    for (Book& book : books) {
        if (Random::Range(0, 2) != 1)
            continue;
        Book& partner = books[Random::Range(0, count)];
        if (book.width >= WIDE || partner.width >= WIDE) {
            // Counts 0, 1 and 2 pass, which makes three swaps. A wide book that draws itself as
            // partner uses one up too.
            if (wideSwaps > 2)
                continue;
            ++wideSwaps;
        }
        const Vec2 position = book.object->WorldPosition();
        book.object->SetWorldPosition(partner.object->WorldPosition());
        partner.object->SetWorldPosition(position);
    }
}

void StopFalling(Object& book) {
    if (auto* body = book.Get<FallingBody>())
        body->DestroyNow();
}

bool IsFalling(const Object& book) {
    return book.Get<FallingBody>() != nullptr;
}

} // namespace veyla::puzzles::Puzzle2
