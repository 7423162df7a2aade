#include "framework/framework_test.h"
#include "framework/input/input_controller.h"
#include "framework/input/look_for_collider_2d.h"
#include "framework/ui/skin.h"

#include "engine/physics/collider.h"

namespace veyla {
namespace {

using Direction = InputController::Direction;
using enum Direction;
using testing::ElementsAre;

/// Asks as late in the frame as a reader can.
class FocusMover : public LookForCollider2D {
public:
    using LookForCollider2D::LookForCollider2D;

    Handle<Object> focus;
    std::vector<Direction> presses;
    bool resetsEveryFrame = false;

private:
    // As late as a reader can ask: the layer still has to remember the sticks after it.
    void OnLateUpdate() override {
        if (const Direction direction = InputController::instance->WasPressedDirection(); direction != None)
            presses.push_back(direction);
        if (const Collider* next = LookAroundForAPiece(focus, focus ? focus->WorldPosition() : Vec2{0, 0}))
            focus = next->GetObject();
        if (resetsEveryFrame)
            InputController::instance->Reset();
    }
};

class PadInput : public FrameworkTest {
protected:
    void Push(Vec2 value, Stick stick = Stick::LEFT) {
        Send(input::PadConnected{0, true});
        Send(input::PadStickMoved{0, stick, value});
        Step(5);
    }

    FocusMover& mover = NewObject().Add<FocusMover>(ColliderSearch{.startRaycastOffcast = 10});
};

TEST_F(PadInput, AStickPressesOncePerPushPastTheDeadZone) {
    // Without a pad nothing moves.
    Send(input::PadStickMoved{0, Stick::LEFT, {1, 0}});
    Step(5);
    mover.resetsEveryFrame = true;
    // Resting on the edge of the dead zone is out of it already.
    for (const float x : {0.29f, 0.35f, 0.9f, 0.2f, 0.3f, 0.5f, 0.0f, -0.5f, 0.0f})
        Push({x, 0});
    Push({-0.6f, 0.6f});
    Push({0, 0});
    Send(input::PadControlMoved{0, ControlType::DPadUp, 1});
    Step(5);
    EXPECT_THAT(mover.presses, ElementsAre(Right, Left, Left, Up));
    EXPECT_TRUE(InputController::instance->IsPressedLeftStick());

    // Puzzles reset the layer to take a stick that is held already as a fresh press.
    Push({0.9f, 0});
    EXPECT_FALSE(InputController::instance->WasPressedLeftStick());
    InputController::instance->Reset();
    EXPECT_TRUE(InputController::instance->WasPressedLeftStick());

    Send(input::PadConnected{0, false});
    Step(2);
    EXPECT_FALSE(InputController::instance->IsPressedLeftStick());
    EXPECT_EQ(InputController::instance->GetValueForInput(ControlType::DPadUp), 0);
}

TEST_F(PadInput, TheRightStickPointsInEveryFrameWithoutADeadZone) {
    Push({0, -0.1f}, Stick::RIGHT);
    EXPECT_EQ(InputController::instance->WasPressedDirection(false), Down);
    Push({0.01f, 0}, Stick::RIGHT);
    EXPECT_EQ(InputController::instance->WasPressedDirection(false), None);
}

TEST_F(PadInput, TheFocusMovesOneButtonPerPushAndPrefersStraightAhead) {
    Object& canvas = NewCanvas();
    const auto add = [&](const char* name, Vec2 position) -> Object& {
        return skin::AddButton(canvas, name, {.position = position}, {.icon = "check", .padLayer = Layer::DEFAULT})
            .GetObject();
    };
    Object& first = add("First", {-100, 0});
    add("Nearer but askew", {-60, 20});
    add("Straight", {0, 0});
    add("Askew", {100, -30});
    mover.focus = first;
    Step(5);
    EXPECT_EQ(mover.focus->Name(), "First");

    for (const char* expected : {"Straight", "Askew", "Askew"}) {
        Push({1, 0});
        EXPECT_EQ(mover.focus->Name(), expected);
        Push({0, 0});
    }
    EXPECT_EQ(first.GetLayer(), Layer::DEFAULT);
}

} // namespace
} // namespace veyla
