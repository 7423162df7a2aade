/*
 * Tests the plates puzzle from its rules up to whole playthroughs: the choice of a plate by name,
 * the random scatter of its pieces, then dragging, gliding home, winning and reporting. The first
 * tests call functions or build a small board directly. The later ones open a scene, drive it with
 * scripted pointer and pad input through Walk, and read the outcome from the controller, the
 * dragger and each piece's checker. Parameterised tests run once by mouse and once by pad, and
 * GetParam() is true for the pad. The order of steps matters, because several checks hold only
 * between a drop and the end of its glide.
 */
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "framework/constants.h"
#include "framework/scaling/perfect_pixel.h"
#include "menus/warnings/warning_exit.h"
#include "puzzles/common/puzzle_events.h"
#include "puzzles/plates/plate_rules.h"
#include "puzzles/plates/plate_solution_checker.h"
#include "puzzles/plates/plates_dragger_script.h"
#include "puzzles/plates/plates_game_controller.h"
#include "puzzles/plates/position_pieces.h"
#include "puzzles/puzzle_fixture.h"
#include "support/engine_test.h"
#include "walk/solvers/solvers.h"

#include <set>

namespace veyla::puzzles {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

TEST(PlateRules, TheStoryNamesTheSaucerAndAnythingElseIsTheRedOne) {
    struct Case {
        std::string_view plate;
        int number;
        Color focus;
    };
    constexpr auto rgb = [](int r, int g, int b) { return Color{r / 255.0f, g / 255.0f, b / 255.0f, 1}; };
    // The match is exact and case-sensitive: "Zidar" gives 1, while "zidar", "null" and the empty
    // string all fall back to 0.
    const Case cases[] = {
        {"Ruvore", 0, rgb(246, 139, 139)}, {"Zidar", 1, rgb(77, 191, 88)},  {"Derover", 2, rgb(169, 155, 135)},
        {"zidar", 0, rgb(246, 139, 139)},  {"null", 0, rgb(246, 139, 139)}, {"", 0, rgb(246, 139, 139)},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(PlateFor(test.plate).number, test.number) << test.plate;
        EXPECT_EQ(PlateFor(test.plate).focusColor, test.focus) << test.plate;
        EXPECT_EQ(PlateNumbered(test.number).grabColor, PlateFor(test.plate).grabColor) << test.plate;
    }
    EXPECT_EQ(PlateFor("Zidar").grabColor, rgb(116, 240, 128));
}

class ScatterTest : public EngineTest {};

TEST_F(ScatterTest, PiecesFallOutsideTheMiddleAndAreMirroredLeftHalfAndDownAThirdOfTheTime) {
    // With 6000 draws the standard deviation of each share is about 0.006, so the tolerance of
    // 0.03 below is well over four deviations wide and a chance failure is very unlikely.
    constexpr int DRAWS = 6000;
    // Both sizes are half extents measured from the centre, as the checks compare them with
    // absolute coordinates: x runs between -400 and 400.
    constexpr Vec2 AREA{400, 200};
    constexpr Vec2 FREE{120, 80};
    int left = 0;
    int down = 0;
    for (int draw = 0; draw < DRAWS; ++draw) {
        const Vec2 point = DrawScatterPoint(AREA, FREE);
        ASSERT_LT(std::abs(point.x), AREA.x);
        ASSERT_LT(std::abs(point.y), AREA.y);
        // A point is refused only when both axes lie inside the free middle. For example (50, 150)
        // is allowed, since 150 is beyond 80, but (50, 50) is not.
        ASSERT_FALSE(std::abs(point.x) < FREE.x && std::abs(point.y) < FREE.y) << point.x << "," << point.y;
        left += point.x < 0 ? 1 : 0;
        down += point.y < 0 ? 1 : 0;
    }
    EXPECT_NEAR(static_cast<double>(left) / DRAWS, 0.5, 0.03);
    EXPECT_NEAR(static_cast<double>(down) / DRAWS, 1.0 / 3, 0.03);
}

TEST_F(ScatterTest, APieceOfThePhotoIsDrawnHomeAndTheOthersKeepAwayFromItAndFromTheAreasKeptClear) {
    // Stands in for a real piece. It remembers where it was when told to store its solution, and
    // where it was when sent home, so the test can tell that both calls came and in that order.
    class Slice : public Component, public SelfPlacedPiece {
    public:
        explicit Slice(bool blocked) : blocked(blocked) {}
        void StoreSolutionPosition() override { solution = GetObject().WorldPosition(); }
        bool IsBlocked() const override { return blocked; }
        void MoveToSolutionBlockedPiece() override {
            drawnFrom = GetObject().WorldPosition();
            GetObject().SetWorldPosition(solution);
        }
        bool blocked;
        Vec2 solution{0, 0};
        // Stays empty unless the scatter asks this piece to go home, which separates a piece that
        // was drawn back from one that never moved.
        std::optional<Vec2> drawnFrom;
    };
    Object& board = NewObject("Board");
    Object& fixed = board.AddChild("Fixed", {.position = {30, 20}});
    auto& fixedSlice = fixed.Add<Slice>(true);
    std::vector<Handle<Object>> pieces{&fixed};
    for (int piece = 0; piece < 30; ++piece) {
        Object& loose = board.AddChild("Loose", {.position = {5, 5}});
        loose.Add<Slice>(false);
        pieces.push_back(&loose);
    }
    // The kept clear area is derived from the screen size, so the test does not depend on one
    // resolution.
    const Rect clear{Screen::Size() * Vec2(0, 0.2f), Screen::Size() * 0.5f};
    auto& scatter = board.Add<PositionPieces>(PositionPiecesSettings{
        .platePieces = pieces, .itemBlocked = &fixed, .gameHolder = &board, .keptClear = {clear}});
    // The scatter does its work within this one step, so everything below reads the finished
    // layout.
    Step();

    EXPECT_EQ(fixed.WorldPosition(), Vec2(30, 20));
    ASSERT_TRUE(fixedSlice.drawnFrom);
    // The list holds the 30 loose pieces only; the blocked one is not counted although it was
    // passed in with them.
    EXPECT_EQ(scatter.piecePositionList.size(), 30);
    for (const Vec2 position : scatter.piecePositionList) {
        // The fixed piece is back at its place by now, so the distance is measured from its home
        // and not from wherever it was drawn from.
        EXPECT_GE(glm::distance(position, fixed.WorldPosition()), PositionPieces::piezaInicialSafeDistance);
        EXPECT_FALSE(clear.Contains(position)) << position.x << "," << position.y;
    }
}

/// The whole game, with a script that first sets the cat's name.
class PlatesTest : public PuzzleInputTest {
protected:
    // An empty optional passes an empty script, so $plate is never set; that is a different case
    // from setting it to an unknown name.
    void OpenWith(std::optional<std::string_view> plate) {
        Open("puzzle_03", plate ? fmt::format("@set $plate = '{}'", *plate) : std::string());
    }

