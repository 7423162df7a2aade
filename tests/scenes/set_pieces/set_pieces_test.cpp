/*
 * Plays scripted scenes of the house and checks the props that belong to them: when they appear,
 * which picture they show, what they sound like and what is left of them afterwards. A test starts
 * a scene through a story script, waits on a condition with TimeUntil, and compares the time it
 * took or the state it finds. Several waits follow one another, each timed from the end of the one
 * before, so their order matters. The tests of the wall also restart the game, to check that the
 * scene is rebuilt from what the story remembers.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/creature_fixture.h"
#include "scenes/house/dunes_flush_controller.h"
#include "scenes/house/elements_controller.h"
#include "scenes/story_facts.h"
#include "walk/sight.h"

namespace veyla::scenes {
namespace {

using testing::HasSubstr;

class SetPiecesTest : public CreatureTest {
protected:
    static Object& Piece(const std::string& path) { return Find("SetPieces/" + path); }
    static std::string PictureOf(const Object& object) { return object.Get<SpriteRenderer>()->GetSprite().Name(); }

    /// Anywhere in the game.
    static bool IsLooping(std::string_view soundId) {
        return std::ranges::any_of(World::FindComponents<AudioSource>(), [&](const AudioSource* source) {
            // A sound that plays once does not count. Only the end of the clip's name is compared,
            // so callers can leave out whatever comes before it.
            return source->IsPlaying() && source->Loops() && source->Clip()->name.ends_with(soundId);
        });
    }

    /// The colours of the peacock's arch on the screen, an art pixel apart, left of where she stands when the wall
    /// falls.
    static std::vector<std::array<std::uint8_t, 4>> ArchSeen() {
        // In the coordinates of Veyla's parent. The area is 58 by 84 art pixels, so 4872 colours
        // come back, row by row, and two calls can be compared index by index.
        constexpr Rect ARCH{{340, -150}, {398, -66}};
        const Texture picture = Renderer::Screenshot();
        const Rect view = Camera::Main()->WorldBounds();
        const auto toWorld = Veyla().Parent()->ToWorld();
        std::vector<std::array<std::uint8_t, 4>> seen;
        for (float y = ARCH.min.y; y < ARCH.max.y; ++y) {
            for (float x = ARCH.min.x; x < ARCH.max.x; ++x) {
                // The half steps aim at the middle of an art pixel, where rounding cannot slip
                // into its neighbour.
                const Vec2 at = toWorld.Point({x + 0.5f, y + 0.5f});
                // Columns count from the view's left edge and rows from its top, because world y
                // rises while the picture's rows go down. The arch has to be in view, as both
                // index the picture directly.
                const auto column = static_cast<int>(at.x - view.min.x);
                const auto row = static_cast<int>(view.max.y - at.y);
                std::array<std::uint8_t, 4> pixel{};
                std::copy_n(picture.Pixels().data() + 4 * (row * picture.Width() + column), 4, pixel.begin());
                seen.push_back(pixel);
            }
        }
        return seen;
    }
};

TEST_F(SetPiecesTest, TheKidnapperWaitsAndRunsAndKeepsAheadOfHer) {
    BeginAfter("", "RS_RooftopPersecutionAndFall");
    const Object& kidnapper = Piece("Chase/Kidnapper");
    const auto isIn = [&](const char* state) { return kidnapper.Get<Animator>()->StateName() == state; };
    // Waits for him to appear, so that the 2.5 seconds below are counted from that moment and not
    // from the start of the scene.
    TimeUntil([&] { return kidnapper.IsActive(); });
    EXPECT_NEAR(TimeUntil([&] { return isIn("KIDNAPPER_Running"); }), 2.5, A_FEW_FRAMES);
    EXPECT_NEAR(SpeedOf(kidnapper), -110, 1);

    bool waitedAgain = false;
    // The condition doubles as a check on each frame: he runs towards negative x, so being ahead
    // means a smaller x than hers. It also ends on a failure, which keeps one mistake from being
    // reported again on every later frame.
    TimeUntil([&] {
        EXPECT_LT(kidnapper.WorldPosition().x, Veyla().WorldPosition().x);
        waitedAgain |= isIn("KIDNAPPER_Waiting");
        return !kidnapper.IsActive() || HasFailure();
    });
    EXPECT_TRUE(waitedAgain);
}

TEST_F(SetPiecesTest, TheReflectionsComeThreeAndTwelveSecondsLate) {
    BeginAfter("", "RS_EnterMirrorsDoor");
    TimeUntil([] { return Clips().StateName() == "FaceMirror"; });
    EXPECT_NEAR(TimeUntil([] { return Piece("Reflections/Mirror1").IsActive(); }), 3, A_FEW_FRAMES);
    // Counted from the first reflection, so 3 and 9 make the twelve seconds after she faces the
    // mirror.
    EXPECT_NEAR(TimeUntil([] { return Piece("Reflections/Mirror2").IsActive(); }), 9, A_FEW_FRAMES);
}

TEST_F(SetPiecesTest, TheWallScaresTheCatAndStaysOpen) {
    Begin("SetCharacterAnimationSet Flow Base\n@set $cat = true\n@do PlayScriptedRoomScene Flow RS_WallCrumbles\n"
          "@do PlayScreenScene Flow\nBetween.\n@do PlayScriptedRoomScene Flow RS_KitchenIdle");
    Player().Wait(1);
    // Remembered before the cat is startled; the cat must then get more than 50 to the left of it
    // within 5 seconds.
    const float seat = Find("Cat").LocalPosition().x;
    TimeUntil([&] { return Find("Cat").LocalPosition().x < seat - 50; }, 5);
    // The picture is checked in the second scene, after a line of chat, and not in the one where
    // the wall falls.
    Walk("see \"Between.\"\nscene 12");
    EXPECT_THAT(PictureOf(Piece("CrumblingWall")), HasSubstr("crumbled"));
}

TEST_F(SetPiecesTest, TheWallIsFoundAsItFellAfterARestart) {
    Script("Chapter1", R"(== E_0
        Wait here.
        @do PlayScriptedRoomScene Flow RS_WallCrumbles
        @do PlayScreenScene Flow
        It fell.
        @option Check Look again&Look again.
        == Check
        @do PlayScriptedRoomScene Flow RS_WallCheck
        @do PlayScreenScene Flow
        Still fallen.)");
    Walk("enter\nscene 12");
    // The variable turns true once the wall is down, so the picture taken next is the finished
    // state that the restarted game has to match.
    TimeUntil([] { return IsTrueInStory("$wallCrumbled"); }, 20);
    const auto fallen = ArchSeen();
    // The restart comes while the question is open, so the answer given after it leads to
    // RS_WallCheck and the falling scene is not played again.
    Walk("see \"Look again\" 60");
    Relaunch();
    Walk("enter\nanswer \"Look again\"\nscene 12");
    EXPECT_THAT(PictureOf(Piece("CrumblingWall")), HasSubstr("crumbled"));
    EXPECT_FALSE(ElementsController::instance->Prop(ElementsID::PEACOCK)->IsEnabled());

    const auto found = ArchSeen();
    const auto differs = [](const auto& one, const auto& other) {
        // Compares red, green and blue and leaves out alpha. The bytes are widened to int before
        // the subtraction, so 10 against 40 gives -30 and counts as different.
        for (std::size_t channel = 0; channel < 3; ++channel)
            if (std::abs(one[channel] - other[channel]) > 24)
                return true;
        return false;
    };
    std::size_t changed = 0;
    for (std::size_t i = 0; i < fallen.size(); ++i)
        changed += differs(fallen[i], found[i]) ? 1 : 0;
    // With 4872 pixels the limit is 97, so up to 96 may differ.
    EXPECT_LT(changed, fallen.size() / 50) << "art pixels of the arch that changed";
    Walk("see \"Still fallen\" 60");
}

TEST_F(SetPiecesTest, TheWallOfTheChapterIsFoundFallenWhenTheGameWasLeftAsItFell) {
    // The story's own chapter, from the chapter loader: the game dies while the wall is coming down, before the
    // scene ends, and the story goes on past the scene without showing it again.
    options.debug = true;
    Walk(R"(
        scene 2
        tap @CHAPTERS
        tap "10. A Hundred Eyes"
        enter
        answer "Keep talking"
        answer "Don't answer"
        answer "Keep still"
        answer "Watch what?"
        answer "Stop there"
        answer "The feathers"
        scene 17 120
        play 9
        scene 12 60
    )");
    // An assertion that stops the test, because the rest proves nothing if the fall was already
    // recorded before the game died.
    ASSERT_FALSE(IsTrueInStory("$wallCrumbled")) << "the game should die before the wall has finished falling";
    Kill();
    Relaunch(60);
    Walk(R"(
        enter
        answer "Like the marks" 120
        answer "Believe her"
        tap @CloseDescription 120
        scene 12 120
    )");
    EXPECT_THAT(PictureOf(Piece("CrumblingWall")), HasSubstr("crumbled"));
    EXPECT_FALSE(ElementsController::instance->Prop(ElementsID::PEACOCK)->IsEnabled());
}

TEST_F(SetPiecesTest, SheStaysOnTheRoofUntilEveryStarIsOut) {
    for (const char* id : {"RS_RoofMoonContemplating", "RS_RooftopPersecutionAndMoonContemplation"}) {
        SCOPED_TRACE(id);
        BeginAfter("", id);
        float skyWhileShown = 0;
        // Returning false keeps the watch from ending early. The value is overwritten on each
        // frame that is faded in, so it ends as the sky's alpha in the last frame the player could
        // see; 1 means that the sky was complete before the fade.
        Watch(60, [&] {
            if (walk::IsFadedIn())
                skyWhileShown = ElementsController::instance->Prop(ElementsID::SKY)->Alpha();
            return false;
        });
        EXPECT_EQ(skyWhileShown, 1);
    }
}

TEST_F(SetPiecesTest, TheSandDrainsWhenSheFlushesAndIsGoneWhenSheLeaves) {
    // Looked up anew on each call, because the test starts three scenes and a renderer kept from
    // one must not be used in the next.
    const auto sand = [] {
        return World::FindComponents<DunesFlushController>().at(0)->GetObject().Get<SpriteRenderer>();
    };
    // Drained means showing the last frame of the flush animation, which is how the exit scene
    // must find the sand from the start.
    const auto isDrained = [&] { return sand()->GetSprite() == Sprite::Frames("house/dunes/flush").back(); };

    BeginAfter("", "RS_DunesFlush");
    Player().Wait(1);
    EXPECT_TRUE(sand()->IsEnabled());
    EXPECT_FALSE(isDrained());
    TimeUntil(isDrained, 5);

    BeginAfter("", "RS_DunesExit");
    Player().Wait(1);
    EXPECT_TRUE(sand()->IsEnabled());
    EXPECT_TRUE(isDrained());

    BeginStandingAbout("", R"("at": [-116, -451])");
    Player().Wait(1);
    EXPECT_FALSE(sand()->IsEnabled());
}

TEST_F(SetPiecesTest, TheCatClockLosesOneMinuteAndNoMore) {
    BeginStandingAbout("");
    const auto shown = [] {
        std::string time;
        // A digit is the position of its sprite among these frames, so the children's sprites at
        // 1, 3, 2 and 0 read as "1320".
        const std::vector<Sprite> digits = Sprite::Frames("set_pieces/cat_clock/digit");
        for (const Object* child : Piece("CatClock").Children())
            if (child->Name() == "Digit")
                time += std::to_string(std::ranges::find(digits, child->Get<SpriteRenderer>()->GetSprite()) -
                                       digits.begin());
        return time;
    };
    EXPECT_EQ(shown(), "1320");
    EXPECT_NEAR(TimeUntil([&] { return shown() == "1319"; }), 5, 0.5);
    // Four times as long as the first minute took to go, so a clock that kept on running would be
    // caught.
    Player().Wait(20);
    EXPECT_EQ(shown(), "1319");
}

TEST_F(SetPiecesTest, TheTelevisionHissesUntilItShowsThePictureAndTheArmchairFollowsTheStory) {
    BeginAfter("@set $armchairCat = true\n@set $plate = 'Ruvore'", "RS_TVCrouch");
    Player().Wait(0.5);
    EXPECT_THAT(PictureOf(Piece("Television")), HasSubstr("snow"));
    EXPECT_TRUE(IsLooping("tv_loop"));
    EXPECT_FALSE(IsLooping("fountain_loop"));
    TimeUntil([] { return !IsLooping("tv_loop"); }, 5);
    Player().Wait(0.5);
    EXPECT_THAT(PictureOf(Piece("Television")), HasSubstr("kidnapper"));

    // $armchairCat is set as well, yet only the thing named by $plate may be on the chair.
    for (const Object* thing : Piece("Armchair").Children())
        EXPECT_EQ(thing->IsActive(), thing->Name() == "Ruvore") << thing->Name();
}

TEST_F(SetPiecesTest, EachPieceShowsItselfInItsOwnSceneAndInNoOther) {
    const std::vector<std::pair<const char*, const char*>> pieces{
        {"Locusts", "PlayScriptedRoomScene Flow RS_LocustBattleInitial"},
        {"KidnapperInDen", "PlayScriptedRoomScene Flow RS_BasementFurnaceOn"},
        {"Fountain/spoutCentre", "PlayScriptedKillScene Flow DS_DeathByFountain"},
    };
    for (const auto& shown : pieces) {
        Begin(shown.second);
        TimeUntil([&] { return Piece(shown.first).IsActive(); }, 15);
        // Both loops must go by reference: the addresses tell whether this is the piece being
        // shown, and a copy would never match.
        for (const auto& other : pieces)
            EXPECT_EQ(Piece(other.first).IsActive(), &other == &shown) << other.first;
    }

    BeginAfter("", "RS_GunAnubisZidar");
    // Leaving the house ends the wait too, so the next line tells whether the gun became opaque in
    // time.
    TimeUntil([] { return Piece("FakeGun").Get<SpriteRenderer>()->Alpha() == 1 || !IsInHouse(); });
    EXPECT_TRUE(IsInHouse());
    EXPECT_FALSE(Piece("DeathTelescope/Post").Get<SpriteRenderer>()->IsEnabled());
    TriggerEvent(InterludeDeathElementsEvent{{}, InterludeDeathElementEventID::TELESCOPE_POST, true});
    EXPECT_TRUE(Piece("DeathTelescope/Post").Get<SpriteRenderer>()->IsEnabled());
    EXPECT_FALSE(Piece("DeathTelescope/Pre").Get<SpriteRenderer>()->IsEnabled());
}

TEST_F(SetPiecesTest, TheArcadesTuneEndsWithHerAndTheFireWhenThePlayerLeaves) {
    Begin("PlayScriptedKillScene Flow DS_DeathByArcade");
    TimeUntil([] { return IsLooping("RetroLoop"); });
    Walk(R"(see "Restart this chapter")");
    EXPECT_FALSE(IsLooping("RetroLoop"));

    Begin("PlayScriptedKillScene Flow DS_DeathByFireStatues");
    Walk(R"(see "Restart this chapter")");
    // Unlike the arcade's tune, the fire goes on under the death view and stops only on the way
    // back to the menu.
    EXPECT_TRUE(IsLooping("FireLoop"));
    Walk("tap \"Back to the menu\"\ntap \"YES\"\nscene 2");
    EXPECT_FALSE(IsLooping("FireLoop"));
}

TEST_F(SetPiecesTest, TheAbyssScrollsUntilSheLands) {
    Begin("PlayScriptedKillScene Flow DS_DeathByAbyss");
    const Object& wall = Find("Abyss/Wall");
    // Starts the clock when the wall begins to move, and takes her height before the landing
    // lowers it by 35.
    TimeUntil([&] { return wall.LocalPosition().y > 0; }, 1.3);
    const float roof = Veyla().LocalPosition().y;
    float highest = 0;
    const double falling = TimeUntil([&] {
        // The peak is kept inside the wait, since the wall's position after the landing need not
        // be its highest.
        highest = std::max(highest, wall.LocalPosition().y);
        return Clips().StateName() == "DS_DeathByAbyssHit";
    });
    EXPECT_NEAR(falling, 5.85, A_FEW_FRAMES);
    EXPECT_EQ(highest, 410);
    EXPECT_EQ(Veyla().LocalPosition().y, roof - 35);
}

TEST_F(SetPiecesTest, TheLastLightsGoOutThreeSecondsAfterThePlugIsPulled) {
    Script("Chapter1", "== E_0\nBye.\n@do PlayKillScene Flow TransmissionLost TransmissionLost");
    Walk("enter\nscene 9");
    const Handle<Object> light = World::FindWithTag("Holder")->Find("TransmissionLost/Light");
    // Timing begins once the scene is showing, with 0.35 seconds taken as already gone, so about
    // 2.65 should remain.
    EXPECT_NEAR(TimeUntil([&] { return !light->IsActive(); }), 3 - 0.35, 0.1);
}

} // namespace
} // namespace veyla::scenes
