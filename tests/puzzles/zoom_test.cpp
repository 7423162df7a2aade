/*
 * Plays scripted taps, drags and pinches on a zoom board and checks its scale, position, state and
 * announcements as time passes. Each test starts with Open, which builds a scene of one board, a
 * press surface and a canvas with the zoom button, then attaches recorders for events and sounds.
 * Input goes in through the test player, the button and the board react, and the results are read
 * from the live objects and the recorded lists. The lists keep growing through a test, so a later
 * check either clears them first or counts from the start.
 */
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "framework/managers.h"
#include "framework/scaling/perfect_pixel.h"
#include "framework/scene_change/fade_controller.h"
#include "framework/ui/palette.h"
#include "framework/ui/stage.h"
#include "puzzles/common/basic_drag_interaction.h"
#include "puzzles/puzzle_fixture.h"
#include "puzzles/zoom/zoom_board.h"

namespace veyla::puzzles {
namespace {

/// A room's picture on a board of the given kind, with a surface over it that announces presses, as a puzzle has.
void BuildBoardScene(Object& scene, ZoomBoardKind kind, bool isBlocked) {
    BuildManagers(scene);
    AddPixelCamera(scene, {.background = palette::INK});
    // The wall's board is wider than the screen in art pixels, so it stands at half the pixel scale.
    const float scale = static_cast<float>(StandardPixelScale()) / 2;
    // The offset is scaled with the board: at a scale of 3 it is -120, the middle of the vertical
    // bounds -366 to 126 in the full HD test.
    const float y = kind == ZoomBoardKind::WALL || kind == ZoomBoardKind::PHOTO ? -40 * scale : 0;
    Object& board = scene.AddChild("Board", {.position = {0, y}, .scale = Vec2(scale)});
    const Sprite room("house/parlour/room");
    // The picture is drawn at twice its size, so its offset is twice its centre. A centre at x =
    // 60 gives -120 + 2 * 60 = 0, which puts the middle on the board's origin, the point it scales
    // about.
    board.AddChild("Room", {.position = -2.0f * room.Bounds().Centre(), .scale = Vec2(2)})
        .Add<SpriteRenderer>(SpriteSettings{.sprite = room});
    Object& surface = scene.AddChild("Surface");
    surface.Add<BoxCollider>(Screen::Size());
    surface.Add<BasicDragInteraction>();
    Object& canvas = AddPixelCanvas(scene, "Canvas", CanvasOrder::SCENE).GetObject();
    AddZoomBoard(canvas, board, kind, {.isBlocked = isBlocked});
}

class ZoomTest : public GameTest {
protected:
    /// Timings are right to within a few frames.
    static constexpr double SLACK = 0.1;

    // The scene's name matters, because the button works in certain scenes and switches itself off
    // elsewhere. Set options before this call, since it launches the game.
    void Open(std::string_view scene, ZoomBoardKind kind = ZoomBoardKind::WALL, bool isBlocked = false) {
        Launch();
        Scenes::Define(
            {.name = std::string(scene), .build = [=](Object& root) { BuildBoardScene(root, kind, isBlocked); }});
        Scenes::Load(scene);
        Walk("wait 0.1");
        FadeController::instance->DoFadeIn(true);
        Walk("wait 0.1");
        // The recorders start after the fade and the waits, so that events from loading the scene
        // don't count towards a test.
        changes.emplace();
        updates.emplace();
        moves.emplace();
        sounds.emplace();
    }

    static ZoomBoard& Board() { return *World::SceneRoot().Find("Board")->Get<ZoomBoard>(); }
    static ZoomMobileButton& Button() { return *World::SceneRoot().Find("Canvas/ZoomButton")->Get<ZoomMobileButton>(); }
    static float Scale() { return Board().GetObject().Scale().x; }
    static Vec2 Position() { return Board().GetObject().WorldPosition(); }
    static std::string Icon() { return Button().image->GetSprite().Name(); }

