/*
 * Checks when routines, delayed calls and tweens act, who owns them and what ends them. The
 * routines of the fixture push numbers into a shared list, so the order and the absence of marks
 * tell what ran. A step is a sixtieth of a second of game time, and several durations are chosen
 * to end just on or just after a frame. The last test stands apart and covers seeded random
 * numbers.
 */
#include "engine/core/random.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

#include <set>

namespace veyla {
namespace {

using testing::ElementsAre;

class TimingTest : public EngineTest {
protected:
    Routine Mark(int mark, float seconds) {
        co_await Seconds(seconds);
        marks.push_back(mark);
    }

    Routine Nested() {
        marks.push_back(1);
        co_await Mark(2, 0.35f);
        marks.push_back(3);
    }

    Routine StopItself(RoutineHandle* self) {
        // This wait is needed for the handle: it is assigned when Start() returns, and the routine
        // already runs inside that call.
        co_await NextFrame();
        self->Stop();
        // Awaiting a routine that ends at once is no real wait, so the stopped routine gets past
        // this and leaves a 0. The next line is where it ends.
        co_await Instant();
        co_await NextFrame();
        marks.push_back(-1);
    }

    Routine Instant() {
        marks.push_back(0);
        co_return;
    }

    Routine Repeat(int count) {
        for (int i = 0; i < count; ++i)
            co_await Instant();
    }

