/*
 * Plays the hint, bypass, overlay, gamepad-hint and drag code that puzzles share, and checks it
 * through scene objects, sounds, reports and the events that the SDK double received. Most tests
 * open a puzzle, run a small script of taps, pad presses and waits, and then compare what is there
 * at that moment, so the waits are part of what is tested. The hint tests run once by pointer and
 * once by pad. The last test needs no scene: it checks the stick's mapping and speed curve as
 * plain functions.
 */
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/managers.h"
#include "framework/scene_change/fade_controller.h"
#include "framework/ui/generic_button_script.h"
#include "framework/ui/stage.h"
#include "menus/warnings/warning_exit.h"
#include "puzzles/common/basic_drag_interaction.h"
#include "puzzles/common/gamepad_hint_controller.h"
#include "puzzles/common/hint_image_slider.h"
#include "puzzles/common/hints_controller.h"
#include "puzzles/common/puzzle_events.h"
#include "puzzles/common/show_hint.h"
#include "puzzles/common/stick_carry.h"
#include "puzzles/puzzle_fixture.h"
#include "puzzles/puzzle_scenes.h"

namespace veyla::puzzles {
namespace {

using testing::ElementsAre;

// A Do call takes the pointer's script and the pad's script for the same action, and the suite's
// Bool parameter picks one. Both must leave the puzzle in the same state, because the expectations
// after them are shared.
class HintsTest : public PuzzleInputTest {
protected:
    void WatchVideo() { Do("tap @AdsButton\nwait 3", "pad Action4\nwait 3"); }
    // The wait lets the window finish fading, since the tests compare its alpha with exactly 0 or
    // 1.
    void AskForHints() { Do("poke @HintsButton\nwait 0.6", "pad LeftStickButton\nwait 0.6"); }
    void AskForBypass() { Do("poke @BypassPuzzleButton", "pad RightStickButton"); }
    static float WindowAlpha() { return Named("HintWindow").Get<CanvasGroup>()->Alpha(); }
    static bool IsUsable(std::string_view key) {
        return Named(key).Get<GenericButtonScript>()->GetButton().IsInteractable();
    }
};

TEST_P(HintsTest, OneVideoOpensThePictures) {
    Open("puzzle_01");
    Walk("see \"after 1 video\" 0\nsee \"after 2 videos\" 0");
    // In the first round no video has been watched. In the second, a video has ended with "0", and
    // the window must still stay shut, so that result earns nothing. The video with "1" comes last
    // and is the one that counts below.
    for (const char* result : {"0", "1"}) {
        AskForHints();
        EXPECT_EQ(WindowAlpha(), 0);
        Sdk().videoResult = result;
        WatchVideo();
    }
    Walk("see \"X2\" 0\nabsent \"after 1 video\"\nsee \"after 2 videos\" 0");
    AskForHints();
    EXPECT_EQ(WindowAlpha(), 1);
    // Two videos were played, yet the list must hold exactly one event.
    EXPECT_THAT(Sdk().received[platform::U8SDK::SendAndroid::UmCustomEvent], ElementsAre("rewardvideo01"));

    const Image& picture = *Named("HintPicture").Get<Image>();
    const std::vector<Sprite> hints = Sprite::Frames("puzzles/lights/hints");
    EXPECT_EQ(picture.GetSprite(), hints[0]);
    // There is nothing before the first picture, so the change runs its full course and ends on
    // the same picture instead of wrapping to the last. At 0.4 seconds it is below half alpha, and
    // at 1.1 it is full again.
    Do("poke @PreviousHint\nwait 0.4", "pad DPadLeft\nwait 0.4");
    EXPECT_LT(picture.Alpha(), 0.5f) << "the first picture fades out and in again";
    Walk("wait 0.7");
    EXPECT_EQ(picture.GetSprite(), hints[0]);
    EXPECT_EQ(picture.Alpha(), 1);
    // The sprite is swapped in the middle of the change, not at the press: 0.2 seconds after the
    // first press the old picture is still there, at 0.6 the new one is fading in, and at 1.1 it
    // is full.
    Do("poke @NextHint\nwait 0.2\npoke @NextHint", "pad DPadRight\nwait 0.2\npad DPadRight");
    EXPECT_EQ(picture.GetSprite(), hints[0]);
    Walk("wait 0.4");
    EXPECT_EQ(picture.GetSprite(), hints[1]);
    EXPECT_LT(picture.Alpha(), 1);
    Walk("wait 0.5");
    EXPECT_EQ(picture.Alpha(), 1);
    // A press that had been queued instead of dropped would show the third picture by now.
    Walk("wait 1");
    EXPECT_EQ(picture.GetSprite(), hints[1]) << "the second press came during the change";

    Do("tap @CloseHint\nwait 0.6", "pad Action2\nwait 0.6");
    EXPECT_EQ(WindowAlpha(), 0);
}

TEST_P(HintsTest, TwoVideosBuyABypassThatSparesOneInterstitial) {
    Open("puzzle_01");
    WatchVideo();
    AskForBypass();
    // One video is not enough for a bypass. The wait outlasts the three seconds that a granted
    // bypass takes to report, so an empty list here means that none is on its way.
    Walk("wait 4");
    EXPECT_THAT(reports->times, testing::IsEmpty());

    WatchVideo();
    EXPECT_FALSE(IsUsable("AdsButton")) << "a third video would unlock nothing";
    AskForBypass();
    // Taken right after the request, because the report is timed from there and not from the end
    // of the video.
    const double bypassed = Clock::Time();
    // The expectation fails if either button is usable, so both must be off.
    EXPECT_FALSE(IsUsable("BypassPuzzleButton") || IsUsable("HintsButton"));
    Walk(R"(see "Solved")");
    // The win of the puzzle, as if solved.
    EXPECT_THAT(reports->times, ElementsAre(testing::DoubleNear(bypassed + 3, SLACK)));
    EXPECT_EQ(sounds->Count("puzzle_light_win_sound"), 1);
    EXPECT_THAT(achievements->granted, ElementsAre(story::Achievement::AchievementID_Solve_Puzzle_Lights));
    EXPECT_EQ(Interstitials(), 0);
    EXPECT_THAT(Sdk().received[platform::U8SDK::SendAndroid::UmCustomEvent], ElementsAre("rewardvideo03"));

    // The same scene is loaded again and solved by play. The count goes from 0 to 1, so the bypass
    // spared the interstitial of its own win only.
    Walk("answer \"Again\"\nscene 13\nsee \"X1\" 0\nplay 60 \"Solved\"");
    EXPECT_EQ(Interstitials(), 1);
}

INSTANTIATE_TEST_SUITE_P(, HintsTest, testing::Bool(), PuzzleInputTest::NameOf);

// The two shoulder controls are pressed and never released, so both Action1 presses fall within
// the chord.
constexpr const char* DEBUG_CHORD_TWICE = R"(
    wait 3
    pad-down LeftBumper
    pad-down RightTrigger
    pad Action1
    pad Action1
    wait 4
)";

// Leaves options.debug as the fixture sets it; the next test turns it on and gets a win from each
// press of the same chord.
TEST_F(PuzzleTest, TheDebugChordDoesNothingInARelease) {
    Open("puzzle_01");
    Walk(DEBUG_CHORD_TWICE);
    EXPECT_THAT(reports->times, testing::IsEmpty());
}

// In the middle of a step of the battle, which plays on meanwhile.
TEST_F(PuzzleTest, TwoWinsGiveOneReport) {
    options.debug = true;
    Open("puzzle_17");
    Walk("wait 3\npad-down LeftBumper\npad-down RightTrigger\npad Action1");
    // Stands between the two presses, so the report is timed from the first win. The second win
    // plays its sound as well but must neither add a report nor move the first one.
    const double bypassed = Clock::Time();
    Walk("pad Action1\nwait 1.5");
    EXPECT_THAT(reports->times, testing::IsEmpty());
    Walk(R"(see "Solved")");
    EXPECT_EQ(sounds->Count("puzzle_light_win_sound"), 2);
    // Two seconds here, against three after the bypass in puzzle_01. The interstitial is shown
    // too, which the bypass bought with videos avoids.
    EXPECT_THAT(reports->times, ElementsAre(testing::DoubleNear(bypassed + 2, SLACK)));
    EXPECT_EQ(Interstitials(), 1);
}

// One row of the table below. The test reads the first character of hints to tell whether a panel
// is expected, so a puzzle without one needs an empty string and not null.
struct Overlays {
    const char* puzzle;
    /// The scene that the story loads for it.
    int scene;
    /// The pictures that its hints panel shows, or none where it has no panel.
    const char* hints;
    // One flag for two objects: the exit canvas and the inactivity watchdog must be both there or
    // both missing.
    bool exitAndInactivity = true;

