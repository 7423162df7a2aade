#pragma once

#include "engine/core/service.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace veyla {

struct RoutineTask;

/// Behaviour spread over frames, written as a coroutine and run by Component::Start.
///
/// A routine can `co_await` a Wait, a Tween, a RoutineHandle, or another Routine, which then runs as part of it and
/// hands back in the frame in which it ends. Routines take their parameters by value and are never capturing lambdas:
/// they outlive the call that made them.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    // NOLINTBEGIN(readability-identifier-naming): the language fixes these names.
    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineTask* task = nullptr;
        Frame caller;
        std::exception_ptr failure;
    };

    bool await_ready() const { return !frame; }
    void await_suspend(Frame caller) const;
    void await_resume() const;
    // NOLINTEND(readability-identifier-naming)

    /// A routine that does nothing.
    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

private:
    friend struct RoutineTask;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// What a routine waits for. Made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class Kind : std::uint8_t { FRAME, GAME_TIME, UNSCALED_TIME, REAL_TIME, END_OF_FRAME, CONDITION };

    Wait(Kind kind, double until) : kind(kind), until(until) {}
    explicit Wait(std::function<bool()> condition) : kind(Kind::CONDITION), condition(std::move(condition)) {}

    // NOLINTBEGIN(readability-identifier-naming): the language fixes these names.
    bool await_ready() const { return kind == Kind::CONDITION && condition(); }
    void await_suspend(Routine::Frame waiter) const;
    void await_resume() const {}
    // NOLINTEND(readability-identifier-naming)

private:
    friend struct RoutineTask;

    Kind kind;
    double until = 0;
    std::function<bool()> condition;
};

Wait NextFrame();
Wait Frames(int count);
/// Game time. Like the other timed waits, it lasts at least until the next frame.
Wait Seconds(float seconds);
Wait UnscaledSeconds(float seconds);
/// Counts the time for which the application is suspended too.
Wait RealSeconds(float seconds);
/// Resumes in this frame, after the late updates.
Wait EndOfFrame();
/// Asks once a frame; does not wait at all when the condition already holds.
Wait Until(std::function<bool()> condition);

/// Refers to a started routine. Awaiting it waits until that routine ends or is stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const { return static_cast<bool>(task); }
    /// A routine that is stopped from inside itself runs on to its next wait.
    void Stop() const;
    Wait operator co_await() const;

private:
    friend class Routines;

    Handle<RoutineTask> task;
};

/// Resumes the started routines, in the order of their starts.
class Routines : public Service<Routines> {
public:
    Routines();
    ~Routines() override;

    RoutineHandle Add(Routine routine);
    static void RunFirstStep(const RoutineHandle& handle);

    void Resume() { ResumeDue(false); }
    void ResumeAtEndOfFrame() { ResumeDue(true); }

private:
    void ResumeDue(bool endOfFrame);

    std::vector<std::unique_ptr<RoutineTask>> tasks;
};

} // namespace veyla
