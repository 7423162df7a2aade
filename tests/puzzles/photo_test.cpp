/*
 * Checks the photo puzzle, in which slices are dragged and turned until each lies upright on its
 * own place. Most tests open puzzle_15, act by pointer, finger or pad, and read the result from
 * the slices' checkers, the controller's count and the dragger. Where steering is not the point,
 * they set a slice's turn or position directly and let a release or a tap do the placing. A win is
 * followed two seconds later by a report, and it also sets back the variable that asks for the
 * shortened replay. The board's scaling is checked apart from the game.
 */
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/scaling/perfect_pixel.h"
#include "menus/warnings/bypass_puzzle_event.h"
#include "menus/warnings/warning_exit.h"
#include "puzzles/common/puzzle_events.h"
#include "puzzles/photo/foto_board.h"
#include "puzzles/photo/foto_dragger_script.h"
#include "puzzles/photo/foto_game_controller.h"
#include "puzzles/photo/foto_solution_checker.h"
#include "puzzles/plates/position_pieces.h"
#include "puzzles/puzzle_fixture.h"
#include "puzzles/zoom/zoom_board.h"
#include "story/variables/flow_variable_storage.h"
#include "story/variables/variable_names.h"
#include "support/engine_test.h"
#include "walk/solvers/solvers.h"

namespace veyla::puzzles {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::EndsWith;

/// A loose slice that no other overlaps, so that a press at its middle takes it.
Handle<Object> Uncovered() {
    const std::vector<Handle<Object>>& slices = FotoGameController::instance->GetCurrentPlate()->Pieces();
    // A slice is 48 art pixels across, and the board's scale turns that into world units: at scale
    // 3 two slices overlap when they are less than 144 apart both across and up.
    const float reach = 48 * slices.front()->Parent()->Scale().x;
    const auto isClear = [&](const Handle<Object>& slice) {
        return !slice->Get<FotoSolutionChecker>()->IsBlocked() &&
               std::ranges::none_of(slices, [&](const Handle<Object>& other) {
                   const Vec2 apart = glm::abs(other->WorldPosition() - slice->WorldPosition());
                   return other != slice && apart.x < reach && apart.y < reach;
               });
    };
    const auto found = std::ranges::find_if(slices, isClear);
    // Gives an empty handle when no loose slice lies clear of the others.
    return found == slices.end() ? Handle<Object>() : *found;
}

/// The whole game, with a script that may first set the replay's variable, opening the photo.
class PhotoTest : public PuzzleInputTest {
protected:
    void OpenWith(bool isReplay) { Open("puzzle_15", isReplay ? "@set $bypassFotoPuzzle = 'yes'" : ""); }

    static FotoGameController& Game() { return *FotoGameController::instance; }
    static FotoDraggerScript& Dragger() { return *FotoDraggerScript::instance; }
    static const std::vector<Handle<Object>>& Slices() { return Game().GetCurrentPlate()->Pieces(); }
    static FotoSolutionChecker& Checker(const Handle<Object>& slice) { return *slice->Get<FotoSolutionChecker>(); }
    static SpriteRenderer& Photo(const Handle<Object>& slice) { return *Checker(slice).spriteChild; }
    // Counts from the slices themselves, apart from the controller's own currentSolvedPieces, so
    // that the two can be checked against each other.
    static int Placed() {
        return static_cast<int>(std::ranges::count_if(Slices(), [](auto& slice) { return Checker(slice).IsPlaced(); }));
    }
    static std::string Variable() {
        return story::SessionVariables()->GetValue(story::Variables::BYPASS_PHOTO_PUZZLE).AsString();
    }

