/*
 * Feeds made-up events into the input state and reads back what a game would see in each frame.
 * Events are queued and taken in during a step, and changes that would hide each other are spread
 * over several frames. The tests cover pointer and touches, keys, text, gamepads, and the pan and
 * pinch recognizers built on touches.
 */
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace veyla {
namespace {

using namespace input;
using testing::ElementsAre;
using testing::Pair;

class InputTest : public EngineTest {
protected:
    // One step need not use up all the events. What is left shows in the steps after it.
    void Frame(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events)
            Input::Inject(event);
        Step();
    }
};

TEST_F(InputTest, ADragWithinOneFrameIsSeenPressedThenMovedThenReleased) {
    // Read as one final state, this frame would show no press at all. Instead press, move and
    // release get a frame each.
    Frame({FingerDown{MOUSE_FINGER, {10, 20}}, MouseMoved{{50, 20}}, FingerUp{MOUSE_FINGER}, MouseMoved{{90, 90}}});
    EXPECT_TRUE(Input::PointerPressed() && Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
    EXPECT_EQ(Input::TouchCount(), 1);

    Step();
    EXPECT_TRUE(!Input::PointerPressed() && Input::PointerHeld());
    EXPECT_EQ(Input::PointerDelta(), Vec2(40, 0));

    Step();
    EXPECT_TRUE(Input::PointerReleased() && !Input::PointerHeld());
    // The release is seen where the finger went up. The move to (90, 90) comes after it.
    EXPECT_EQ(Input::PointerPosition(), Vec2(50, 20));

    Step();
    // A mouse is still present without a button down, though it no longer counts as a touch.
    EXPECT_TRUE(!Input::PointerReleased() && Input::PointerPresent());
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, OnlyTheFirstFingerIsThePointerAndItLeavesNoHover) {
    Frame({FingerDown{0, {10, 10}}});
    Frame({FingerDown{1, {99, 99}}});
    EXPECT_EQ(Input::TouchCount(), 2);
    // The second finger is counted as a touch but causes no press of the pointer.
    EXPECT_FALSE(Input::PointerPressed());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));

    Frame({FingerUp{0}});
    EXPECT_TRUE(Input::PointerReleased());
    Step();
    // Once a finger is lifted there is nothing left to hover, unlike with a mouse.
    EXPECT_FALSE(Input::PointerPresent());
}

TEST_F(InputTest, QuickKeyAndButtonTapsAreAllCounted) {
    Input::Inject(PadConnected{0, true});
    for (const bool down : {true, false, true, false}) {
        Input::Inject(KeyChanged{Key::RETURN, down});
        Input::Inject(PadControlMoved{0, ControlType::Start, down ? 1.0f : 0.0f});
    }
    int keys = 0;
    int commands = 0;
    // Two taps are four changes for the key and four for the button, so six frames are enough to
    // show them all.
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        keys += Input::KeyPressed(Key::RETURN);
        // Start is what was moved, and Command answers for it.
        commands += Input::ActivePad().WasReleased(ControlType::Command);
    }
    EXPECT_EQ(keys, 2);
    EXPECT_EQ(commands, 2);
}

TEST_F(InputTest, TextInputSwallowsKeysEvenWhenTheyRepeatAfterwards) {
    Input::StartTextInput({});
    Frame({TextComposed{"ni"}, TextTyped{"你"}, KeyChanged{Key::RETURN, true}});
    // Text and keys share one list in the order of their arrival, so an editor can apply them one
    // after another.
    ASSERT_EQ(Input::TextEdits().size(), 3U);
    EXPECT_EQ(Input::TextEdits()[1].text, "你");
    EXPECT_EQ(Input::TextEdits()[2].key, Key::RETURN);
    EXPECT_TRUE(Input::AnyPressed());

    Input::StopTextInput();
    // The key is still down when text input stops, and must not turn into a press that confirms
    // something in the game.
    EXPECT_FALSE(Input::KeyPressed(Key::RETURN));
    // A repeat of a held key is no new press, and typed text is dropped while text input is off.
    Frame({KeyChanged{.key = Key::RETURN, .down = true, .repeat = true}, TextTyped{"x"}});
    EXPECT_FALSE(Input::KeyPressed(Key::RETURN));
    EXPECT_TRUE(Input::TextEdits().empty());
}

