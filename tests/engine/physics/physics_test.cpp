/*
 * Checks collider shapes, ray casts, triggers, pointer signals and falling bodies on small scenes
 * with round numbers. Queries such as Raycast() and Contains() see a change at once, while
 * triggers, the pointer and bodies do their work in a step. Boxes are 20 by 20 unless a size is
 * given, so their edges lie 10 from the centre.
 */
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/falling_body.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace veyla {
namespace {

using testing::ElementsAre;

class PhysicsTest : public EngineTest {
protected:
    static BoxCollider& Box(std::string name, Vec2 position, Vec2 size = {20, 20}) {
        return NewObject(std::move(name), {.position = position}).Add<BoxCollider>(size);
    }

    // Each signal is noted with its object's name, so one list shows the order across several
    // colliders. Recording also makes a collider a listener, which matters for the pointer.
    void Record(Collider& collider) {
        const std::pair<Signal<>*, const char*> signals[] = {{&collider.pressed, "down"},
                                                             {&collider.dragged, "drag"},
                                                             {&collider.released, "up"},
                                                             {&collider.pointerEntered, "enter"},
                                                             {&collider.pointerLeft, "leave"}};
        for (const auto& [signal, what] : signals)
            signal->Connect(&collider,
                            [this, note = collider.GetObject().Name() + " " + what] { heard.push_back(note); });
    }

    void Touch(Vec2 world) {
        // World coordinates start at the middle of the screen, input at its corner. Calling this
        // again without a release moves the finger.
        Input::Inject(input::FingerDown{input::MOUSE_FINGER, world + Screen::Size() / 2.0f});
        Step();
    }

    std::vector<std::string> heard;
};

TEST_F(PhysicsTest, CollidersFollowMirroringTurningAndCanvasRectangles) {
    Object& holder = NewObject("Holder", {.scale = {-4, 4}});
    auto& door = holder.AddChild("Door", {.position = {10, 0}}).Add<BoxCollider>(Rect{{0, 0}, {10, 2}});
    // Mirrored and scaled by 4, the door spans x from -80 to -40 and y from 0 to 8.
    EXPECT_EQ(Physics::ColliderAt({-70, 4}), &door);
    EXPECT_EQ(Physics::ColliderAt({70, 4}), nullptr);
    door.GetObject().SetRotation(90);
    // Turned about its own origin at (-40, 0), the door now spans x from -40 to -32 and y from 0
    // to 40.
    EXPECT_TRUE(door.Contains({-36, 30}));

    auto& button = NewObject("Button", {.position = {300, 0}, .size = {10, 10}}).Add<BoxCollider>();
    EXPECT_FALSE(button.Contains({320, 0}));
    // A collider made without a size follows its object's rectangle. At 50 wide it reaches from
    // 275 to 325.
    button.GetObject().SetSize({50, 10});
    EXPECT_TRUE(button.Contains({320, 0}));
}

TEST_F(PhysicsTest, RoundAndConcaveShapesLeaveOutTheirCorners) {
    auto& circle = NewObject().Add<CircleCollider>(10.0f);
    // (9, 9) is inside the bounding square but 12.7 from the centre.
    EXPECT_TRUE(circle.Contains({9, 0}) && !circle.Contains({9, 9}));
    auto& hook = NewObject().Add<PolygonCollider>(std::vector<Vec2>{{0, 0}, {9, 0}, {9, 3}, {3, 3}, {3, 9}, {0, 9}});
    // (5, 5) lies in the notch of the hook, where a test of the bounds or the convex hull would
    // wrongly accept it.
    EXPECT_TRUE(hook.Contains({1, 8}) && !hook.Contains({5, 5}));
}

TEST_F(PhysicsTest, RaysFindTheNearestAndSeeChangesAtOnce) {
    auto& far = Box("Far", {200, 0});
    auto& near = Box("Near", {100, 0});
    const auto cast = [](float distance = 1000) { return Physics::Raycast({0, 0}, {1, 0}, distance); };
    EXPECT_EQ(cast(), &near);
    // The near box begins at 90, out of reach for a ray of 80.
    EXPECT_EQ(cast(80), nullptr);
    // A ray that starts inside a collider hits it, and one without a direction hits nothing.
    EXPECT_EQ(Physics::Raycast({100, 0}, {1, 0}, 1000), &near);
    EXPECT_EQ(Physics::Raycast({100, 0}, {0, 0}, 1000), nullptr);

    near.GetObject().SetLayer(Layer::IGNORE_RAYCAST);
    EXPECT_EQ(cast(), &far);
    far.SetEnabled(false);
    EXPECT_EQ(cast(), nullptr);
}

TEST_F(PhysicsTest, ATriggerHearsItsLayersOnceAStayAndAgainWhenEnabledAnew) {
    const Layer character = World::LayerNamed("Character");
    Box("Veyla", {0, 0}).GetObject().SetLayer(character);
    Box("Cat", {0, 0});
    // The boxes are 15 apart and touch up to 20. The cat overlaps as well but is not on the layer
    // that the zone listens to.
    Collider& zone = Box("Zone", {15, 0}).MakeTrigger(character);
    zone.triggerEntered.Connect(&zone, [&](Collider& other) { heard.push_back(other.GetObject().Name()); });
    Run(0.2);
    EXPECT_THAT(heard, ElementsAre("Veyla"));

    zone.SetEnabled(false);
    zone.SetEnabled(true);
    // Enabling forgets who was inside, but the new entry is reported in a later step and not
    // within the call.
    EXPECT_EQ(heard.size(), 1U);
    Run(0.2);
    EXPECT_EQ(heard.size(), 2U);

    // 21 apart is just outside and 19 just inside again, which makes a third entry.
    zone.GetObject().SetLocalPosition({21, 0});
    Run(0.2);
    zone.GetObject().SetLocalPosition({19, 0});
    Run(0.2);
    EXPECT_EQ(heard.size(), 3U);
}

TEST_F(PhysicsTest, ThePointerPicksTheNearestAndStaysWithItUntilRelease) {
    auto& front = Box("Front", {0, 0});
    front.GetObject().SetDepth(-1);
    Record(front);
    Record(Box("Back", {10, 0}));
    // Nearest of all, but nothing listens to it, so the pointer passes it by.
    Box("Deaf", {0, 0}).GetObject().SetDepth(-2);

    Touch({5, 0});
    // Here the finger is over the back box alone. Enter and leave follow the finger, but drag and
    // release stay with the box that was pressed.
    Touch({15, 0});
    // A held finger gives a drag in each frame, even when it doesn't move.
    Step();
    Input::Inject(input::FingerUp{input::MOUSE_FINGER});
    Step(2);
    EXPECT_THAT(heard, ElementsAre("Front enter", "Front down", "Front leave", "Back enter", "Front drag", "Front drag",
                                   "Front up"));
}

TEST_F(PhysicsTest, BodiesFallRestOnEachOtherAndStopWhenTheBodyIsRemoved) {
    Box("Floor", {0, -210}, {600, 20});
    Object& lower = Box("Lower", {0, 0}, {80, 20}).GetObject();
    Object& upper = Box("Upper", {10, 100}, {20, 80}).GetObject();
    lower.Add<FallingBody>();
    auto& body = upper.Add<FallingBody>();
    Run(3);
    // The floor's top is at -200, and half of the lower box's height is 10.
    EXPECT_NEAR(lower.WorldPosition().y, -190, 1);
    // The lower box's top is at -180, and the upper one stands 40 above it.
    EXPECT_NEAR(upper.WorldPosition().y, -140, 1);

    upper.SetRotation(90);
    // Moving a body that has come to rest sets it falling again. At x = 200 it misses the lower
    // box, and turned on its side it is 20 high, so it rests at -190.
    upper.SetWorldPosition({200, 50});
    Run(3);
    EXPECT_NEAR(upper.WorldPosition().y, -190, 1);
    EXPECT_EQ(upper.Rotation(), 90);

    upper.SetWorldPosition({200, 50});
    // Removes the component alone. The object stays and keeps its place in the air.
    body.DestroyNow();
    Run(1);
    EXPECT_EQ(upper.WorldPosition(), Vec2(200, 50));
}

} // namespace
} // namespace veyla