    Routine Fail() {
        // Waits first, so that the exception comes from a resumed routine and not from within
        // Start().
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    Routine Await(Routine first) {
        co_await first;
        marks.push_back(-1);
    }

    Routine MoveThenMark() {
        co_await MoveXTo(object, 10, 0.5f);
        marks.push_back(RoundToInt(object.LocalPosition().x));
    }

    Routine SleepForReal() {
        co_await RealSeconds(60);
        marks.push_back(60);
    }

    std::vector<int> marks;
    // Must stay above the owner, whose initializer uses it. Members are initialized in the order
    // of their declaration.
    Object& object = NewObject();
    Component& owner = object.Add<Component>();
};

TEST_F(TimingTest, RoutinesRunAtOnceNestAndResumeInStartOrder) {
    owner.Start(Nested());
    owner.Start(Mark(4, 0.35f));
    Step(20);
    // Twenty steps are 0.333 seconds, short of 0.35. The next one reaches it.
    EXPECT_THAT(marks, ElementsAre(1));
    Step();
    // The outer routine goes on as soon as the inner one ends, so 3 comes before the mark of the
    // routine started later.
    EXPECT_THAT(marks, ElementsAre(1, 2, 3, 4));
}

TEST_F(TimingTest, ARoutineStoppedFromInsideRunsOnToItsNextWait) {
    RoutineHandle handle;
    handle = owner.Start(StopItself(&handle));
    Step(3);
    EXPECT_THAT(marks, ElementsAre(0));
}

TEST_F(TimingTest, DeactivationEndsRoutinesButNotDelayedCallsOrTweens) {
    owner.Start(Mark(1, 0.1f));
    owner.After(0.1f, [&] { marks.push_back(2); });
    MoveTo(object, {3, 4}, 0.1f);
    object.SetActive(false);
    // Starting on an inactive object does not run even the part before the first wait, or a 0
    // would be in the list.
    EXPECT_FALSE(owner.Start(Instant()).IsRunning());
    Run(0.2);
    object.SetActive(true);
    Run(0.2);
    // The routine does not come back with its object. The delayed call and the tween went on while
    // it was hidden.
    EXPECT_THAT(marks, ElementsAre(2));
    EXPECT_EQ(object.LocalPosition(), Vec2(3, 4));
}

TEST_F(TimingTest, NothingOutlivesItsOwner) {
    Object& other = NewObject();
    owner.Start(Mark(1, 0.1f));
    owner.After(0.1f, [&] { marks.push_back(2); });
    // This tween moves the destroyed object and ends with it, so its callback is not called
    // although the callback's owner lives.
    MoveXTo(object, 1, 0.1f).OnComplete({&other, [&] { marks.push_back(3); }});
    // The reverse case: the tween finishes, but the callback belonged to the destroyed owner.
    MoveXTo(other, 1, 0.1f).OnComplete({&owner, [&] { marks.push_back(4); }});
    // Tied to the owner, so the other object's y stays 0 while its x reaches 1.
    MoveYTo(other, 1, 0.1f).OwnedBy(owner);
    object.DestroyNow();
    Run(0.2);
    EXPECT_TRUE(marks.empty());
    EXPECT_EQ(other.LocalPosition(), Vec2(1, 0));
}

TEST_F(TimingTest, ManyRoutinesThatNeverWaitDoNotDeepenTheStack) {
    // If each routine that ends resumed its caller one call deeper, this many would overflow the
    // stack.
    owner.Start(Repeat(200'000));
    EXPECT_EQ(marks.size(), 200'000U);
}

TEST_F(TimingTest, AFailureEndsTheWholeRoutineWithOneLogLine) {
    const RoutineHandle handle = owner.Start(Await(Fail()));
    Step(2);
    // The failure passes through the awaiting routine too, yet is logged once and not once per
    // level.
    EXPECT_EQ(errors.Take("broken"), 1U);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(marks.empty());
}

TEST_F(TimingTest, AFailingTweenEndsWithOneLogLineAndNoCompletion) {
    const Tween tween = TweenValue(owner, 0.0f, 1.0f, 1, [](float) {
                            throw std::runtime_error("broken");
                        }).OnComplete({&owner, [&] { marks.push_back(1); }});
    Step(3);
    // Three frames and one line: the tween is dropped at its first failure instead of failing
    // again in each frame.
    EXPECT_EQ(errors.Take("broken"), 1U);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(marks.empty());
}

TEST_F(TimingTest, OnlyRealTimeCountsSuspensionAndOnlyGameTimeIsScaled) {
    Clock::SetTimeScale(0);
    owner.Start(SleepForReal());
    owner.Start(Mark(-1, 0.1f));
    owner.After(0.5f, [&] { marks.push_back(1); }).Unscaled();
    const UtcTime before = Clock::UtcNow();
    // The skipped 59 seconds and the second that is run add up to the 60 that the sleeper waits
    // for. The routine on game time stays where it is at scale 0.
    Clock::Current().Skip(59);
    Run(1);
    EXPECT_THAT(marks, ElementsAre(1, 60));
    EXPECT_EQ(std::chrono::round<std::chrono::seconds>(Clock::UtcNow() - before).count(), 60);
}

TEST_F(TimingTest, ARoutineGoesOnInTheFrameInWhichItsTweenEnds) {
    owner.Start(MoveThenMark());
    Run(0.5);
    // Tweens are advanced before routines within a frame, so the mark need not wait for a further
    // one.
    EXPECT_THAT(marks, ElementsAre(10));
}

TEST_F(TimingTest, ATweenReadsItsStartAfterTheDelay) {
    MoveXTo(object, 20, 1).Delayed(1).Eased(Ease::LINEAR).OnStart({&owner, [&] { marks.push_back(1); }});
    Run(0.5);
    object.SetLocalPosition({10, 0});
    EXPECT_TRUE(marks.empty());
    Run(1);
    // The start is read as 10 when the delay is over, and half a second later the tween is halfway
    // to 20. Read at creation it would be 0, and x would be 10.
    EXPECT_NEAR(object.LocalPosition().x, 15, 0.001f);
    EXPECT_THAT(marks, ElementsAre(1));
}

TEST_F(TimingTest, TweensOnOnePropertyAllCompleteAndTheLaterShows) {
    MoveXTo(object, 5, 0).OnComplete({&owner, [&] { marks.push_back(1); }});
    MoveXTo(object, 7, 0).OnComplete({&owner, [&] { marks.push_back(2); }});
    // Even a tween without duration waits for the next step, which leaves time to attach
    // callbacks.
    EXPECT_TRUE(marks.empty());
    Step();
    EXPECT_THAT(marks, ElementsAre(1, 2));
    EXPECT_EQ(object.LocalPosition().x, 7);
}

TEST_F(TimingTest, EveryEaseEndsExactlyOnTargetWithoutAJump) {
    // Relies on LINEAR being the last enumerator. An ease declared after it would go untested.
    for (int index = 0; index <= static_cast<int>(Ease::LINEAR); ++index) {
        const auto ease = static_cast<Ease>(index);
        EXPECT_NEAR(Evaluate(ease, 0.00001f), 0, 0.01f) << index;
        EXPECT_NEAR(Evaluate(ease, 0.99999f), 1, 0.01f) << index;
        object.SetLocalPosition({0.1f, 0});
        // The duration is no whole number of frames, so the last step overshoots the end.
        MoveXTo(object, 0.7f, 0.11f).Eased(ease);
        Run(0.2);
        // Compared exactly, since start plus difference can miss the target by a rounding error.
        EXPECT_EQ(object.LocalPosition().x, 0.7f) << index;
    }
}

TEST_F(TimingTest, AYoyoSwingsUntilItIsKilledByName) {
    const auto noteTurn = [&] { marks.push_back(RoundToInt(object.LocalPosition().x)); };
    MoveXTo(object, 8, 0.5f).Yoyo().Named("swing").OnStep({&owner, noteTurn});
    Run(1);
    Tweens::SetPaused("swing", true);
    Run(1);
    Tweens::SetPaused("swing", false);
    Run(0.5);
    Tweens::Kill("swing");
    Run(1);
    // Turns come at 0.5 and 1 second, none during the pause, and one more after it. Then the tween
    // is killed.
    EXPECT_THAT(marks, ElementsAre(8, 0, 8));
}

TEST_F(TimingTest, TurnsTakeTheShortWayAndPathsKeepTheirPace) {
    object.SetRotation(350);
    RotateTo(object, 30, 1).Eased(Ease::LINEAR);
    MoveAlong(object, {{30, 0}, {30, 10}}, 1).Eased(Ease::LINEAR);
    Run(0.5);
    // From 350 to 30 is 40 degrees through 360, so halfway is 370, which reads as 10.
    EXPECT_NEAR(object.Rotation(), 10, 0.001f);
    // The path is 30 + 10 long, and half of it is 20. With equal time for each leg, x would be 30.
    EXPECT_NEAR(object.LocalPosition().x, 20, 0.001f);
    Tweens::KillOn(object, true);
    EXPECT_EQ(object.Rotation(), 30);
    EXPECT_EQ(object.LocalPosition(), Vec2(30, 10));
}

TEST(RandomTest, ASeedRepeatsAndWholeRangesLeaveOutTheirTop) {
    const auto draw = [](std::uint64_t seed) {
        // The static Range() draws from this object while it lives, so it needs a name. An unnamed
        // temporary would be gone before the first number.
        const Random random(seed);
        std::vector<int> numbers(100);
        std::ranges::generate(numbers, [] { return Random::Range(-1, 2); });
        return numbers;
    };
    const std::vector<int> numbers = draw(7);
    EXPECT_EQ(numbers, draw(7));
    EXPECT_NE(numbers, draw(8));
    EXPECT_EQ(std::set(numbers.begin(), numbers.end()), (std::set{-1, 0, 1}));
}

} // namespace
} // namespace veyla
