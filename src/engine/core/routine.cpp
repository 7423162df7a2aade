/*
 * Runs coroutines as tasks that are resumed frame by frame. `Routines::ResumeDue` asks each task
 * whether its wait is over, and `Step` then resumes the innermost frame until a new wait is set or
 * the outermost routine ends. Awaiting a routine makes it the innermost one, and its end hands
 * control back to its caller. Awaiting a `Wait` stores a pointer to it in the task, which ends the
 * loop in `Step`.
 */
#include "engine/core/routine.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace veyla {

/// One started routine together with those that it is awaiting.
struct RoutineTask : Tracked {
    // `root` must stay declared before `innermost`, which is initialised from it. Routines awaited
    // later inherit the task from their caller.
    explicit RoutineTask(Routine routine) : root(std::move(routine)), innermost(root.frame) {
        if (innermost)
            innermost.promise().task = this;
    }

    bool IsDue(bool endOfFrame) const {
        // Each wait belongs to one of the two passes of a frame: those for the end of the frame
        // are due in that pass alone, the others in the ordinary one.
        if (!wait || (wait->kind == Wait::Kind::END_OF_FRAME) != endOfFrame)
            return false;
        // Keeps a wait for time from ending in the frame it began in, so `Seconds(0)` still lasts
        // until a later frame.
        const bool laterFrame = Clock::Frame() > waitingSince;
        switch (wait->kind) {
        case Wait::Kind::FRAME:
            return static_cast<double>(Clock::Frame()) >= wait->until;
        case Wait::Kind::GAME_TIME:
            return laterFrame && Clock::Time() + Clock::TOLERANCE >= wait->until;
        case Wait::Kind::UNSCALED_TIME:
            return laterFrame && Clock::UnscaledTime() + Clock::TOLERANCE >= wait->until;
        case Wait::Kind::REAL_TIME:
            return laterFrame && Clock::RealTime() + Clock::TOLERANCE >= wait->until;
        case Wait::Kind::END_OF_FRAME:
            return true;
        case Wait::Kind::CONDITION:
            return wait->condition();
        }
        return false;
    }

    // Calls and returns between routines go through this loop, so that they never deepen the stack.
    void Step() {
        stepping = true;
        wait = nullptr;
        while (innermost && !wait) {
            // A finished routine gives way to its caller, whose resumption calls `await_resume`
            // and so rethrows a stored failure there. Without a caller the loop ends.
            if (innermost.done())
                innermost = innermost.promise().caller;
            else
                innermost.resume();
        }
        stepping = false;

        // The outermost routine has no caller to receive its failure, so it is raised here, inside
        // `Guarded`.
        if (!innermost)
            Guarded([this] { root.await_resume(); });
        if (!innermost || IsDestroyed())
            Stop();
    }

    void Stop() {
        EndLife();
        // A routine that stops its own task is still running, and its frame cannot be destroyed
        // beneath it. It runs on to its next wait or its end, after which `Step` calls `Stop`
        // again to release the frames.
        if (stepping)
            return;
        // Both refer to the frames, so they are cleared before `root` destroys its own.
        wait = nullptr;
        innermost = nullptr;
        root = {};
    }

    Routine root;
    Routine::Frame innermost;
    /// Lives in the innermost frame for as long as that is suspended.
    const Wait* wait = nullptr;
    std::int64_t waitingSince = 0;
    bool stepping = false;
};

// Only records the new innermost frame. Control then returns to the loop in `Step`, which resumes
// it.
void Routine::await_suspend(Frame caller) const {
    frame.promise().caller = caller;
    frame.promise().task = caller.promise().task;
    frame.promise().task->innermost = frame;
}

void Routine::await_resume() const {
    if (frame && frame.promise().failure)
        std::rethrow_exception(frame.promise().failure);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The other routine is emptied first, then `old` takes this one's former frame and destroys it
    // on leaving. Assigning a routine to itself thus keeps its frame.
    const Routine old(std::exchange(frame, std::exchange(other.frame, {})));
    return *this;
}

Routine::~Routine() {
    if (frame)
        frame.destroy();
}

void Wait::await_suspend(Routine::Frame waiter) const {
    RoutineTask& task = *waiter.promise().task;
    task.wait = this;
    task.waitingSince = Clock::Frame();
}

Wait NextFrame() {
    return Frames(1);
}

Wait Frames(int count) {
    // The target is fixed when the wait is made, not when it is awaited: made in frame 10,
    // `Frames(3)` is due from frame 13 on.
    return {Wait::Kind::FRAME, static_cast<double>(Clock::Frame() + count)};
}

Wait Seconds(float seconds) {
    return {Wait::Kind::GAME_TIME, Clock::Time() + seconds};
}

Wait UnscaledSeconds(float seconds) {
    return {Wait::Kind::UNSCALED_TIME, Clock::UnscaledTime() + seconds};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::REAL_TIME, Clock::RealTime() + seconds};
}

Wait EndOfFrame() {
    return {Wait::Kind::END_OF_FRAME, 0};
}

Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

void RoutineHandle::Stop() const {
    if (task)
        task->Stop();
}

Wait RoutineHandle::operator co_await() const {
    // The handle turns null when the task ends or is stopped, so the waiter goes on in both cases.
    // A handle without a task is over at the first check.
    return Until([awaited = task] { return !awaited; });
}

Routines::Routines() = default;

Routines::~Routines() = default;

RoutineHandle Routines::Add(Routine routine) {
    RoutineHandle handle;
    handle.task = *tasks.emplace_back(std::make_unique<RoutineTask>(std::move(routine)));
    return handle;
}

void Routines::RunFirstStep(const RoutineHandle& handle) {
    handle.task->Step();
}

void Routines::ResumeDue(bool endOfFrame) {
    // The count is taken up front, so routines added during the pass are left for the next one.
    // The list may grow meanwhile, but each task has its own allocation and the reference to it
    // holds.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        RoutineTask& task = *tasks[i];
        const bool stepped = Guarded([&task, endOfFrame] {
            if (task.IsDue(endOfFrame) && !task.IsDestroyed())
                task.Step();
        });
        // A condition that fails once would fail in every frame.
        if (!stepped)
            task.Stop();
    }
    // Removal waits until the loop is over, so that no index shifts while tasks are being stepped.
    std::erase_if(tasks, [](const auto& task) { return task->IsDestroyed(); });
}

} // namespace veyla