    /// Takes a free slice: by mouse the given one, by pad whichever the focus lands on.
    Handle<Object> Take(const Handle<Object>& slice) {
        if (!GetParam()) {
            Walk("press " + WalkPlace(slice->WorldPosition()));
            return slice;
        }
        // A nudge of the stick puts the focus on some slice, which the held button then takes. It
        // need not be the one given, so callers must go on with the returned handle.
        Walk("stick right 1 0 0.1\npad-down Action1");
        return Dragger().FocusedPiece();
    }
    /// Carries the held slice to a world point and lets it go.
    void LetGoAt(const Handle<Object>& slice, Vec2 world) {
        if (!GetParam()) {
            Walk(fmt::format("move {} 0.3\nrelease", WalkPlace(world)));
            return;
        }
        Walk("wait 0.1");
        // With the pad the slice is set down directly rather than steered; the release of the
        // button is what tests its place.
        slice->SetWorldPosition(world);
        Walk("pad-up Action1");
    }
};

TEST_P(PhotoTest, TheFixedSliceLiesHomeInColourAndTheOthersAreSepiaAndTurnedByQuarters) {
    OpenWith(false);
    ASSERT_EQ(Slices().size(), 12);
    EXPECT_EQ(Game().totalNumPieces, 12);
    EXPECT_EQ(Game().currentSolvedPieces, 1) << "the fixed slice counts from the start";
    std::set<float> turns;
    for (int id = 0; id < 12; ++id) {
        const FotoSolutionChecker& checker = Checker(Slices().at(id));
        EXPECT_EQ(checker.ID, id);
        if (id == FotoGameController::BLOCKED_SLICE) {
            EXPECT_TRUE(checker.IsPlaced());
            EXPECT_THAT(checker.spriteChild->GetSprite().Name(), EndsWith("colour_4"));
            // Slices at home are stacked by the order they came: this one has -101, and the next
            // to be placed gets -102.
            EXPECT_EQ(checker.spriteChild->sortingOrder, -101);
            continue;
        }
        EXPECT_FALSE(checker.IsPlaced());
        EXPECT_THAT(checker.spriteChild->GetSprite().Name(), EndsWith(fmt::format("sepia_{}", id)));
        EXPECT_THAT(Game().fotosColor.at(id).Name(), EndsWith(fmt::format("colour_{}", id)));
        // Turns are drawn at random but in whole quarters, so the remainder by 90 is zero for 0,
        // 90, 180 and 270 alike.
        EXPECT_EQ(std::fmod(checker.Turn(), 90.0f), 0) << id;
        EXPECT_EQ(checker.Overlay()->Rotation(), checker.childGO->Rotation()) << id;
        turns.insert(checker.Turn());
    }
    EXPECT_GE(turns.size(), 2) << "the turns are drawn";
    // The fixed slice counts as placed from the start but still glides to its place, so its
    // position is compared only after the flight.
    Walk("wait 8");
    const FotoSolutionChecker& fixed = Checker(Slices().at(FotoGameController::BLOCKED_SLICE));
    EXPECT_LT(glm::distance(fixed.GetObject().WorldPosition(), fixed.SolutionPosition()), 0.01f);
    EXPECT_EQ(fixed.mySpriteRenderer->sortingOrder, FotoSolutionChecker::SOLVED_ORDER);
}

TEST_P(PhotoTest, ASliceTurnedOnItsPlaceStaysInSepiaAndUprightItIsDrawnHomeInColour) {
    OpenWith(false);
    const Heard<PuzzleStartInteractionEvent> interactions;
    Handle<Object> slice = Take(Uncovered());
    ASSERT_TRUE(slice);
    EXPECT_EQ(Photo(slice).GetColor(), FotoDraggerScript::grabColor);
    FotoSolutionChecker& checker = Checker(slice);
    // Turned a quarter, the slice may lie exactly on its place and still not be accepted; place
    // and turn are both needed.
    checker.SetTurn(90);
    LetGoAt(slice, checker.SolutionPosition());
    Walk("wait 0.5");
    EXPECT_FALSE(checker.IsPlaced());
    EXPECT_THAT(Photo(slice).GetSprite().Name(), testing::HasSubstr("sepia_"));
    EXPECT_NEAR(glm::distance(slice->WorldPosition(), checker.SolutionPosition()), 0, 1) << "where it was let go";
    // The pad's slice keeps its focus tint; the pointer's loses its tint.
    EXPECT_EQ(Photo(slice).GetColor(), GetParam() ? FotoDraggerScript::focusColor : FotoDraggerScript::unselectColor);

    // Taken again and turned back upright, it goes home.
    if (GetParam()) {
        // LeftBumper adds 90, so three presses take the slice from 90 through 180 and 270 to
        // upright. The pointer case sets the turn directly, after the press.
        Walk("pad LeftBumper\nwait 0.1\npad LeftBumper\nwait 0.1\npad LeftBumper\npad-down Action1");
    } else {
        Walk("press " + WalkPlace(slice->WorldPosition()));
        checker.SetTurn(0);
    }
    ASSERT_EQ(Dragger().PieceDragged(), slice) << Dragger().PieceDragged()->Name();
    // Let go four fifths of the threshold to the side, the slice is near enough; it is marked
    // placed at once and drawn the rest of the way within the following second.
    LetGoAt(slice, checker.SolutionPosition() + Vec2(checker.DistanceThreshold() * 0.8f, 0));
    EXPECT_TRUE(checker.IsPlaced());
    EXPECT_EQ(Game().currentSolvedPieces, 2);
    EXPECT_THAT(Photo(slice).GetSprite().Name(), testing::HasSubstr("colour_"));
    EXPECT_FALSE(checker.Overlay()->IsActive());
    EXPECT_EQ(Photo(slice).GetColor(), FotoDraggerScript::unselectColor);
    EXPECT_EQ(Photo(slice).sortingOrder, -102);
    EXPECT_FALSE(Dragger().FocusedPiece());
    Walk("wait 1");
    EXPECT_EQ(slice->WorldPosition(), checker.SolutionPosition());
    EXPECT_EQ(checker.mySpriteRenderer->sortingOrder, FotoSolutionChecker::SOLVED_ORDER);
    // The slice was taken twice, but the interaction is told once. The pick sound is heard each
    // time, in one of several variants, hence the sum below.
    EXPECT_EQ(interactions.times.size(), 1);
    int picks = 0;
    for (int sound = 1; sound <= FotoDraggerScript::PICK_SOUNDS; ++sound)
        picks += static_cast<int>(sounds->Count(fmt::format("foto_pick_{}", sound)));
    EXPECT_EQ(picks, 2);
}

class PhotoDealTest : public PuzzleTest, public testing::WithParamInterface<int> {};

TEST_P(PhotoDealTest, NoLooseSliceIsDealtOntoThePhotosPlace) {
    // The photo is three slices of 48 across and four down, around the middle of the board.
    constexpr Vec2 HALF_PHOTO{72, 96};
    // The deal depends on the seed, which has to be set before the scene opens.
    options.seed = GetParam();
    Open("puzzle_15");
    const Object& board = Named("Holder");
    for (const Handle<Object>& slice : FotoGameController::instance->GetCurrentPlate()->Pieces()) {
        if (slice->Get<FotoSolutionChecker>()->IsBlocked())
            continue;
        // Dividing by the board's scale gives art pixels from its middle, the unit of HALF_PHOTO.
        // A slice passes once its middle is outside on one axis: 80 across and 10 up passes, 60
        // and 90 fails.
        const Vec2 place = glm::abs(slice->WorldPosition() - board.WorldPosition()) / board.Scale().x;
        EXPECT_TRUE(place.x >= HALF_PHOTO.x || place.y >= HALF_PHOTO.y)
            << slice->Name() << " at " << place.x << "," << place.y;
    }
}

// Range leaves out its end, so the seeds are 1 to 5.
INSTANTIATE_TEST_SUITE_P(Seeds, PhotoDealTest, testing::Range(1, 6));

TEST_F(PuzzleTest, ATapTurnsASliceAQuarterAndOneLyingOnItsPlaceTurnedBackIsPlacedByIt) {
    Open("puzzle_15");
    const Handle<Object> slice = FotoGameController::instance->GetCurrentPlate()->Pieces().at(10);
    FotoSolutionChecker& checker = *slice->Get<FotoSolutionChecker>();
    checker.SetTurn(0);
    // A press and release with no movement between is a tap. It adds a quarter, and either of two
    // sounds may play, so their counts are summed.
    Walk(fmt::format("press {}\nrelease", WalkPlace(slice->WorldPosition())));
    EXPECT_EQ(checker.Turn(), 90) << "a tap away from its place turns it";
    EXPECT_FALSE(checker.IsPlaced());
    EXPECT_EQ(sounds->Count("foto_rotate_1") + sounds->Count("foto_rotate_2"), 1);

    slice->SetWorldPosition(checker.SolutionPosition());
    // One quarter short of upright and already on its place, so the tap's turn to 0 completes it:
    // a tap tests the place after turning.
    checker.SetTurn(-90);
    Walk(fmt::format("press {}\nrelease", WalkPlace(slice->WorldPosition())));
    EXPECT_TRUE(checker.IsPlaced());
    EXPECT_EQ(checker.Turn(), 0);

    // A press and a release further apart than an art pixel is a drag, which turns nothing.
    const Handle<Object> other = FotoGameController::instance->GetCurrentPlate()->Pieces().at(0);
    const float before = other->Get<FotoSolutionChecker>()->Turn();
    const Vec2 from = other->WorldPosition();
    Walk(fmt::format("press {}\nmove {} 0.2\nrelease", WalkPlace(from),
                     WalkPlace(from + Vec2(static_cast<float>(PerfectPixel::Scale()) + 1, 0))));
    EXPECT_EQ(other->Get<FotoSolutionChecker>()->Turn(), before);
}

TEST_F(PuzzleTest, TheBumpersTurnTheFocusedSliceEitherWayWhetherOrNotItIsHeld) {
    Open("puzzle_15");
    Player().PlugPad(true);
    Walk("stick right 1 0 0.1");
    const FotoDraggerScript& dragger = *FotoDraggerScript::instance;
    const Handle<Object> slice = dragger.FocusedPiece();
    ASSERT_TRUE(slice);
    EXPECT_EQ(slice->Get<FotoSolutionChecker>()->spriteChild->GetColor(), FotoDraggerScript::focusColor);
    FotoSolutionChecker& checker = *slice->Get<FotoSolutionChecker>();
    checker.SetTurn(0);
    Walk("pad RightBumper");
    // RightBumper takes off a quarter, and 0 wraps to 270 rather than going negative. Two presses
    // of LeftBumper then pass 360: 270 and 180 make 450, which reads as 90.
    EXPECT_EQ(checker.Turn(), 270);
    Walk("pad-down Action1\npad LeftBumper\nwait 0.1\npad LeftBumper");
    EXPECT_EQ(checker.Turn(), 90);
    EXPECT_EQ(checker.Overlay()->Rotation(), checker.childGO->Rotation());
    EXPECT_EQ(dragger.PieceDragged(), slice);
    EXPECT_FALSE(checker.IsPlaced()) << "a turn never tests the place";
}

TEST_F(PuzzleTest, TwoFingersDropTheHeldSliceAndTestItsPlace) {
    Open("puzzle_15");
    const Handle<Object> slice = Uncovered();
    FotoSolutionChecker& checker = *slice->Get<FotoSolutionChecker>();
    checker.SetTurn(0);
    Player().UseFinger();
    Player().Press(Camera::WorldToScreen(slice->WorldPosition()));
    Player().Move(Camera::WorldToScreen(checker.SolutionPosition()), 0.3);
    ASSERT_EQ(FotoDraggerScript::instance->PieceDragged(), slice);
    // A second finger ends the drag as a release would, so the slice held over its place is tested
    // and accepted. The event is handled in the frame run next.
    Player().Send({input::FingerDown{1, Screen::Size() / 3.0f}});
    Player().Frame();
    EXPECT_FALSE(FotoDraggerScript::instance->PieceDragged());
    EXPECT_TRUE(checker.IsPlaced());
}

TEST_F(PuzzleTest, APointerDragStaysOnTheScreen) {
    Open("puzzle_15");
    const Handle<Object> slice = Uncovered();
    const Vec2 from = slice->WorldPosition();
    Walk("press " + WalkPlace(from));
    Player().Move({-500, -500}, 0.2);
    // The pointer goes far outside, but the slice stops at the edge of the screen. World zero is
    // the middle, so on 1280 by 720 the corner is at -640, -360.
    EXPECT_EQ(slice->WorldPosition(),
              Vec2(-static_cast<float>(Screen::Width() / 2), -static_cast<float>(Screen::Height() / 2)));
    Player().Release();
}

TEST_P(PhotoTest, AllSlicesPlacedWinAndTheReportFollowsTwoSecondsAfterTheWinSound) {
    OpenWith(false);
    // Each round must find a move; the assertion ends the test if the solver gives up, which would
    // otherwise loop for ever.
    while (Placed() < 12)
        ASSERT_TRUE(walk::MakePuzzleMove(Player()));
    const double won = Clock::Time();
    EXPECT_EQ(sounds->Count("puzzle_light_win_sound"), 1);
    EXPECT_FALSE(walk::MakePuzzleMove(Player())) << "nothing is left to move";
    Walk(R"(see "Solved")");
    EXPECT_THAT(reports->times, ElementsAre(DoubleNear(won + 2, SLACK)));
    EXPECT_THAT(achievements->granted, ElementsAre(story::Achievement::AchievementID_Solve_Puzzle_Photo));
    EXPECT_EQ(Variable(), "no");
}

TEST_P(PhotoTest, TheReplayAfterARestartLeavesOnlySliceTenAndItsWinEndsTheReplay) {
    OpenWith(true);
    ASSERT_EQ(Variable(), "yes");
    // Slices are marked placed well before their flights end, so the count is right after 0.3
    // seconds, while places and turns are compared only after 1.5.
    Walk("wait 0.3");
    EXPECT_EQ(Placed(), 11);
    EXPECT_EQ(Game().currentSolvedPieces, 11) << "the fixed slice is not counted twice";
    const Handle<Object> last = Slices().at(FotoGameController::SLICE_LEFT_TO_PLAYER);
    EXPECT_FALSE(Checker(last).IsPlaced());
    EXPECT_EQ(last->LocalPosition(), FotoGameController::SLICE_LEFT_POSITION);
    Walk("wait 1.2");
    for (int id = 0; id < 12; ++id) {
        if (id == FotoGameController::SLICE_LEFT_TO_PLAYER)
            continue;
        const FotoSolutionChecker& checker = Checker(Slices().at(id));
        EXPECT_LT(glm::distance(checker.GetObject().WorldPosition(), checker.SolutionPosition()), 0.01f) << id;
        EXPECT_EQ(checker.Turn(), 0) << id;
        EXPECT_THAT(checker.spriteChild->GetSprite().Name(), EndsWith(fmt::format("colour_{}", id)));
    }
    while (walk::MakePuzzleMove(Player())) {
    }
    EXPECT_TRUE(Checker(last).IsPlaced());
    Walk(R"(see "Solved")");
    EXPECT_EQ(reports->times.size(), 1);
    EXPECT_EQ(Variable(), "no") << "the next play is a full one";
}

TEST_F(PuzzleTest, TheReplayStaggersTheFlightsByAHundredthOfASecond) {
    Open("puzzle_15");
    FotoGameController& game = *FotoGameController::instance;
    game.DoSemiCompletePuzzle();
    // Each slice starts its flight a hundredth later than the one before, and ends a second after that.
    const auto distances = [&] {
        std::vector<float> left;
        for (const Handle<Object>& slice : game.GetCurrentPlate()->Pieces())
            left.push_back(
                glm::distance(slice->WorldPosition(), slice->Get<FotoSolutionChecker>()->SolutionPosition()));
        return left;
    };
    // Slice ten stays out, so slice 11 is the eleventh to fly: it starts at 0.10 and lands at
    // 1.10. At 1.02 slice 0 has landed and slice 11 has not; at 1.22 it has.
    Walk("wait 1.02");
    const std::vector<float> late = distances();
    EXPECT_LT(late.at(0), 0.01f);
    EXPECT_GT(late.at(11), 0.01f) << "the last one started ten hundredths later";
    Walk("wait 0.2");
    EXPECT_LT(distances().at(11), 0.01f);
}

TEST_F(PuzzleTest, TheDebugBypassAndABypassEventWinAtOnceAndReportOnce) {
    options.debug = true;
    Open("puzzle_15");
    const Handle<Object> slice = FotoGameController::instance->GetCurrentPlate()->Pieces().front();
    const Vec2 loose = slice->WorldPosition();
    Walk("pad-down LeftBumper\npad-down RightTrigger\npad Action1");
    const double bypassed = Clock::Time();
    Walk("wait 1");
    QueueEvent(menus::BypassPuzzleEvent{});
    Walk("wait 0.5");
    // The bypass leaves the slice where it lay and goes straight to the win, sound included, once
    // for the chord and once for the event.
    EXPECT_EQ(slice->WorldPosition(), loose);
    EXPECT_EQ(sounds->Count("puzzle_light_win_sound"), 2);
    Walk(R"(see "Solved")");
    // Two wins, but the story hears the first report only.
    EXPECT_THAT(reports->times, ElementsAre(DoubleNear(bypassed + 2, SLACK)));
    EXPECT_THAT(achievements->granted, ElementsAre(story::Achievement::AchievementID_Solve_Puzzle_Photo));
}

TEST_P(PhotoTest, NothingMovesASliceWhileTheExitDialogShows) {
    OpenWith(false);
    Player().PlugPad(true);
    Walk("pad Start\nsee \"Leave for now?\" 1");
    ASSERT_TRUE(menus::WarningExit::BlocksInput());
    std::vector<std::pair<Vec2, float>> before;
    for (const Handle<Object>& slice : Slices())
        before.emplace_back(slice->WorldPosition(), Checker(slice).Turn());
    if (!GetParam()) {
        // The pad was plugged in to open the dialog with Start; the pointer case takes it out
        // again before it drags and taps.
        Player().PlugPad(false);
        const Vec2 from = Slices().front()->WorldPosition();
        Walk(fmt::format("press {}\nmove {} 0.5\nrelease\npress {}\nrelease", WalkPlace(from),
                         WalkPlace(from + Vec2(60, 0)), WalkPlace(from + Vec2(60, 0))));
    } else {
        Walk("stick right 1 0 0.1\npad LeftBumper\npad-down Action1\nstick left 1 0 0.5\npad-up Action1");
    }
    EXPECT_FALSE(Dragger().PieceDragged());
    EXPECT_FALSE(Dragger().FocusedPiece());
    for (std::size_t slice = 0; slice < before.size(); ++slice) {
        if (slice == FotoGameController::BLOCKED_SLICE)
            continue; // It is still gliding home.
        EXPECT_EQ(Slices().at(slice)->WorldPosition(), before.at(slice).first);
        EXPECT_EQ(Checker(Slices().at(slice)).Turn(), before.at(slice).second);
    }
}

TEST_F(PuzzleTest, TheBackgroundPansTheZoomedBoardOnlyWhenNoSliceIsHeld) {
    Open("puzzle_15");
    Heard<BrickInteractionEvent> presses;
    Walk("press 4 360\nwait 0.2\nrelease");
    EXPECT_EQ(presses.times.size(), 1) << "zoomed out, only the release is told";
    Walk("tap @ZoomButton\nwait 1.5");
    ASSERT_TRUE(ZoomPuzzle15::instance->IsZoomInScale());
    // From here the count belongs to the zoomed board: holding the background for longer than
    // PRESS_DELAY tells of the press, and letting go tells again, two in all.
    presses.times.clear();
    Walk("press 4 360");
    const double pressed = Clock::Time();
    Walk("wait 0.2\nrelease");
    ASSERT_EQ(presses.times.size(), 2);
    EXPECT_NEAR(presses.times.front() - pressed, FotoBackgroundDragger::PRESS_DELAY, 0.04);
}

class FotoScalatorTest : public EngineTest {};

TEST_F(FotoScalatorTest, FitsTheScreenLessTwoAndTheLastOverrideThatApplies) {
    struct Case {
        std::vector<OverrideScalesUnderFloat> overrides;
        float under;
    };
    // Overrides do not add up. One applies if the screen is higher than its height, and the last
    // that does is added to the base of 2: 0.5 then -1 gives 1, the reverse gives 2.5, and a
    // height of 100000 is not reached.
    const Case cases[] = {
        {{}, 2},
        {{{.height = 0, .scalesDown = 0.5f}}, 2.5f},
        {{{.height = 0, .scalesDown = 0.5f}, {.height = 1, .scalesDown = -1}}, 1},
        {{{.height = 1, .scalesDown = -1}, {.height = 0, .scalesDown = 0.5f}}, 2.5f},
        {{{.height = 100000, .scalesDown = 3}}, 2},
    };
    for (const Case& test : cases) {
        Object& object = NewObject("Board");
        auto& scalator = object.Add<FotoScalator>(test.overrides);
        // The tighter side decides: a 1280 by 720 screen gives the smaller of 3.6 and about 9, so
        // 3.6, and a scale of 1.6 after the usual 2.
        const float fits =
            std::min(static_cast<float>(Screen::Height()) / 200, static_cast<float>(Screen::Width()) / 142);
        EXPECT_FLOAT_EQ(scalator.scalesUnder, test.under);
        EXPECT_FLOAT_EQ(object.Scale().x, fits - test.under);
        EXPECT_FLOAT_EQ(object.Scale().y, fits - test.under);
    }
}

INSTANTIATE_TEST_SUITE_P(Input, PhotoTest, testing::Bool(), PhotoTest::NameOf);

} // namespace
} // namespace veyla::puzzles