    /// Two fingers about the middle of the screen, from one gap to the other, then lifted.
    void Pinch(float fromGap, float toGap) {
        Walk(fmt::format("pinch {} {} {} {} 0.3", Screen::Width() / 2, Screen::Height() / 2, fromGap, toGap));
    }
    /// Two fingers held about the middle of the screen, moved slowly enough for no quick pinch.
    void Spread(float fromGap, float toGap) {
        const Vec2 middle = Screen::Size() / 2.0f;
        const auto place = [&](float gap) {
            // Sending FingerDown again for a held finger gives it a new place, so the same call
            // serves for the start and for the moves.
            Input::Inject(input::FingerDown{0, middle - Vec2(gap / 2, 0)});
            Input::Inject(input::FingerDown{1, middle + Vec2(gap / 2, 0)});
        };
        place(fromGap);
        // The starting gap gets a frame of its own, so that the pinch is measured from it and not
        // from a gap already on the move. The fingers stay down until Lift.
        Player().Frame();
        Player().Sweep(0.5, [&](float share) { place(Lerp(fromGap, toGap, share)); });
        Player().Frame();
    }
    void Lift() { Player().Send({input::FingerUp{0}, input::FingerUp{1}}); }
    /// The gap, in screen pixels, that a share of a whole pinch adds.
    static float Gap(float share) { return share * 100 * static_cast<float>(PerfectPixel::Scale()); }

    struct ChangeHeard : Tracked {
        ChangeHeard() { EventManager::Instance()->AddListener(this, &ChangeHeard::Note); }
        void Note(const ZoomChangedEvent& event) { states.push_back(event.isZoomedIn); }
        std::vector<bool> states;
    };
    struct UpdateHeard : Tracked {
        UpdateHeard() { EventManager::Instance()->AddListener(this, &UpdateHeard::Note); }
        // Positive values mean fingers closing and negative ones fingers spreading, from -1 for a
        // whole spread.
        void Note(const ZoomUpdateEvent& event) { percents.push_back(event.porcentaje); }
        std::vector<float> percents;
    };
    struct MoveHeard : Tracked {
        MoveHeard() { EventManager::Instance()->AddListener(this, &MoveHeard::Note); }
        void Note(const BrickInteractionEvent& event) { count += event.type == BrickInteractionType::MOVE ? 1 : 0; }
        int count = 0;
    };

