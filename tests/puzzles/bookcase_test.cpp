/*
 * Checks the bookcase puzzle, in which books are carried between four shelves until each shelf
 * holds its own books in the right order. Some tests call a Bookcase directly with books placed by
 * hand, to pin down what fits, how books are ordered and how the room left is counted. The others
 * play the opened scene through the solver, the pointer or the gamepad and read the controller's
 * records, the scene objects, the sounds and the report times. Books and shelves come from the
 * scene, so even the direct tests open the puzzle first. Which of the four arrangements opens
 * depends on the random generator, so the tests look for suitable books instead of naming them.
 */
#include <set>

#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/physics/falling_body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/constants.h"
#include "puzzles/bookcase/controller_puzzle_2.h"
#include "puzzles/common/puzzle_events.h"
#include "puzzles/puzzle_fixture.h"
#include "walk/solvers/solvers.h"

namespace veyla::puzzles {
namespace {

using Puzzle2::Book;
using Puzzle2::Bookcase;
using testing::ElementsAre;

TEST(Bookcase, HomeShelvesFollowTheBooksOrder) {
    // The indices on both sides of each border: shelf 0 takes the first 6 books, shelf 1 the next
    // 8, shelf 2 the next 7, and shelf 3 everything from index 21 on.
    const std::pair<int, int> cases[] = {{0, 0}, {5, 0}, {6, 1}, {13, 1}, {14, 2}, {20, 2}, {21, 3}, {40, 3}};
    for (const auto& [index, shelf] : cases)
        EXPECT_EQ(Puzzle2::HomeShelf(index), shelf) << index;
}

class BookcaseTest : public PuzzleTest {
protected:
    static const ControllerPuzzle2& Puzzle() { return *ControllerPuzzle2::instance; }
    static Object& Shelf(int i) { return *Puzzle().Bookcases().at(i).shelf; }
    static Object& BookObject(const std::string& name) {
        // The result of the search is used unchecked, so the name must be that of a book in the
        // scene.
        return *std::ranges::find(Puzzle().Books(), name, &Book::name)->object;
    }
    /// Outside the controller's own records, on the scene's first shelf, emptied of its books.
    static Bookcase EmptyShelf(bool sense) {
        Bookcase shelf(Shelf(0), sense, 1);
        // space is the room still free, which TryAddBook compares with a book's width. Setting it
        // to the full width makes the shelf count as empty.
        shelf.space = shelf.width;
        return shelf;
    }
    static Book At(const std::string& name, Vec2 middle) {
        Object& object = BookObject(name);
        // The book is set upright first, so that its bounds give the standing height and not that
        // of a book lying on its side.
        object.SetRotation(0);
        Book book(object, 1);
        // A book's position is the middle of its bottom edge, so it goes half a height below the
        // wanted middle.
        object.SetWorldPosition({middle.x, middle.y - book.Bounds().Size().y / 2});
        return book;
    }
    static std::vector<std::string> Names(const Bookcase& shelf) {
        std::vector<std::string> names;
        for (const Book& book : shelf.my_books)
            names.push_back(book.name);
        return names;
    }
};

TEST_F(BookcaseTest, EveryShelfStandsItsBooksPackedAgainstItsEndInOrder) {
    Open("puzzle_02");
    // The name puzzle_02 leads to one of the lettered scenes, so the index of the active scene is
    // compared and not its name.
    ASSERT_GE(Scenes::ActiveIndex(), Constants::PUZZLE_2_SCENE_A);
    const auto& lists = Puzzle().VictoryPositions();
    EXPECT_EQ(lists[0].size(), 6);
    EXPECT_EQ(lists[1].size(), 8);
    EXPECT_EQ(lists[2].size(), 7);
    // The last shelf takes the rest: 6, 8 and 7 books make the 21 that are subtracted.
    EXPECT_EQ(lists[3].size(), Puzzle().Books().size() - 21);
    EXPECT_EQ(lists[1].front(), Puzzle().Books().at(6).name);

    int standing = 0;
    for (int i = 0; i < 4; ++i) {
        const Bookcase& shelf = Puzzle().Bookcases().at(i);
        // sense true packs books against the right end and false against the left, so shelves 0
        // and 2 fill from the right, 1 and 3 from the left.
        EXPECT_EQ(shelf.sense, i % 2 == 0);
        // An arrangement may leave a shelf empty, and front and back need at least one book.
        if (shelf.my_books.empty())
            continue;
        const Rect box = Shelf(i).Get<SpriteRenderer>()->WorldBounds();
        const Rect first = shelf.my_books.front().Bounds();
        const Rect last = shelf.my_books.back().Bounds();
        // Just the end that the books are packed against is compared. The gap at the other end is
        // the shelf's free space.
        EXPECT_FLOAT_EQ(shelf.sense ? last.max.x : first.min.x, shelf.sense ? box.max.x : box.min.x) << i;
        for (std::size_t k = 0; k < shelf.my_books.size(); ++k) {
            const Book& book = shelf.my_books[k];
            EXPECT_FLOAT_EQ(book.object->WorldPosition().y, box.min.y);
            EXPECT_FALSE(Puzzle2::IsFalling(*book.object)) << book.name;
            if (k > 0) {
                EXPECT_FLOAT_EQ(shelf.my_books[k - 1].Bounds().max.x, book.Bounds().min.x) << book.name;
            }
        }
        standing += static_cast<int>(shelf.my_books.size());
        float listed = 0;
        for (const Book& book : shelf.my_books)
            listed += book.width;
        // space is kept as a running number, so it is held here against a sum made afresh from the
        // listed books.
        EXPECT_FLOAT_EQ(shelf.space, shelf.width - listed);
    }
    int falling = 0;
    for (const Book& book : Puzzle().Books())
        falling += Puzzle2::IsFalling(*book.object) ? 1 : 0;
    EXPECT_EQ(standing + falling, Puzzle().Books().size()) << "a book is on a shelf or else can fall";
    EXPECT_GT(falling, 0);
}

TEST_F(BookcaseTest, AShelfTakesWhatFitsInsideItsBoxAndKeepsItsBooksInOrder) {
    Open("puzzle_02");
    // With sense false the books pack against the left end, so the front of the list touches
    // x0y0.x.
    Bookcase shelf = EmptyShelf(false);
    const std::vector<std::string>& names = Puzzle().VictoryPositions()[0];
    const float y = shelf.center.y;

    // The middle of the book decides, and it must lie strictly inside the box: the left edge and
    // the top edge are both refused.
    EXPECT_FALSE(shelf.TryAddBook(At(names[0], {shelf.x0y0.x, y}))) << "on the edge is outside";
    EXPECT_FALSE(shelf.TryAddBook(At(names[0], {shelf.center.x, shelf.x1y1.y})));
    const Book wide = At(names[0], {shelf.center.x, y});
    // The room is set to exactly the book's width, which shows that the comparison lets equality
    // through. The next book then meets a room of 0 and is turned away.
    shelf.space = wide.width;
    EXPECT_TRUE(shelf.TryAddBook(wide)) << "a book as wide as the room left fits";
    EXPECT_EQ(shelf.space, 0);
    EXPECT_FALSE(shelf.TryAddBook(At(names[1], {shelf.center.x, y})));
    // The book is already on the shelf, so adding it again changes its place at most. It needs no
    // room and is not listed twice.
    EXPECT_TRUE(shelf.TryAddBook(At(names[0], {shelf.center.x + 20, y}))) << "re-listed whatever the room";
    EXPECT_EQ(Names(shelf), std::vector<std::string>{names[0]});

    shelf.my_books.clear();
    // Clearing the list does not give the room back, so space is reset by hand.
    shelf.space = shelf.width;
    // Two at the same middle keep the order in which they came.
    for (const std::string& name : {names[2], names[1], names[0]})
        ASSERT_TRUE(shelf.TryAddBook(At(name, {shelf.center.x, y})));
    EXPECT_THAT(Names(shelf), ElementsAre(names[2], names[1], names[0]));
    // The whole list must match in order: the same books in another order, a shorter list and a
    // longer one all fail.
    EXPECT_FALSE(shelf.CheckVictory({names[0], names[1], names[2]}));
    EXPECT_TRUE(shelf.CheckVictory({names[2], names[1], names[0]}));
    EXPECT_FALSE(shelf.CheckVictory({names[2], names[1]}));
    EXPECT_FALSE(shelf.CheckVictory({names[2], names[1], names[0], names[3]}));

    // Adding a listed book again moves it to where its middle now is. One unit inside the left
    // edge puts names[0] before the other two, and packing then draws it flush with the edge.
    ASSERT_TRUE(shelf.TryAddBook(At(names[0], {shelf.x0y0.x + 1, y})));
    EXPECT_THAT(Names(shelf), ElementsAre(names[0], names[2], names[1]));
    EXPECT_FLOAT_EQ(shelf.my_books.front().Bounds().min.x, shelf.x0y0.x);
    const float before = shelf.space;
    // A newly built Book is enough to take the listed one out. The second try finds nothing,
    // returns false and must leave space alone, as the next line checks.
    EXPECT_TRUE(shelf.TryRemoveBook(At(names[2], {0, 0})));
    EXPECT_FALSE(shelf.TryRemoveBook(At(names[2], {0, 0})));
    EXPECT_FLOAT_EQ(shelf.space, before + Book(BookObject(names[2]), 1).width);
    EXPECT_FLOAT_EQ(shelf.my_books.back().Bounds().min.x, shelf.my_books.front().Bounds().max.x) << "packed again";
}

TEST_F(BookcaseTest, TheShuffleMovesNoMoreThanThreeWideBooks) {
    Open("puzzle_02");
    // The list is a copy, so the widths set below stay out of the controller's records. The
    // objects behind it are shared, though, so the shuffle really moves the books in the scene.
    std::vector<Book> books = Puzzle().Books();
    for (Book& book : books)
        book.width = Puzzle2::WIDE;
    std::vector<Vec2> before;
    for (const Book& book : books)
        before.push_back(book.object->WorldPosition());
    for (int seed = 1; seed <= 20; ++seed) {
        Random::Reseed(seed);
        // Back to the starting places before each seed, or the moves of earlier seeds would be
        // counted as well.
        for (std::size_t i = 0; i < books.size(); ++i)
            books[i].object->SetWorldPosition(before[i]);
        Puzzle2::Randomize(books);
        int moved = 0;
        for (std::size_t i = 0; i < books.size(); ++i)
            moved += books[i].object->WorldPosition() != before[i] ? 1 : 0;
        // Three books that change places with three others make six changed positions at most.
        EXPECT_LE(moved, 6) << seed;
    }
}

class BookcaseInputTest : public PuzzleInputTest {
protected:
    static const ControllerPuzzle2& Puzzle() { return *ControllerPuzzle2::instance; }
    static int ClosedShelves() {
        int closed = 0;
        for (int i = 0; i < 4; ++i)
            closed += Puzzle().IsClosed(i) ? 1 : 0;
        return closed;
    }
};

TEST_P(BookcaseInputTest, ShelvesCloseOneByOneAndTheReportFollowsTheLastByThreeAndAHalfSeconds) {
    Open("puzzle_02");
    // Starts listening before the first move, because the event is expected once for the whole
    // game.
    const Heard<PuzzleStartInteractionEvent> interactions;
    int moves = 0;
    // The count of closed shelves is tested first, so no move is made after the last shelf closes.
    // The body is the limit itself: it counts the moves and ends the test if the solver goes round
    // in circles.
    while (ClosedShelves() < 4 && walk::MakePuzzleMove(Player()))
        ASSERT_LT(++moves, 200);
    ASSERT_EQ(ClosedShelves(), 4);
    const double won = Clock::Time();
    for (int i = 0; i < 4; ++i)
        for (const Book& book : Puzzle().Bookcases()[i].my_books)
            EXPECT_EQ(book.object->Tag(), ControllerPuzzle2::FIXED_TAG);
    // At 0.9 seconds the glow has not begun, and at 1.7 it is nearly full.
    Walk("wait 0.9");
    EXPECT_EQ(Named("Pomo").Get<SpriteRenderer>()->Alpha(), 0) << "the glow waits a second";
    Walk("wait 0.8");
    EXPECT_GT(Named("Pomo").Get<SpriteRenderer>()->Alpha(), 0.9f);
    for (const Book& book : Puzzle().Books())
        EXPECT_GT(book.Sprite().GetColor().r, 0.95f) << "every book is lit";
    Walk(R"(see "Solved")");
    EXPECT_THAT(reports->times, ElementsAre(testing::DoubleNear(won + 3.5, SLACK)));
    EXPECT_EQ(interactions.times.size(), 1);
    // Each move of the solver is one pick and one place, so both sounds must match the number of
    // moves.
    EXPECT_EQ(sounds->Count("puzzle_book_pick"), moves);
    EXPECT_EQ(sounds->Count("puzzle_book_place"), moves);
    EXPECT_EQ(sounds->Count("puzzle_light_win_sound"), 0) << "the solved road is quiet";
    EXPECT_THAT(achievements->granted, ElementsAre(story::Achievement::AchievementID_Solve_Puzzle_Books));
}

TEST_P(BookcaseInputTest, ABookLetGoOffTheShelvesGoesBackOrLiesDown) {
    Open("puzzle_02");
    // A book that stands may already be fixed on a closed shelf and could not be picked up, so the
    // tag is checked as well.
    const auto standing = std::ranges::find_if(Puzzle().Books(), [](const Book& book) {
        return !Puzzle2::IsFalling(*book.object) && book.object->Tag() == ControllerPuzzle2::BOOK_TAG;
    });
    const auto loose =
        std::ranges::find_if(Puzzle().Books(), [](const Book& book) { return Puzzle2::IsFalling(*book.object); });
    // Both searches must have found a book before their results are used.
    ASSERT_NE(standing, Puzzle().Books().end());
    ASSERT_NE(loose, Puzzle().Books().end());
    Object& shelved = *standing->object;
    Object& fallen = *loose->object;
    const Vec2 spot = shelved.WorldPosition();
    // Over the wall beside the case, where no shelf is.
    for (Object* book : {&shelved, &fallen}) {
        const Vec2 from = Camera::WorldToScreen(book->Get<SpriteRenderer>()->WorldBounds().Centre());
        const Vec2 to = Screen::Size() * Vec2(0.1f, 0.8f);
        Player().Press(from);
        Player().Move(to, 0.3);
        Player().Release();
        Walk("wait 1");
    }
    EXPECT_EQ(shelved.WorldPosition(), spot);
    // A book may lie to either side: 90 and 270 degrees both leave 90.
    EXPECT_EQ(std::fmod(fallen.Rotation(), 180.0f), 90);
    EXPECT_NEAR(fallen.Get<SpriteRenderer>()->WorldBounds().min.y, Named("Floor").WorldPosition().y, 1)
        << "it has fallen to the floor";
    EXPECT_THAT(reports->times, testing::IsEmpty());
}

TEST_F(BookcaseTest, AClosedShelfLetsNoBookGoButTakesInAnotherThatFits) {
    Open("puzzle_02");
    const ControllerPuzzle2& puzzle = *ControllerPuzzle2::instance;
    for (int moves = 0; !puzzle.IsClosed(0); ++moves) {
        ASSERT_LT(moves, 60);
        walk::MakePuzzleMove(Player());
    }
    // The tint of the books and the symbol of the shelf fade in, so they are read after a pause.
    Walk("wait 0.6");
    const Bookcase& shelf = puzzle.Bookcases()[0];
    const Book& fixed = shelf.my_books.front();
    EXPECT_GT(fixed.Sprite().GetColor().r, 0.95f);
    const std::string& first = puzzle.VictoryPositions()[0].front();
    // A shelf's symbol is named after the first word of its first book: everything before the
    // first space, or the whole name if there is none.
    EXPECT_GT(Named("Symbol " + first.substr(0, first.find(' '))).Get<SpriteRenderer>()->Alpha(), 0.95f);
    const Vec2 spot = fixed.object->WorldPosition();
    Player().Press(Camera::WorldToScreen(fixed.Bounds().Centre()));
    // The press on a fixed book takes nothing up, so the drag that follows has nothing to move.
    EXPECT_FALSE(puzzle.Held());
    Player().Move(Camera::WorldToScreen(fixed.Bounds().Centre() + Vec2(0, 200)), 0.2);
    Player().Release();
    EXPECT_EQ(fixed.object->WorldPosition(), spot);

    const auto other = std::ranges::find_if(puzzle.Books(), [&](const Book& book) {
        // The book must be free to move and no wider than the gap that the closed shelf still has.
        return book.object->Tag() == ControllerPuzzle2::BOOK_TAG && book.width <= shelf.space;
    });
    ASSERT_NE(other, puzzle.Books().end());
    const std::string name = other->name;
    // The first shelf packs its books against its right end.
    const Vec2 freeEnd{shelf.x0y0.x + 2, shelf.center.y};
    Player().Press(Camera::WorldToScreen(other->Bounds().Centre()));
    Player().Move(Camera::WorldToScreen(freeEnd), 0.3);
    Player().Release();
    ASSERT_EQ(shelf.my_books.front().name, name);
    EXPECT_FLOAT_EQ(shelf.my_books.front().Bounds().max.x, shelf.my_books[1].Bounds().min.x) << "packed in";
    EXPECT_FLOAT_EQ(shelf.my_books.back().Bounds().max.x, shelf.x1y1.x);
    // The extra book stands at the front of the list, yet the shelf stays closed. It keeps the tag
    // of a movable book, unlike the ones that were fixed when the shelf closed.
    EXPECT_TRUE(puzzle.IsClosed(0));
    EXPECT_EQ(BookObject(name).Tag(), ControllerPuzzle2::BOOK_TAG);
    Player().Press(Camera::WorldToScreen(shelf.my_books.front().Bounds().Centre()));
    EXPECT_EQ(puzzle.Held()->name, name) << "and it can be taken again";
    Player().Release();
}

TEST_F(BookcaseTest, ABypassPlaysTheWinAndReportsOnceAfterThreeAndAHalfSeconds) {
    Open("puzzle_02");
    Walk("tap @AdsButton\nwait 2\ntap @AdsButton\nwait 2\ntap @BypassPuzzleButton");
    const double bypassed = Clock::Time();
    Walk(R"(see "Solved")");
    // The same 3.5 seconds as after a played win, but here the win sound is heard.
    EXPECT_THAT(reports->times, ElementsAre(testing::DoubleNear(bypassed + 3.5, SLACK)));
    EXPECT_EQ(sounds->Count("puzzle_light_win_sound"), 1);
}

TEST_F(BookcaseTest, TheGamepadWaitsBehindTheExitDialogWhileThePointerStillTakesBooks) {
    Open("puzzle_02");
    Player().PlugPad(true);
    // Stick and button are both tried while the dialog is open, and neither may focus or take a
    // book. The same dialog does not hold back the pointer below.
    Walk("pad Start\nsee \"Leave for now?\" 1\nstick right 1 0 0.2\npad-down Action1");
    EXPECT_FALSE(Puzzle().Focused());
    EXPECT_FALSE(Puzzle().Held());
    Walk("pad-up Action1");
    const Book& book = Puzzle().Books().front();
    Player().Press(Camera::WorldToScreen(book.Bounds().Centre()));
    EXPECT_TRUE(Puzzle().Held());
    Player().Release();
    EXPECT_FALSE(Puzzle().Held());
}

TEST_F(BookcaseTest, AFocusedBookCarriedByTheStickStaysOnTheScreenAndGoesBackWhenLetGo) {
    Open("puzzle_02");
    Player().PlugPad(true);
    Walk("stick right 1 0 0.1");
    ASSERT_TRUE(Puzzle().Focused());
    Object& book = *Puzzle().Focused()->object;
    EXPECT_EQ(book.Get<SpriteRenderer>()->GetColor().r, 0.8f);
    // The stick may focus a standing book or a loose one, depending on the arrangement, so the
    // test remembers which it was for the end.
    const bool wasShelved = !Puzzle2::IsFalling(book);
    const Vec2 spot = book.WorldPosition();
    Walk("pad-down Action1\nstick left 1 0 4");
    ASSERT_TRUE(Puzzle().Held());
    // Four seconds of stick would carry the book far past the side of the screen. Its centre stops
    // at the right edge instead.
    EXPECT_NEAR(Puzzle().Held()->Center().x, Camera::ScreenToWorld(Screen::Size()).x, 1);
    Walk("pad-up Action1\nwait 1");
    EXPECT_FALSE(Puzzle().Held());
    EXPECT_EQ(book.Get<SpriteRenderer>()->GetColor().r, 0.8f) << "let go by the pad, it keeps the focus's tint";
    if (wasShelved)
        EXPECT_EQ(book.WorldPosition(), spot);
    else
        EXPECT_LT(book.WorldPosition().x,
                  Camera::ScreenToWorld(Screen::Size()).x + book.Get<SpriteRenderer>()->WorldBounds().Size().x);
}

TEST_F(BookcaseTest, TheScrollerStaysStillUntilEnabledAndThenKeepsTheCameraBetweenItsMarks) {
    Open("puzzle_02");
    Carrousel& carrousel = *Named("ControllerPuzzle2").Get<Carrousel>();
    Object& camera = Camera::Main()->GetObject();
    EXPECT_FALSE(carrousel.Enable());
    EXPECT_EQ(Named("Min").WorldPosition(), Vec2(0, 0)) << "the case fits on the screen";
    // The same drag is made before and after SetEnable, so the first shows that the disabled
    // scroller ignores it.
    Walk("drag 60 100 60 400 0.5");
    EXPECT_EQ(camera.WorldPosition(), Vec2(0, 0));

    carrousel.SetEnable(true);
    // Max starts out leaving no room to scroll, so it is raised to give the camera 120 units of
    // way.
    Named("Max").SetWorldPosition({0, 120});
    Walk("drag 60 100 60 400 0.5\nwait 1");
    EXPECT_EQ(camera.WorldPosition(), Vec2(0, 120));
    Walk("drag 60 400 60 300 0.5");
    EXPECT_GT(carrousel.Velocity().y, 0);
    EXPECT_LT(camera.WorldPosition().y, 120);
    // A glide stops only in the first frame past its mark, one frame's way beyond it.
    const float frameOfGlide = 500.0f / 60;
    Walk("drag 60 100 60 600 0.5\nwait 1");
    EXPECT_GE(camera.WorldPosition().y, 120);
    EXPECT_LE(camera.WorldPosition().y, 120 + frameOfGlide);
    Walk("drag 60 600 60 100 0.5\nwait 1");
    EXPECT_LE(camera.WorldPosition().y, 0);
    EXPECT_GE(camera.WorldPosition().y, -frameOfGlide);
}

TEST_F(BookcaseTest, TheBookcaseOpensEachOfItsFourArrangements) {
    Open("puzzle_02");
    std::set<std::string> shown;
    // The seeds are fixed, so a run can be repeated, and the loop ends as soon as four different
    // scenes have been seen.
    for (int seed = 0; seed < 40 && shown.size() < 4; ++seed) {
        Random::Reseed(seed);
        Scenes::Load("puzzle_02");
        Player().Frame();
        Player().Frame();
        shown.insert(Scenes::ActiveName());
    }
    // A set keeps its names sorted, so the order in which the scenes came up does not matter.
    EXPECT_THAT(shown, ElementsAre("puzzle_02_a", "puzzle_02_b", "puzzle_02_c", "puzzle_02_d"));
}

INSTANTIATE_TEST_SUITE_P(, BookcaseInputTest, testing::Bool(), PuzzleInputTest::NameOf);

} // namespace
} // namespace veyla::puzzles