    static bool IsShown(std::string_view plate) { return Named("Holder").Find(plate)->IsActive(); }
    // Dereferences the live instance, so a scene must have been opened before this or any helper
    // built on it is used.
    static PlatesGameController& Game() { return *PlatesGameController::instance; }
    static PlatesDraggerScript& Dragger() { return *Game().GetObject().Get<PlatesDraggerScript>(); }
    static const std::vector<Handle<Object>>& Pieces() { return Game().GetCurrentPlate()->Pieces(); }
    static PlateSolutionChecker& Checker(const Handle<Object>& piece) { return *piece->Get<PlateSolutionChecker>(); }
    static SpriteRenderer& Look(const Handle<Object>& piece) { return *Checker(piece).Renderer(); }
    static int Solved() {
        return static_cast<int>(std::ranges::count_if(Pieces(), [](auto& piece) { return Checker(piece).IsSolved(); }));
    }

    /// Takes the piece by mouse, or focuses and takes whichever the pad's focus lands on.
    Handle<Object> Take(const Handle<Object>& piece) {
        // The pad branch ignores its argument, so callers must go on with the returned handle.
        // Both branches leave the press or button held, and the caller has to release it.
        if (!GetParam()) {
            Walk("press " + WalkPlace(piece->WorldPosition()));
            return piece;
        }
        Walk("stick right 1 0 0.1\npad-down Action1");
        return Dragger().FocusedPiece();
    }
};

TEST_P(PlatesTest, TheStoryChoosesTheSaucerAndItsColours) {
    OpenWith("Zidar");
    EXPECT_FALSE(IsShown("Plate1"));
    EXPECT_TRUE(IsShown("Plate2"));
    EXPECT_FALSE(IsShown("Plate3"));
    EXPECT_EQ(Game().chosenPlateNumber, 1);
    EXPECT_EQ(Game().totalNumPieces, 7);
    EXPECT_EQ(Dragger().FocusColor(), PlateFor("Zidar").focusColor);

    const Handle<Object> piece = Take(Pieces().front());
    EXPECT_EQ(Dragger().PieceDragged(), piece);
    // The grab colour marks a held piece only for the pad; under the pointer a piece keeps its
    // plain white.
    EXPECT_EQ(Look(piece).GetColor(), GetParam() ? PlateFor("Zidar").grabColor : WHITE);
    EXPECT_EQ(Look(piece).sortingOrder, PlatesDraggerScript::DRAGGED_ORDER + (GetParam() ? 1 : 0));
}

TEST_F(PuzzleTest, TheRightStickMovesThePadsFocusFromPieceToPieceAndNeverToTheDesk) {
    Open("puzzle_03");
    Player().PlugPad(true);
    const PlatesDraggerScript& dragger = *PlatesGameController::instance->GetObject().Get<PlatesDraggerScript>();
    std::set<Object*> focused;
    // Every direction is tried twice because the scatter is random and a single push may find no
    // other piece on that side.
    for (const char* push : {"1 0", "-1 0", "0 1", "0 -1", "1 0", "-1 0", "0 1", "0 -1"}) {
        Walk(fmt::format("stick right {} 0.1\nwait 0.1", push));
        const Handle<Object> piece = dragger.FocusedPiece();
        ASSERT_TRUE(piece);
        ASSERT_TRUE(piece->Get<PlateSolutionChecker>()) << piece->Name();
        EXPECT_EQ(piece->Get<PlateSolutionChecker>()->Renderer()->GetColor(), dragger.FocusColor());
        focused.insert(piece.Get());
    }
    EXPECT_GE(focused.size(), 2) << "the focus has moved";
    for (const Handle<Object>& piece : PlatesGameController::instance->GetCurrentPlate()->Pieces()) {
        // Moving the focus must also give the piece it left its white back, so exactly one piece
        // may differ here.
        if (piece != dragger.FocusedPiece()) {
            EXPECT_EQ(piece->Get<PlateSolutionChecker>()->Renderer()->GetColor(), WHITE) << piece->Name();
        }
    }
}

TEST_P(PlatesTest, NoNameOrAnUnknownOneShowsTheRedSaucer) {
    // The two parameters also split the two inputs: the pad run sets an unknown name, and the
    // mouse run sets none.
    OpenWith(GetParam() ? std::optional<std::string_view>("Tabby") : std::nullopt);
    EXPECT_TRUE(IsShown("Plate1"));
    EXPECT_FALSE(IsShown("Plate2"));
    EXPECT_EQ(Game().chosenPlateNumber, 0);
}

TEST_P(PlatesTest, APieceLetGoNearItsPlaceGlidesHomeAndOneLetGoElsewhereStays) {
    OpenWith("Derover");
    const Heard<PuzzleStartInteractionEvent> interactions;
    Handle<Object> piece = Take(Pieces().front());
    // By mouse it is let go just beyond reach of its place, by pad where it was scattered.
    Vec2 away = piece->WorldPosition();
    if (GetParam()) {
        Walk("pad-up Action1");
        EXPECT_EQ(Look(piece).GetColor(), Dragger().FocusColor()) << "it keeps the focus";
    } else {
        // Being home needs a distance strictly below the threshold, so two units beyond it is a
        // near miss. With a threshold of 10 the drop is 12 above the place, and the tolerance of 1
        // below still leaves it out of reach.
        away = Checker(piece).SolutionPosition() + Vec2(0, Checker(piece).DistanceThreshold() + 2);
        Walk(fmt::format("move {} 0.3\nrelease", WalkPlace(away)));
    }
    // Leaves time for a glide to show itself, had the drop wrongly started one.
    Walk("wait 0.5");
    EXPECT_FALSE(Checker(piece).IsSolved());
    EXPECT_NEAR(glm::distance(piece->WorldPosition(), away), 0, 1);
    // Sums over the numbered variants, so the check holds whichever of them was played.
    int picks = 0;
    for (int sound = 1; sound <= PlatesDraggerScript::PICK_SOUNDS; ++sound)
        picks += static_cast<int>(sounds->Count(fmt::format("puzzle_dish_interact_v{}", sound)));
    EXPECT_EQ(picks, 2) << "one sound at the grab, and again at the drop";

    walk::MakePuzzleMove(Player());
    while (!std::ranges::any_of(Pieces(), [](auto& each) { return Checker(each).IsSolved(); }))
        walk::MakePuzzleMove(Player());
    // The solver chooses which piece to move, so the handle is pointed at the piece that was
    // solved, which need not be the one dropped earlier.
    piece = *std::ranges::find_if(Pieces(), [](auto& each) { return Checker(each).IsSolved(); });
    // The count, the colour and the loss of focus are checked straight after the drop, before the
    // wait that lets the glide finish.
    EXPECT_EQ(Game().currentSolvedPieces, 1);
    EXPECT_EQ(Look(piece).GetColor(), WHITE);
    EXPECT_FALSE(Dragger().FocusedPiece());
    Walk("wait 2");
    // Exact equality is meant: the glide must end on the place itself and not merely near it.
    EXPECT_EQ(piece->WorldPosition(), Checker(piece).SolutionPosition());
    EXPECT_EQ(Look(piece).sortingOrder, PlateSolutionChecker::SOLVED_ORDER);
    EXPECT_THAT(Look(piece).GetSprite().Name(), testing::EndsWith("_mended"));
    // The puzzle was grabbed more than once since listening began, yet its start is announced a
    // single time.
    EXPECT_EQ(interactions.times.size(), 1);
}

TEST_P(PlatesTest, TheLastPieceWinsAtItsDropAndTheReportFollowsASecondLater) {
    OpenWith("Ruvore");
    // The assertion inside the loop stops the test if the solver runs out of moves, where the loop
    // would otherwise never end.
    while (Solved() < 7)
        ASSERT_TRUE(walk::MakePuzzleMove(Player()));
    const double lastDrop = Clock::Time();
    EXPECT_FALSE(walk::MakePuzzleMove(Player())) << "nothing is left to move";
    Walk(R"(see "Solved")");
    // The report is due one second after the last drop, and exactly one may arrive.
    EXPECT_THAT(reports->times, ElementsAre(DoubleNear(lastDrop + 1, SLACK)));
    EXPECT_THAT(achievements->granted, ElementsAre(story::Achievement::AchievementID_Solve_Puzzle_Plates));
    EXPECT_EQ(Interstitials(), 1);
}

// The pointer keeps its hold where it took the piece; the stick's speed goes by its push.
TEST_P(PlatesTest, APieceFollowsThePointerOrTheStick) {
    OpenWith("Zidar");
    if (!GetParam()) {
        const Handle<Object> piece = Pieces().front();
        const Vec2 start = piece->WorldPosition();
        // Pressing off the piece's centre shows that the offset is kept. A piece that jumped to
        // the pointer would end at start + (103, -52) instead of start + (100, -50).
        const Vec2 hold = start + Vec2(3, -2);
        Walk(fmt::format("press {}\nmove {} 0.5", WalkPlace(hold), WalkPlace(hold + Vec2(100, -50))));
        EXPECT_EQ(piece->WorldPosition(), start + Vec2(100, -50));
        Walk("release");
        return;
    }
    const Handle<Object> piece = Take({});
    ASSERT_TRUE(piece);
    const Vec2 start = piece->WorldPosition();
    Walk("stick left 0.35 0 1");
    // Speed is not proportional to the push. A full push covers 250 in half a second, or 500 a
    // second; in proportion 0.35 would give 175 in one second, but 43.75 is expected.
    EXPECT_NEAR(piece->WorldPosition().x - start.x, 43.75, 1.5);
    EXPECT_EQ(piece->WorldPosition().y, start.y);
    const Vec2 middle = piece->WorldPosition();
    Walk("stick left -1 0 0.5");
    EXPECT_NEAR(piece->WorldPosition().x - middle.x, -250, 10);
}

TEST_P(PlatesTest, NothingMovesAPieceWhileTheExitDialogShows) {
    OpenWith("Derover");
    // The dialog is opened with the pad's Start button, so the mouse run needs a pad as well; it
    // is unplugged again before the pointer is tried.
    Player().PlugPad(true);
    Walk("pad Start\nsee \"Leave for now?\" 1");
    ASSERT_TRUE(menus::WarningExit::BlocksInput());
    std::vector<Vec2> before;
    for (const Handle<Object>& piece : Pieces())
        before.push_back(piece->WorldPosition());
    if (!GetParam()) {
        Player().PlugPad(false);
        const Vec2 from = Pieces().front()->WorldPosition();
        Walk(fmt::format("press {}\nmove {} 0.5\nrelease", WalkPlace(from), WalkPlace(from + Vec2(60, 0))));
    } else {
        // The same focus, grab and push would move a piece during play, so unchanged positions
        // show that the dialog holds the input back.
        Walk("stick right 1 0 0.1\npad-down Action1\nstick left 1 0 0.5\npad-up Action1");
    }
    EXPECT_FALSE(Dragger().PieceDragged());
    for (std::size_t piece = 0; piece < before.size(); ++piece)
        EXPECT_EQ(Pieces().at(piece)->WorldPosition(), before.at(piece));
}

TEST_F(PuzzleTest, APieceIsHomeOnlyWithinFiveArtPixelsOfItsPlace) {
    Open("puzzle_03");
    const Handle<Object> piece = PlatesGameController::instance->GetCurrentPlate()->Pieces().back();
    const PlateSolutionChecker& checker = *piece->Get<PlateSolutionChecker>();
    // The reach is five art pixels turned into world units, so it grows with the scale: at a scale
    // of 2 it is 10.
    const float threshold = 5.0f * static_cast<float>(PerfectPixel::Scale());
    ASSERT_EQ(checker.DistanceThreshold(), threshold);
    // Gives a diagonal offset whose straight length is just under the threshold. At a threshold of
    // 10 it is about (7.06, 7.06), whose axes add up to 14.13, so a check that summed the axes
    // would fail this case.
    const float diagonal = std::sqrt(0.5f);
    const std::pair<Vec2, bool> cases[] = {
        {{threshold - 0.01f, 0}, true},
        {{0, -(threshold - 0.01f)}, true},
        {{threshold, 0}, false},
        {{0, threshold}, false},
        {Vec2(diagonal) * (threshold - 0.01f), true},
        {{0, 0}, true},
    };
    for (const auto& [offset, isHome] : cases) {
        // The piece is placed directly, without a drag, so only the distance rule is exercised.
        piece->SetWorldPosition(checker.SolutionPosition() + offset);
        EXPECT_EQ(checker.CheckSolution(), isHome) << offset.x << "," << offset.y;
    }
}

TEST_F(PuzzleTest, TheBoardZoomsAndAPieceGlidingMeanwhileStillEndsInItsPlace) {
    Open("puzzle_03");
    const Heard<BrickInteractionEvent> boardPresses;
    Object& board = Named("Holder");
    const float zoomedOut = board.Scale().x;
    const Handle<Object> piece = PlatesGameController::instance->GetCurrentPlate()->Pieces().front();
    const PlateSolutionChecker& checker = *piece->Get<PlateSolutionChecker>();
    // Let go a little off its place, so that it is still gliding as the zoom begins.
    const Vec2 near = checker.SolutionPosition() + Vec2(checker.DistanceThreshold() * 0.9f, 0);
    Walk(fmt::format("press {}\nmove {} 0.3\nrelease", WalkPlace(piece->WorldPosition()), WalkPlace(near)));
    EXPECT_THAT(boardPresses.times, testing::IsEmpty()) << "a press on a piece is the piece's";
    Walk("tap @ZoomButton\nwait 2");
    EXPECT_EQ(board.Scale().x, 2 * zoomedOut);
    EXPECT_TRUE(checker.IsSolved());
    // The place is read again after the zoom, because the board's scale has doubled since the
    // piece was dropped.
    EXPECT_LT(glm::distance(piece->WorldPosition(), checker.SolutionPosition()), 0.01f);

    Walk("press 640 700\nrelease");
    // A press and its release count as two events, so the button's tap and the desk's press give 2
    // + 2.
    EXPECT_EQ(boardPresses.times.size(), 4) << "the zoom button's tap, and the desk's press and release";
}

TEST_F(PuzzleTest, TheDeskCoversTheScreenAndItsNearEdgeLiesOnTheBottom) {
    Open("puzzle_03");
    const Rect desk = Named("Background").Get<SpriteRenderer>()->WorldBounds();
    // Integer division drops the remainder before multiplying back: a width of 1280 at a scale of
    // 3 gives 426 * 3 = 1278.
    const int scale = PerfectPixel::Scale();
    // Stretched to the screen's whole art pixels.
    EXPECT_NEAR(desk.Size().x, static_cast<float>(Screen::Width() / scale * scale), 0.01f);
    EXPECT_NEAR(desk.Size().y, static_cast<float>(Screen::Height() / scale * scale), 0.01f);
    EXPECT_NEAR(desk.Centre().x, 0, 0.01f);
    EXPECT_NEAR(Named("WallElements").WorldPosition().y, -static_cast<float>(Screen::Height()) / 2, 0.01f);
}

TEST_F(PuzzleTest, TheDebugBypassWinsWithThePiecesWhereTheyLie) {
    options.debug = true;
    Open("puzzle_03");
    const Handle<Object> piece = PlatesGameController::instance->GetCurrentPlate()->Pieces().front();
    const Vec2 loose = piece->WorldPosition();
    // The two shoulder inputs are held while Action1 is tapped.
    Walk("pad-down LeftBumper\npad-down RightTrigger\npad Action1");
    const double bypassed = Clock::Time();
    Walk("wait 0.5");
    EXPECT_EQ(piece->WorldPosition(), loose);
    // The win does not pass through the pieces: none is moved home or marked solved, yet the
    // report and the achievement follow as usual.
    EXPECT_FALSE(piece->Get<PlateSolutionChecker>()->IsSolved());
    Walk(R"(see "Solved")");
    EXPECT_THAT(reports->times, ElementsAre(DoubleNear(bypassed + 1, SLACK)));
    EXPECT_THAT(achievements->granted, ElementsAre(story::Achievement::AchievementID_Solve_Puzzle_Plates));
}

TEST_F(PuzzleTest, ThePlateChoiceReportsAfterItsFadeWithNoDialogAndNoAchievement) {
    Open("puzzle_03_pre");
    const double opened = Clock::Time();
    EXPECT_FALSE(menus::WarningExit::instance);
    // Input from both devices must not hurry the scene; the timing check at the end would show it.
    Walk("press 640 360\nrelease\npad Action1");
    // She looks from one saucer to another, and at first at the middle one.
    const Image& head = *Named("Head").Get<Image>();
    EXPECT_THAT(head.GetSprite().Name(), testing::EndsWith("head_1"));
    std::set<std::string> looks;
    // At sixty frames a second this is four seconds, which ends before the fade, so the black
    // image is still fully transparent afterwards.
    for (int frame = 0; frame < 4 * 60; ++frame) {
        Player().Frame();
        looks.insert(head.GetSprite().Name());
    }
    EXPECT_GE(looks.size(), 2);
    for (const std::string& look : looks)
        EXPECT_THAT(look, testing::MatchesRegex(".*choice/head_[012]"));
    EXPECT_EQ(Named("Black").Get<Image>()->GetColor().a, 0);
    Walk(R"(see "Solved")");
    // Its five seconds and its own fade began with the scene, the test's count after the scene had faded in.
    ASSERT_EQ(reports->times.size(), 1);
    // The fade-in is added because the scene's own clock was already running during it. With a
    // fade of 0.5, the report would come 4.85 after the recorded opening.
    EXPECT_NEAR(reports->times.front() - opened + Constants::K_FADE_DURATION, 5.35, SLACK);
    EXPECT_THAT(achievements->granted, testing::IsEmpty());
    EXPECT_EQ(Interstitials(), 1);
}

// Bool() yields false and then true, which runs each parameterised test by mouse and by pad.
INSTANTIATE_TEST_SUITE_P(, PlatesTest, testing::Bool(), PuzzleInputTest::NameOf);

} // namespace
} // namespace veyla::puzzles