    std::optional<ChangeHeard> changes;
    std::optional<UpdateHeard> updates;
    std::optional<MoveHeard> moves;
    std::optional<HeardSounds> sounds;
};

TEST_F(ZoomTest, ATapZoomsInOverThreeQuartersOfASecondAndASecondTapZoomsOut) {
    Open("puzzle_06");
    const float out = Scale();
    const Vec2 rest = Position();
    EXPECT_EQ(Icon(), "puzzles/zoom/button/in");

    Walk("press @ZoomButton");
    EXPECT_EQ(Icon(), "puzzles/zoom/button/in_pressed");
    Walk("release\nwait 0.3");
    EXPECT_EQ(Icon(), "puzzles/zoom/button/out");
    EXPECT_EQ(sounds->Count("itemMenu_Select"), 1);
    EXPECT_GT(Scale(), out);
    EXPECT_LT(Scale(), 2 * out);
    EXPECT_FALSE(Board().isZoomedIn) << "until the tween completes";
    // Together the waits make 0.8 seconds, just past the 0.75 of a whole zoom. The scale is
    // compared exactly, so the tween must land on its target.
    Walk("wait 0.5");
    EXPECT_EQ(Scale(), 2 * out);
    EXPECT_TRUE(Board().isZoomedIn);

    Walk("tap @ZoomButton\nwait 0.05");
    EXPECT_FALSE(Board().isZoomedIn) << "at once on zooming out";
    Walk("wait 0.75");
    EXPECT_EQ(Scale(), out);
    EXPECT_EQ(Position(), rest);
    EXPECT_EQ(changes->states, std::vector<bool>({true, false}));
    EXPECT_EQ(Icon(), "puzzles/zoom/button/in");
}

TEST_F(ZoomTest, ATapDuringAZoomTakesOnlyTheRestOfTheWayAndItsEndSettlesTheState) {
    Open("puzzle_06");
    const float out = Scale();
    Walk("tap @ZoomButton\nwait 0.3");
    // The share runs from 0 zoomed out to 1 at double scale: at 1.8 times the resting scale it is
    // 0.8, and the way back should take 0.8 of SPEED. An even zoom would have reached just 0.4
    // after 0.3 of its 0.75 seconds.
    const float share = (Scale() - out) / out;
    ASSERT_GT(share, 0.5f) << "the zoom eases out";
    Walk("tap @ZoomButton");
    const double tapped = Clock::Time();
    Player().Require([&] { return Scale() == out; }, 1, "no zoom out");
    EXPECT_NEAR(Clock::Time() - tapped, share * ZoomBoard::SPEED, SLACK);
    // This runs past the moment when the first zoom would have completed, to show that its end
    // does not leave the board marked as zoomed in.
    Walk("wait 1");
    EXPECT_FALSE(Board().isZoomedIn) << "the first zoom's end came after the second had begun";
    EXPECT_EQ(Scale(), out);
}

TEST_F(ZoomTest, ThePlatesBoardAlwaysTakesTheWholeTimeAndOnlyTheLatestZoomSettlesIt) {
    Open("puzzle_03_POST", ZoomBoardKind::PLATES);
    const float out = Scale();
    Walk("tap @ZoomButton\nwait 0.3\ntap @ZoomButton");
    const double tapped = Clock::Time();
    Player().Require([&] { return Scale() == out; }, 1, "no zoom out");
    // The second zoom starts partway, yet takes all of SPEED, where the wall's board takes a share
    // of it.
    EXPECT_NEAR(Clock::Time() - tapped, ZoomBoard::SPEED, SLACK);
    EXPECT_FALSE(Board().isZoomedIn);
}

TEST_F(ZoomTest, ABlockedButtonIgnoresTapsButNotPinches) {
    Open("puzzle_09", ZoomBoardKind::SHATURANGA, true);
    Walk("tap @ZoomButton\nwait 1");
    EXPECT_TRUE(changes->states.empty());
    EXPECT_EQ(sounds->Count("itemMenu_Select"), 0);
    // A pinch zooms without the button's sound, so the count stays at 0 although the board does
    // zoom.
    Pinch(200, 200 + Gap(1));
    Walk("wait 1");
    EXPECT_TRUE(Board().isZoomedIn);
    EXPECT_EQ(sounds->Count("itemMenu_Select"), 0);
}

TEST_F(ZoomTest, AQuickPinchZoomsOnlyBeyondItsRatios) {
    Open("puzzle_15", ZoomBoardKind::PHOTO);
    struct Case {
        bool zoomedIn;
        float ratio;
        bool expected;
    };
    // Zooming in needs a ratio above 1.2 and zooming out one below 0.6, so 1.2 and 0.6 themselves
    // change nothing. The last two cases pinch towards the state already held, which must announce
    // nothing.
    for (const Case& test : {Case{false, 1.2f, false}, Case{false, 1.21f, true}, Case{true, 0.6f, true},
                             Case{true, 0.59f, false}, Case{true, 1.5f, true}, Case{false, 0.5f, false}}) {
        Button().isZoomedIn = test.zoomedIn;
        changes->states.clear();
        Button().OnPinch(test.ratio);
        Walk("wait 0.05");
        EXPECT_EQ(Button().isZoomedIn, test.expected) << test.ratio;
        const bool changed = test.zoomedIn != test.expected;
        EXPECT_EQ(changes->states, changed ? std::vector<bool>{test.expected} : std::vector<bool>{}) << test.ratio;
    }
    EXPECT_EQ(sounds->Count("itemMenu_Select"), 0);
}

TEST_F(ZoomTest, ASlowPinchSettlesByHowFarItWentWhateverTheStateBefore) {
    Open("puzzle_06");
    struct Case {
        float share;
        bool zoomedIn;
    };
    for (const bool before : {false, true}) {
        // The direction decides which state the pinch is taken to start from: closing counts from
        // zoomed in, spreading from zoomed out. Beyond half the way it goes over, otherwise it
        // falls back, so closing by 0.3 ends zoomed in and by 0.7 zoomed out.
        for (const Case& test : {Case{0.3f, true}, Case{0.7f, false}, Case{-0.3f, false}, Case{-0.7f, true}}) {
            if (Board().isZoomedIn != before)
                Walk("tap @ZoomButton");
            Walk("wait 1");
            ASSERT_EQ(Board().isZoomedIn, before);
            changes->states.clear();
            // Positive shares bring the fingers closer.
            Pinch(500, 500 - Gap(test.share));
            EXPECT_NEAR(updates->percents.back(), test.share, 0.01f);
            EXPECT_TRUE(changes->states.empty()) << "the state is told a tenth of a second later";
            Walk("wait 0.15");
            // One announcement is expected even when the state ends as it began, unlike after a
            // quick pinch.
            EXPECT_EQ(changes->states, std::vector<bool>{test.zoomedIn}) << test.share << " from " << before;
            Walk("wait 1");
            EXPECT_EQ(Board().isZoomedIn, test.zoomedIn) << test.share << " from " << before;
        }
    }
}

TEST_F(ZoomTest, ThePinchedBoardFollowsTheFingersAndAWideSpreadHoldsAtAWholePinch) {
    Open("puzzle_06");
    const float out = Scale();
    const Vec2 rest = Position();
    // Spreading from zoomed out scales the board up, and leaves it where it is.
    Spread(200, 200 + Gap(0.25f));
    EXPECT_FLOAT_EQ(updates->percents.back(), -0.25f);
    EXPECT_FLOAT_EQ(Scale(), 1.25f * out);
    // The fingers were not lifted, so this carries on the same pinch from the same 200 gap. Three
    // whole pinches are held at -1, which is double scale.
    Spread(200, 200 + Gap(3));
    EXPECT_EQ(updates->percents.back(), -1);
    EXPECT_FLOAT_EQ(Scale(), 2 * out);
    EXPECT_EQ(Position(), rest);
    Lift();
    Walk("wait 1");
    EXPECT_TRUE(Board().isZoomedIn);
    EXPECT_EQ(Scale(), 2 * out);

    // Closing from zoomed in shrinks it towards where it rests.
    const Vec2 middle = Screen::Size() / 2.0f;
    Walk(fmt::format("touch\ndrag {} {} {} {} 0.5", middle.x, middle.y, middle.x + 200, middle.y + 100));
    const Vec2 panned = Position();
    ASSERT_GT(glm::distance(panned, rest), 100);
    // Half a pinch takes the scale from 2 to 1.5 times the resting one and the board half the way
    // from its panned place to its rest.
    Spread(600, 600 - Gap(0.5f));
    EXPECT_FLOAT_EQ(Scale(), 1.5f * out);
    EXPECT_LT(glm::distance(Position(), Lerp(panned, rest, 0.5f)), 0.01f);
    Lift();
    Walk("wait 1");
    EXPECT_TRUE(Board().isZoomedIn) << "half a pinch falls back";
    EXPECT_EQ(Scale(), 2 * out);
    EXPECT_LT(glm::distance(Position(), panned), 0.01f) << "back to where the pinch began";
}

TEST_F(ZoomTest, TheWallBoardPansWithinItsBoundsOnAFullHdScreen) {
    options.width = 1920;
    options.height = 1080;
    Open("puzzle_06");
    ASSERT_EQ(Board().originalScale, 3);
    EXPECT_EQ(Board().puzzleW, 3024);
    EXPECT_EQ(Board().puzzleH, 1572);
    // The sideways room is half of what the board exceeds the screen by: (3024 - 1920) / 2 = 552.
    // Vertically it is (1572 - 1080) / 2 = 246 either side of the resting height of -120, hence
    // -366 and 126.
    EXPECT_EQ(Board().rightX, -552);
    EXPECT_EQ(Board().leftX, 552);
    EXPECT_EQ(Board().topY, -366);
    EXPECT_EQ(Board().bottomY, 126);

    Walk("tap @ZoomButton\nwait 1\ntouch");
    // Both drags overshoot on both axes. The first would take the board from (0, -120) to (940,
    // -650), as screen y grows downwards and world y upwards, and is held at (552, -366).
    for (const auto& [from, to, expected] : {std::tuple{Vec2(960, 540), Vec2(1900, 1070), Vec2(552, -366)},
                                             {Vec2(1900, 1000), Vec2(20, 20), Vec2(-552, 126)}}) {
        Walk(fmt::format("drag {} {} {} {} 0.5", from.x, from.y, to.x, to.y));
        EXPECT_EQ(Position(), expected) << "dragged to " << to.x << ", " << to.y << " from the top left";
    }
}

TEST_F(ZoomTest, APressBecomesAPanBeyondTwentyPixelsAndThenMovesWithoutAJump) {
    Open("puzzle_06");
    // Moving from 400 to 420 is exactly 20 pixels, which is still a press.
    Walk("tap @ZoomButton\nwait 1\ntouch\npress 400 300\nmove 420 300 0.2");
    EXPECT_EQ(moves->count, 0);
    const Vec2 rest = Position();
    Walk("move 421 300\nwait 0.05");
    EXPECT_EQ(moves->count, 1);
    EXPECT_EQ(Position(), rest);
    // The pan counts from 421, where it began, and not from the press at 400, so the board moves
    // by 50 and not by 71.
    Walk("move 471 300 0.2");
    EXPECT_EQ(Position(), rest + Vec2(50, 0));
    Walk("release\nmove 600 300 0.2");
    EXPECT_EQ(Position(), rest + Vec2(50, 0)) << "the release ended the pan";

    // A second finger stops the pan until the next press.
    Walk("press 400 300\nmove 450 300 0.2");
    const Vec2 panned = Position();
    // Lifting the second finger does not resume the pan, although the first is still down and
    // moving.
    Walk("finger 1 800 300\nwait 0.1\nlift 1\nmove 500 300 0.05");
    EXPECT_FALSE(Board().isMouseDown);
    EXPECT_EQ(Position(), panned);
    Walk("release\nwait 1");
    EXPECT_FALSE(Board().isZoomedIn) << "two fingers that did not move count as a pinch of none, which zooms out";
}

TEST_F(ZoomTest, AMouseSendsMoveButNeverPans) {
    Open("puzzle_06");
    Walk("tap @ZoomButton\nwait 1");
    const Vec2 rest = Position();
    Walk("drag 400 300 600 400 0.5");
    EXPECT_EQ(moves->count, 1);
    EXPECT_EQ(Position(), rest);

    Walk("tap @ZoomButton\nwait 1\ntouch\ndrag 400 300 600 400 0.5");
    // The count includes the mouse's drag from above, so this touch drag added one.
    EXPECT_EQ(moves->count, 2) << "a zoomed-out board moves nothing, but a brick's click is still cancelled";
    EXPECT_EQ(Position(), Board().zooomOutPosition);
}

TEST_F(ZoomTest, TheButtonSwitchesItselfOffOutsideTheFourScenes) {
    Open("Test");
    EXPECT_FALSE(World::SceneRoot().Find("Canvas/ZoomButton")->IsActive());
    const float out = Scale();
    // The pinch is a whole one, enough to zoom a board in elsewhere, so an inactive button also
    // stops pinches.
    Pinch(200, 200 + Gap(1));
    Walk("wait 1");
    EXPECT_TRUE(changes->states.empty());
    EXPECT_EQ(Scale(), out);
}

TEST_F(ZoomTest, ASecondBoardOfAOnePerSceneKindDestroysItself) {
    Open("puzzle_09", ZoomBoardKind::SHATURANGA);
    Object& second = World::SceneRoot().AddChild("Second");
    second.Add<ZoomPuzzle09>();
    Object& wall = World::SceneRoot().AddChild("Wall");
    wall.Add<ZoomPuzzle06>();
    Walk("wait 0.1");
    // The instance must still be the first board: the newcomer gives way and does not take its
    // place.
    EXPECT_EQ(ZoomPuzzle09::instance.Get(), &Board());
    EXPECT_EQ(World::SceneRoot().Find("Second"), nullptr);
    EXPECT_NE(World::SceneRoot().Find("Wall"), nullptr) << "the wall's boards are not counted";
}

} // namespace
} // namespace veyla::puzzles
