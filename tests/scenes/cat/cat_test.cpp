/*
 * Puts the cat through house scenes in which she only stands about, and at last through a screen
 * scene of its own. Script variables decide beforehand whether a cat has come and which one. A
 * test then starts the scene through the fixture, lets game time run and reads the animator's
 * state, the sprite's name or the position within the house.
 */
#include "engine/animation/flipbook.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/cat/cat_controller.h"
#include "scenes/creature_fixture.h"
#include "scenes/house/floor_plan.h"

#include <set>

namespace veyla::scenes {
namespace {

using testing::HasSubstr;

// Two statements, one a line, so it fits both the fixture's `setUp` and the middle of a longer
// script.
constexpr const char* WITH_ZIDAR = "@set $cat = true\n@set $plate = 'Zidar'";

class CatTest : public CreatureTest {
protected:
    static Object& Body() { return Find("Cat"); }
    static std::string State() { return std::string(Find("Cat/Sprite").Get<Animator>()->StateName()); }
    static std::string Picture() { return Find("Cat/Sprite").Get<SpriteRenderer>()->GetSprite().Name(); }
};

TEST_F(CatTest, TheChosenCatIsThereOnlyOnceItHasCome) {
    // A plate alone is not enough: without $cat the body is there but inactive. Were it not there,
    // Find would throw.
    BeginStandingAbout("@set $plate = 'Zidar'");
    EXPECT_FALSE(Body().IsActive());

    for (const std::string_view name : CAT_NAMES) {
        BeginStandingAbout(fmt::format("@set $cat = true\n@set $plate = '{}'", name));
        Player().Wait(A_FEW_FRAMES);
        EXPECT_TRUE(Body().IsActive());
        EXPECT_THAT(Picture(), HasSubstr(std::string(name)));
    }
}

TEST_F(CatTest, ItWalksAt35AndRunsWhenACueSendsItOff) {
    // What is passed here replaces the default place, so her own "at" has to be repeated beside
    // the cat's.
    BeginStandingAbout(WITH_ZIDAR, R"("at": [-95, -22], "cat": {"at": [0, -22], "play": "Sleep"})");
    Player().Wait(20);
    EXPECT_EQ(State(), "Asleep");
    EXPECT_EQ(Body().LocalPosition(), Vec2(0, -22));

    // MoveTo wants a world point, hence the conversion from the parent's space. In the second that
    // SpeedOf waits, the cat covers about 35 of the 100, so it is still walking right when its
    // scale is read.
    Body().Get<CatMovement>()->MoveTo(Body().Parent()->ToWorld().Point({100, 0}));
    EXPECT_NEAR(SpeedOf(Body()), 35, 1);
    EXPECT_EQ(Body().Scale().x, -1);

    TriggerEvent(InterludeCatScriptedEvent{.eventID = CatScriptedEventID::RUN_AWAY_FROM_BOOK_THROW});
    EXPECT_LT(SpeedOf(Body()), -60);
    Player().Wait(5);
    EXPECT_EQ(Body().LocalPosition().x, FloorPlan::CatFloor("mainRoom").min.x + 15);
}

TEST_F(CatTest, LeftAloneItDoesEverythingInTurnAndClimbsTheHeaterOnlyGoingLeft) {
    BeginStandingAbout(WITH_ZIDAR);
    const std::set<std::string> actions{"Licking", "Stretch", "Sleep", "Pounce", "Loaf", "Meow"};
    const Rect floor = FloorPlan::CatFloor("mainRoom");
    const Rect heater = FloorPlan::Spot("heater");
    // The empty first entry lets back() be called from the start and makes the first real state
    // count as a change.
    Texts states{""};
    Texts done;
    float lastX = Body().LocalPosition().x;
    // The condition is a failed expectation, so true means something went wrong and ends the wait
    // early; a good run lasts the whole 400 seconds.
    const bool wentAstray = Player().WaitFor(
        [&] {
            const float x = Body().LocalPosition().x;
            EXPECT_TRUE(x >= floor.min.x - 1 && x <= floor.max.x + 1) << x;
            if (State() != states.back()) {
                EXPECT_TRUE(State() != "HeaterUp" || lastX >= x) << "it came from the left";
                EXPECT_TRUE(states.back() != "OnHeater" || (State() == "HeaterDown" && x == heater.Centre().x));
                states.push_back(State());
                if (actions.contains(State()))
                    done.push_back(State());
            }
            lastX = x;
            return HasFailure();
        },
        400);

    ASSERT_FALSE(wentAstray);
    // At least 19 actions for the six there are, which also makes sure that the six taken below
    // exist.
    ASSERT_GT(done.size(), 3 * actions.size());
    // The first six must contain no repeat: a single double would leave the set one short.
    EXPECT_EQ(std::set(done.begin(), done.begin() + std::ssize(actions)), actions);
    EXPECT_THAT(states, testing::IsSupersetOf({"HeaterUp", "HeaterDown", "GetUp"}));
}

TEST_F(CatTest, ItLeavesWhenSheHasFacedItForHalfASecond) {
    BeginStandingAbout(WITH_ZIDAR);
    TimeUntil([] { return State() == "Asleep"; }, 200);
    Body().SetLocalPosition({-70, -22});
    TriggerEvent(ScareCatIfNearEvent{.shouldScare = true});

    // Facing it for 0.4 seconds, then turning away, must start the count afresh. If the time were
    // kept, the cat would leave 0.1 seconds after she turns back, not 0.5.
    Player().Wait(0.4);
    Veyla().SetScale({-1, 1});
    Player().Wait(0.4);
    EXPECT_EQ(State(), "Asleep");

    Veyla().SetScale({1, 1});
    EXPECT_NEAR(TimeUntil([] { return State() == "Walk"; }), 0.5, A_FEW_FRAMES);
    TimeUntil([] { return State() != "Walk"; });
    EXPECT_EQ(Body().LocalPosition().x, FloorPlan::CatFloor("mainRoom").max.x - 15);
}

TEST_F(CatTest, ItIdlesInThePaintedRoomAtThePlaceOfItsIdle) {
    Script("Chapter1",
           fmt::format("== E_0\nBye.\n{}\n@do PlayKillScene Flow ThanksForPlaying ThanksForPlaying", WITH_ZIDAR));
    Walk("enter\nscene 9");
    const Handle<Object> cat = World::FindWithTag("cat");
    ASSERT_TRUE(cat);
    EXPECT_TRUE(cat->Get<Flipbook>()->IsPlaying());
    EXPECT_THAT(cat->Get<SpriteRenderer>()->GetSprite().Name(), HasSubstr("Zidar"));
    EXPECT_NE(cat->LocalPosition(), Vec2(0, 0));

    // Goes through each idle of each cat, whose sequences carry the cat's name at the end; the
    // places below are asked for without it, as one place serves the idle whichever cat it is.
    for (const std::string_view name : CAT_NAMES)
        for (int idle = 1; idle <= CatRoomPositions::IDLE_COUNT; ++idle)
            cat->Get<Flipbook>()->SetSequence(fmt::format("IDLE_{}_{}", idle, name));
    EXPECT_EQ(CatRoomPositions::GetPosition("IDLE_3"), Vec2(36, -14.3f));
    EXPECT_EQ(CatRoomPositions::GetPosition("NAP"), Vec2(8.5f, 20.7f));
}

} // namespace
} // namespace veyla::scenes