    friend void PrintTo(const Overlays& overlays, std::ostream* out) { *out << overlays.puzzle; }
};

class OverlaysTest : public PuzzleTest, public testing::WithParamInterface<Overlays> {};

TEST_P(OverlaysTest, EveryPuzzleSceneButThePlateChoiceGetsTheExitDialogItsOwnHintsAndTheWatchdog) {
    const Overlays& expected = GetParam();
    EXPECT_EQ(story::PuzzleInfo::Parse(expected.puzzle).value().scene, expected.scene);
    Open(expected.puzzle);
    const Object& scene = World::SceneRoot();
    EXPECT_EQ(static_cast<bool>(scene.Find(menus::EXIT_CANVAS_NAME)), expected.exitAndInactivity);
    EXPECT_EQ(static_cast<bool>(scene.Find("Inactivity")), expected.exitAndInactivity);
    // An ASSERT, because the lines below go through the instance and must not run when it is
    // unexpectedly null.
    ASSERT_EQ(static_cast<bool>(HintsController::instance), *expected.hints != 0);
    if (*expected.hints != 0) {
        EXPECT_TRUE(HintsController::instance->GetObject().IsActive());
        EXPECT_EQ(Named("HintPicture").Get<Image>()->GetSprite(), Sprite::Frames(expected.hints).at(0));
    }
}

// Scene numbers do not follow puzzle numbers (puzzle_09 is 20 but puzzle_10 is 19), so each row
// states its own.
INSTANTIATE_TEST_SUITE_P(
    , OverlaysTest,
    testing::Values(
        Overlays{"puzzle_01", 13, "puzzles/lights/hints"}, Overlays{"puzzle_02", 14, "puzzles/bookcase/hints"},
        Overlays{"puzzle_03", 15, "puzzles/plates/hints"}, Overlays{"puzzle_03_pre", 16, "", false},
        Overlays{"puzzle_06", 17, "puzzles/wall/hints"}, Overlays{"puzzle_07", 18, "puzzles/blocks/hints"},
        Overlays{"puzzle_09", 20, "puzzles/shaturanga/hints"}, Overlays{"puzzle_10", 19, "puzzles/circles/hints"},
        Overlays{"puzzle_11", 23, "puzzles/teletext/hints"}, Overlays{"puzzle_12", 21, "puzzles/maze/hints"},
        Overlays{"puzzle_13", 24, "puzzles/compass/hints"}, Overlays{"puzzle_14", 25, "puzzles/furnace/hints"},
        Overlays{"puzzle_15", 26, "puzzles/photo/hints"}, Overlays{"puzzle_16", 22, "puzzles/cryptex/hints"},
        Overlays{"puzzle_17", 27, ""}),
    [](const testing::TestParamInfo<Overlays>& info) { return std::string(info.param.puzzle); });

struct FirstTouch {
    const char* puzzle;
    const char* touch;
    /// The start of a sound that shows that the touch reached the puzzle.
    const char* sound;

