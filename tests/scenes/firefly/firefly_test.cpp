/*
 * Follows the firefly in the house, where it hovers, blinks and flies its routes, and in the chat,
 * where it moves only while the story has it. The house tests read its position, glow and light as
 * game time passes, and judge a resting place by whether it keeps within a widened area for five
 * seconds. WholeStepper, which turns fractional steps into whole ones, is tested without a scene.
 */
#include "chat/character/webcam_firefly.h"
#include "scenes/creature_fixture.h"
#include "scenes/firefly/steering_behavior.h"
#include "scenes/house/floor_plan.h"

namespace veyla::scenes {
namespace {

constexpr const char* WITH_FIREFLY = "@set $fireFly = true";
/// How far it overshoots its margins, in art pixels.
constexpr float LEEWAY = 30;

class FireflyTest : public CreatureTest {
protected:
    static Vec2 Where() { return Find("Firefly").LocalPosition(); }
    static float Glow() { return Find("Firefly/Glow").Get<SpriteRenderer>()->Alpha(); }
    // The light that falls on the room, apart from the glow sprite: blinking is read from the
    // glow, the passage through a wall from this.
    static float Brightness() { return Find("Firefly").Get<Light>()->Intensity(); }

    // The area grows by LEEWAY on each side, so a single point becomes a square of 60 by 60. A
    // position that is not whole fails as well, even inside the area.
    void ExpectToStayNear(Rect area) {
        const Rect wider = Rect::Around(area.Centre(), area.Size() + 2 * LEEWAY);
        EXPECT_FALSE(Player().WaitFor([&] { return !wider.Contains(Where()) || Where() != Round(Where()); }, 5));
    }
};

// The first -0.7 moves nothing and is carried. The second makes -1.4, which moves by -1 and leaves
// -0.4. With 1.5 that gives 1.1, a step of 1, and 2.9 comes out as 3 once its own fraction is cut.
TEST(WholeStepperTest, FractionsAreCutTowardsZeroAndCarried) {
    WholeStepper stepper;
    EXPECT_EQ(stepper.Step(3, -0.7f), 3);
    EXPECT_EQ(stepper.Step(3, -0.7f), 2);
    EXPECT_EQ(stepper.Step(2.9f, 1.5f), 3);
}

TEST_F(FireflyTest, WithTheStorysLeaveItHoversOverHerAndBlinks) {
    BeginStandingAbout("");
    EXPECT_FALSE(Find("Firefly").IsActive());
    // The variable is true here, yet the scene's own "firefly" entry still keeps it away.
    BeginStandingAbout(WITH_FIREFLY, R"("at": [-95, -22], "firefly": "FIREFLY_HIDDEN")");
    EXPECT_FALSE(Find("Firefly").IsActive());

    BeginStandingAbout(WITH_FIREFLY);
    for (int blink = 0; blink < 2; ++blink) {
        TimeUntil([] { return Glow() < 0.2f; }, 3);
        TimeUntil([] { return Glow() == 1; }, 1.2);
    }
    // Taken 130 above her in the world and brought into the parent's space, where the firefly's
    // position is read.
    const Vec2 overHer = Veyla().Parent()->ToLocal().Point(Veyla().WorldPosition() + Vec2{0, 130});
    ExpectToStayNear({overHer, overHer});
}

TEST_F(FireflyTest, ItGoesDarkThroughAWallAndLightsUpBeyondIt) {
    BeginStandingAbout(WITH_FIREFLY);
    Player().Wait(1);
    const float lit = Brightness();
    Cue(AnimationEventID::CHANGE_FIREFLY_SPOT_TO_OFFICE);
    // The light must have sunk below half when it is at the door, and afterwards return to exactly
    // the value it had.
    TimeUntil([&] { return Brightness() < lit / 2; });
    EXPECT_NEAR(Where().x, FloorPlan::Foot("mainRightDoor").x, LEEWAY);
    TimeUntil([&] { return Brightness() == lit; });
    TimeUntil([] { return Glow() < 0.2f; }, 5);
}

TEST_F(FireflyTest, EveryRouteIsFlownToItsEnd) {
    struct Route {
        // Called on the SteeringBehavior, so these methods have to stay in a class that it derives
        // from.
        void (FireflyRoutes::*fly)();
        const char* name;
        Vec2 from;
        /// Null when it stays at the last spot.
        const char* area;
    };
    const std::vector<Route> routes{
        {&FireflyRoutes::MoveToOffice, "office", {100, 20}, "office"},
        {&FireflyRoutes::MoveToBathroom, "bathroom", {-90, 20}, "bathroom"},
        {&FireflyRoutes::MoveToAttic, "tunnelToAttic", {150, 150}, "attic"},
        {&FireflyRoutes::MoveToAtticFromOffice, "officeToAttic", {420, 20}, "attic"},
        {&FireflyRoutes::MoveToWallFromAttic, "atticToWall", {560, 170}, nullptr},
        {&FireflyRoutes::MoveToGreenhouseFromAttic, "atticToGreenhouse", {420, 170}, nullptr},
        {&FireflyRoutes::MoveToGarbage, "garbage", {20, -550}, "garbage"},
        {&FireflyRoutes::MoveToHatchFromTunnel, "tunnelToHatch", {110, -840}, nullptr},
    };
    BeginStandingAbout(WITH_FIREFLY);
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        // All routes are flown in one scene, so each needs its own start rather than the end of
        // the one before.
        Find("Firefly").SetLocalPosition(route.from);
        (Find("Firefly").Get<SteeringBehavior>()->*route.fly)();
        const std::vector<Object*> spots = Find("FireflyRoutes").Find(route.name)->Children();
        // Spots go inactive along the flight; with none left active the route is done, and two
        // more seconds let it settle.
        TimeUntil([&] { return std::ranges::none_of(spots, &Object::IsActive); });
        Player().Wait(2);
        const Vec2 last = spots.back()->LocalPosition();
        ExpectToStayNear(route.area ? FloorPlan::FireflyArea(route.area) : Rect{last, last});
    }
}

TEST_F(FireflyTest, InTheChatItFliesOnlyWhileTheStoryHasIt) {
    Script("Chapter1",
           "== E_0\nDark.\n@option Lit Look&Look.\n== Lit\n@set $fireFly = true\nA spark.\n@option Lit Oh&Oh.");
    Walk("enter\nsee \"Dark.\"");
    const auto fireflies = story::FlowController::instance->settings.screenCanvasObject
                               ->GetAllBelow<chat::SteeringBehaviorFireflyWebcam>();
    const Object& firefly = fireflies.at(0)->GetObject();
    // Before the story grants it, the object is already in the chat, but it stands still with its
    // looks switched off.
    EXPECT_EQ(SpeedOf(firefly), 0);
    EXPECT_FALSE(firefly.Find("Looks")->IsActive());

    Walk("answer \"Look\"\nsee \"A spark.\"");
    EXPECT_TRUE(firefly.Find("Looks")->IsActive());
    // It has to get more than 20 to the left of its anchor first, so that keeping within 90 of it
    // for 20 seconds is not met by standing still.
    TimeUntil([&] { return firefly.AnchoredPosition().x < -20; });
    EXPECT_FALSE(Player().WaitFor([&] { return glm::length(firefly.AnchoredPosition()) > 90; }, 20));
}

} // namespace
} // namespace veyla::scenes