TEST_F(InputTest, SticksStayInTheUnitDiscAndActAsButtons) {
    Frame({PadConnected{0, true}, PadStickMoved{0, Stick::LEFT, {-1, 1}}, PadStickMoved{0, Stick::RIGHT, {0.01f, 0}}});
    const Gamepad& pad = Input::ActivePad();
    EXPECT_LE(glm::length(pad.Value(Stick::LEFT)), 1.0f);
    // The corner (-1, 1) is 1.414 long. Brought back to length 1, each part is 0.7071.
    EXPECT_NEAR(pad.Value(ControlType::LeftStickLeft), 0.7071f, 1e-3f);
    // A direction reads 0 when the stick leans the other way, not a negative value.
    EXPECT_EQ(pad.Value(ControlType::LeftStickRight), 0);
    // Injected values are taken as they are, with no dead zone at this level.
    EXPECT_EQ(pad.Value(ControlType::RightStickRight), 0.01f);
    EXPECT_TRUE(pad.WasPressed(ControlType::LeftStickY));

    Frame({PadStickMoved{0, Stick::LEFT, {0, 0}}});
    EXPECT_TRUE(pad.WasReleased(ControlType::LeftStickY) && pad.WasReleased(Stick::LEFT));
    // A tilt of 0.01 was too small to count as a press, so there is nothing to release.
    EXPECT_FALSE(pad.WasReleased(Stick::RIGHT));
}

TEST_F(InputTest, UnpluggingTheActivePadReleasesItsControlsAndIsAnnounced) {
    std::vector<std::pair<int, bool>> notices;
    Input::PadConnectionChanged().Connect(&NewObject(), [&](int pad, bool on) { notices.emplace_back(pad, on); });
    // Both pads are connected, and the one whose control moved last becomes the active one.
    Frame({PadConnected{3, true}, PadConnected{4, true}, PadControlMoved{4, ControlType::Action1, 1}});
    EXPECT_TRUE(Input::ActivePad().WasPressed(ControlType::Action1));

    Frame({PadConnected{4, false}});
    // Unplugging counts as letting go, so code that waits for a release is not left hanging.
    EXPECT_TRUE(Input::ActivePad().WasReleased(ControlType::Action1));
    EXPECT_FALSE(Input::ActivePad().IsInUse());
    EXPECT_THAT(notices, ElementsAre(Pair(3, true), Pair(4, true), Pair(4, false)));
}

// Its reports add up to the whole slide, the way up to the minimum included.
TEST_F(InputTest, APanBeginsAfterItsMinimumDistance) {
    auto& recognizer = NewObject().Add<PanRecognizer>();
    std::vector<float> moves;
    std::optional<Pan> end;
    recognizer.moved.Connect(&recognizer, [&](const Pan& pan) { moves.push_back(pan.delta.y); });
    recognizer.ended.Connect(&recognizer, [&](const Pan& pan) { end = pan; });

    // A repeated down event for the same finger acts as a move. From 100 to 110 is too little, 125
    // is reported as the full 25, the unchanged frame is silent, and 105 gives -20.
    for (const float y : {100.0f, 110.0f, 125.0f, 125.0f, 105.0f})
        Frame({FingerDown{MOUSE_FINGER, {5, y}}});
    Frame({FingerUp{MOUSE_FINGER}});

    EXPECT_THAT(moves, ElementsAre(25, -20));
    ASSERT_TRUE(end);
    EXPECT_EQ(end->position - end->start, Vec2(0, 5));
}

TEST_F(InputTest, APinchGivesEachFramesSpreadOverTheLast) {
    auto& recognizer = NewObject().Add<PinchRecognizer>();
    std::vector<float> ratios;
    recognizer.pinched.Connect(&recognizer, [&](float ratio) { ratios.push_back(ratio); });

    // The spreads 100, 200, 200 and 50 give 200 / 100 = 2 and 50 / 200 = 0.25. The first has
    // nothing to compare with, and an unchanged spread is not reported.
    for (const float x : {100.0f, 200.0f, 200.0f, 50.0f})
        Frame({FingerDown{0, {0, 0}}, FingerDown{1, {x, 0}}});

    EXPECT_THAT(ratios, ElementsAre(2.0f, 0.25f));
}

} // namespace
} // namespace veyla