    friend void PrintTo(const FirstTouch& touch, std::ostream* out) { *out << touch.puzzle; }
};

class FirstTouchTest : public PuzzleTest, public testing::WithParamInterface<FirstTouch> {};

// The first touch is announced by the lights, the bookcase, the plates and the photograph only.
TEST_P(FirstTouchTest, OtherPuzzlesDoNotAnnounceTheFirstTouch) {
    Open(GetParam().puzzle);
    Player().PlugPad(true);
    // Created after the scene is open, so it hears only what the touch causes.
    const Heard<PuzzleStartInteractionEvent> interactions;
    Walk(GetParam().touch);
    // A touch that missed would leave the event list empty too, and the test would pass for the
    // wrong reason. The sound is matched by its start, as some names go on after it.
    EXPECT_TRUE(std::ranges::any_of(sounds->names, [](const std::string& name) {
        return name.starts_with(GetParam().sound);
    })) << "the touch did not reach the puzzle";
    EXPECT_THAT(interactions.times, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    , FirstTouchTest,
    testing::Values(
        FirstTouch{"puzzle_07",
                   "wait 1.1\nstick right 1 0 0.05\nstick right 1 0 0.05\npad-down Action1\nstick left 0 1 0.8\n"
                   "pad-up Action1\nwait 0.6",
                   "puzzle_blocks_wood_slide_"},
        FirstTouch{"puzzle_10", "wait 2.5\ntap @Level1/Circle0\nwait 1.5", "rotate_rotation"},
        FirstTouch{"puzzle_13", "wait 1\npad LeftBumper\nwait 0.5\npad Action1\nwait 0.5", "compass_center_click"},
        FirstTouch{"puzzle_16", "wait 1\ntap @ArrowUp1\nwait 0.8\ntap @Checker\nwait 0.3",
                   "cryptex_right_button_pressed"}),
    [](const testing::TestParamInfo<FirstTouch>& info) { return std::string(info.param.puzzle); });

TEST_F(PuzzleTest, TheGamepadHintIsOnlyForAPlayerWhoHasAPad) {
    const auto hints = [] {
        return World::FindAll([](const Object& object) { return object.Name() == "GamepadHint"; }).size();
    };
    Open("puzzle_01");
    EXPECT_EQ(hints(), 0U);
    // Plugged in only after the scene has opened, which must not bring up a hint later; the next
    // test plugs it in before.
    Player().PlugPad(true);
    Walk("wait 3");
    EXPECT_EQ(hints(), 0U);
}

TEST_F(PuzzleTest, TheGamepadHintBlinksAndStays) {
    Player().PlugPad(true);
    Open("puzzle_01");
    // As the exit key beside it, seen through the puzzle's camera.
    EXPECT_EQ(Named("Corner").Get<Canvas>()->Space(), DrawSpace::SCREEN);
    const SpriteRenderer& stick = *Named("left_stick").Get<SpriteRenderer>();
    EXPECT_EQ(stick.sortingLayer, SortingLayer::FOREGROUND);
    // The limits are a little inside 0 and 1, because alpha is sampled while it moves and a frame
    // may miss the very peak.
    EXPECT_TRUE(Player().WaitFor([&] { return stick.Alpha() > 0.95f; }, 6));
    EXPECT_TRUE(Player().WaitFor([&] { return stick.Alpha() < 0.05f; }, 1));
    // Unplugged, it stays and goes on blinking.
    Player().PlugPad(false);
    EXPECT_TRUE(Player().WaitFor([&] { return stick.Alpha() > 0.95f; }, 10));
    EXPECT_TRUE(Named("GamepadHint").Child(0).IsActive());
}

TEST_F(GameTest, AnEmptyListOfHintsShowsNothing) {
    Launch([](Object&) {});
    Walk("wait 0.1");
    Image& image = AddImage(World::SceneRoot(), "Picture", {});
    auto& slider = image.GetObject().Add<HintImageSlider>(image);
    slider.SetImages({});
    // Stepping through an empty list must not reach for a picture. The wait covers a whole picture
    // change.
    slider.OnClickArrow(1);
    Walk("wait 1.1");
    EXPECT_FALSE(image.IsEnabled());
}

TEST_F(GameTest, ABoardAnnouncesItsPressesAndReleases) {
    Launch([](Object& scene) {
        BuildManagers(scene);
        AddPixelCamera(scene);
        Object& board = scene.AddChild("Board");
        board.Add<BoxCollider>(Vec2{200, 200});
        board.Add<BasicDragInteraction>();
        scene.AddChild("FadeIn").Add<FadeInOnStart>();
    });
    Walk("wait 1");
    const Heard<BrickInteractionEvent> heard;
    // The tap falls outside the board's collider and the press inside it. A tap on the board would
    // count twice, once down and once up, so a total of one shows that only the press was heard.
    Walk("tap 10 10\npress 640 360\nwait 0.1");
    EXPECT_EQ(heard.times.size(), 1);
    Walk("release\nwait 0.1");
    EXPECT_EQ(heard.times.size(), 2);
}

TEST_F(GameTest, AHiddenMarkerFlashesOnceRedForNoHintAndYellowAbove) {
    Launch([](Object&) {});
    Walk("wait 0.1");
    // Number 0 takes the last picture given to ShowHint, and 1 and 2 both take the one before it.
    for (const auto& [hintNum, look] : {std::pair{0, "ui/icons/minus"}, {1, "ui/icons/plus"}, {2, "ui/icons/plus"}}) {
        Object& object = World::SceneRoot().AddChild("Hint");
        // Starts inactive, so DoShowHint itself has to activate the object.
        object.SetActive(false);
        auto& sprite = object.Add<SpriteRenderer>();
        auto& marker = object.Add<ShowHint>(sprite, "ui/icons/plus", "ui/icons/minus");
        marker.DoShowHint(1, hintNum);
        // The flash is still at nearly full alpha after 1.5 seconds and is over by 2.1.
        Walk("wait 1.5");
        EXPECT_TRUE(object.IsActive() && marker.IsHinting());
        EXPECT_EQ(sprite.GetSprite(), Sprite(look)) << hintNum;
        EXPECT_GT(sprite.Alpha(), 0.9f);
        Walk("wait 0.6");
        EXPECT_FALSE(marker.IsHinting());
        EXPECT_EQ(sprite.Alpha(), 0);
    }
}

TEST_F(PuzzleTest, AGamepadPictureThatIsHeldBelowFullAlphaNeverBlinks) {
    Launch([](Object& scene) {
        AddPixelCamera(scene);
        BuildGamepadHint(AddPixelHolder(scene), {0, 0}, {Stick::LEFT});
    });
    Player().PlugPad(true);
    SpriteRenderer& picture = *Named("Gamepad").Get<SpriteRenderer>();
    const SpriteRenderer& stick = *Named("left_stick").Get<SpriteRenderer>();
    Walk("wait 2.5");
    EXPECT_GT(picture.Alpha(), 0.9f);
    // The tweens go first, as one still running would overwrite the 0.5 set next.
    Tweens::KillOn(Handle<SpriteRenderer>(picture));
    picture.SetAlpha(0.5f);
    // WaitFor gives false when the time runs out, which is the wanted result here. Twelve seconds
    // is longer than either wait for a blink in the test above.
    EXPECT_FALSE(Player().WaitFor([&] { return stick.Alpha() > 0; }, 12));
}

TEST(StickCarry, TheStickReachesTheSquaresCornersAndItsSpeedDoublesFromThresholdToFull) {
    struct Case {
        Vec2 stick;
        Vec2 square;
        /// World units a second along x.
        float speedX;
    };
    const float diagonal = std::sqrt(0.5f);
    // Speed is PieceSpeed times the position in the square. At 0.35 that is 125 * 0.35 = 43.75, at
    // 0.7 it is 250 * 0.7 = 175 and at 1 it is 500. A full diagonal push, about (0.707, 0.707) on
    // the stick, becomes the corner (1, 1) and so moves at full speed along both axes. The
    // negative row shows that PieceSpeed goes by the size of the push, and the sign comes from the
    // factor.
    const Case cases[] = {
        {{0.35f, 0}, {0.35f, 0}, 43.75f},
        {{0.7f, 0}, {0.7f, 0}, 175},
        {{1, 0}, {1, 0}, 500},
        {{0, -1}, {0, -1}, 0},
        {{diagonal, diagonal}, {1, 1}, 499.8f},
        {{-diagonal, diagonal}, {-1, 1}, -499.8f},
        {{0, 0}, {0, 0}, 0},
    };
    for (const Case& test : cases) {
        const Vec2 square = EllipticalDiscToSquare(test.stick);
        EXPECT_NEAR(square.x, test.square.x, 1e-3f) << test.stick.x << "," << test.stick.y;
        EXPECT_NEAR(square.y, test.square.y, 1e-3f) << test.stick.x << "," << test.stick.y;
        EXPECT_NEAR(PieceSpeed(square.x) * square.x, test.speedX, 0.2f) << test.stick.x << "," << test.stick.y;
    }
    // Halfway from 0.7 to 1, and halfway from 250 to 500: the speed rises in a straight line
    // there.
    EXPECT_FLOAT_EQ(PieceSpeed(0.85f), 375);
    // A hair outside the circle still gives a place.
    EXPECT_FALSE(std::isnan(EllipticalDiscToSquare({1.01f, 0.3f}).x));
}

} // namespace
} // namespace veyla::puzzles
