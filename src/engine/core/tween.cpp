/*
 * Advances the running tweens and delayed calls once per call of Tweens::Advance. The states live
 * in two lists, and a Tween is a handle to one of them whose setters write straight into the
 * state. Each state waits out its delay, runs its start step once, then shows eased fractions
 * until its last step completes. Ending a state only marks it; the memory is released after the
 * pass over its list, so callbacks can end or add tweens meanwhile.
 */
#include "engine/core/tween.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace veyla {

struct TweenState : Tracked {
    bool IsOrphaned() const { return !target || !owner; }
    void Kill() { EndLife(); }

    void Advance(float delta) {
        if (paused)
            return;
        elapsed += delta;
        const double played = elapsed - delay;
        // Coming within the tolerance of the delay's end counts as reaching it, so rounding in the
        // summed deltas does not cost another frame.
        if (played + Clock::TOLERANCE < 0 || !Begin())
            return;

        // Measured in repetitions: with 2 seconds each and 3 seconds played it is 1.5, so one step
        // is done and the second is halfway. `played` can be just below zero here because of the
        // tolerance above.
        const double position = seconds > 0 ? std::max(played, 0.0) / seconds : 0;
        const int stepsDue = seconds > 0 ? static_cast<int>(position + Clock::TOLERANCE / seconds) : steps;
        // A length of zero completes at once, even when set to repeat for ever. The last step is
        // also left to Complete, which shows the exact end.
        if (seconds <= 0 || (steps != Tween::FOR_EVER && stepsDue >= steps)) {
            Complete();
            return;
        }
        Show(stepsDue, static_cast<float>(position - stepsDue));
        // A long frame that passes several steps calls back once.
        if (std::exchange(stepsDone, stepsDue) < stepsDue)
            onStep();
    }

    void Complete() {
        if (!Begin())
            return;
        // Ends the life before any callback, so that handles already read as empty and a callback
        // that calls Complete or Kill on this tween does not re-enter it.
        Kill();
        // The index of the last step decides where a yoyo rests: with 2 swings it is 1, played
        // backwards, so the tween finishes on its start value. FOR_EVER is raised to 1 and
        // finishes on the end value.
        Show(std::max(steps, 1) - 1, 1);
        onStep();
        onComplete();
    }

    /// False when the start callback put an end to it.
    bool Begin() {
        // The flag is set before the callback runs, so completing the tween from inside `onStart`
        // does not call it a second time.
        if (!std::exchange(begun, true)) {
            onStart();
            // `onStart` may have destroyed the target, which `begin` is about to read.
            if (begin && !IsOrphaned())
                apply = begin();
        }
        return !IsDestroyed() && !IsOrphaned();
    }

    void Show(int step, float fraction) const {
        // The fraction is turned round before easing, so the way back retraces the same curve:
        // 0.25 into a backward swing is eased as 0.75.
        const bool backwards = yoyo && step % 2 == 1;
        if (apply)
            apply(Evaluate(ease, backwards ? 1 - fraction : fraction));
    }

    Owner target;
    // Starts out equal to `target`; the tween ends when either of them is gone.
    Owner owner;
    // Empty for delayed calls, which therefore have no `apply` and show nothing.
    std::function<Tweens::Apply()> begin;
    Tweens::Apply apply;
    Callback<> onStart;
    Callback<> onStep;
    Callback<> onComplete;
    std::string id;
    float seconds = 0;
    float delay = 0;
    // Includes the delay.
    double elapsed = 0;
    int steps = 1;
    int stepsDone = 0;
    Ease ease = Ease::OUT_QUAD;
    bool yoyo = false;
    bool unscaled = false;
    bool paused = false;
    bool begun = false;
};

namespace {

// Works on a list of handles gathered beforehand, so a tween that an earlier callback has already
// ended is passed over harmlessly.
void End(const std::vector<Tween>& tweens, bool complete) {
    for (const Tween& tween : tweens)
        complete ? tween.Complete() : tween.Kill();
}

} // namespace

// Changes the shared state and returns another handle to it, which is what lets the setters be
// chained. On a tween that is over it does nothing.
template <class Field, class Value>
Tween Tween::With(Field field, Value value) const {
    if (state)
        (*state).*field = std::move(value);
    return *this;
}

Tween Tween::Eased(Ease ease) const {
    return With(&TweenState::ease, ease);
}

Tween Tween::Delayed(float seconds) const {
    return With(&TweenState::delay, seconds);
}

Tween Tween::Repeated(int count) const {
    return With(&TweenState::steps, count);
}

Tween Tween::Yoyo(int swings) const {
    return Repeated(swings).With(&TweenState::yoyo, true);
}

Tween Tween::Unscaled() const {
    return With(&TweenState::unscaled, true);
}

Tween Tween::Named(std::string id) const {
    return With(&TweenState::id, std::move(id));
}

Tween Tween::OwnedBy(Owner owner) const {
    return With(&TweenState::owner, owner);
}

Tween Tween::OnStart(Callback<> callback) const {
    return With(&TweenState::onStart, std::move(callback));
}

Tween Tween::OnStep(Callback<> callback) const {
    return With(&TweenState::onStep, std::move(callback));
}

Tween Tween::OnComplete(Callback<> callback) const {
    return With(&TweenState::onComplete, std::move(callback));
}

void Tween::SetPaused(bool paused) const {
    With(&TweenState::paused, paused);
}

void Tween::Kill() const {
    if (state)
        state->Kill();
}

void Tween::Complete() const {
    if (state)
        state->Complete();
}

Wait Tween::operator co_await() const {
    // Captures the handle, not the state, so the condition holds after a kill as well as a
    // completion. A tween that is already over causes no wait.
    return Until([awaited = state] { return !awaited; });
}

// The constructor and destructor are defined here because the lists' unique_ptrs need the complete
// TweenState to delete it.
Tweens::Tweens() = default;

Tweens::~Tweens() = default;

Tween Tweens::Add(Owner target, float seconds, std::function<Apply()> begin) {
    return Append(Current().tweens, target, seconds).With(&TweenState::begin, std::move(begin));
}

Tween Tweens::DelayedCall(float seconds, Owner owner, Callback<> call) {
    // The wait is the tween's length, not its delay, and the call is its completion. Completing it
    // early therefore makes the call at once, while killing it drops the call.
    return Append(Current().delayedCalls, owner, seconds).OnComplete(std::move(call));
}

void Tweens::Kill(std::string_view id, bool complete) {
    End(Current().Select([id](const TweenState& tween) { return tween.id == id; }), complete);
}

void Tweens::KillOn(Owner target, bool complete) {
    End(Current().Select([target](const TweenState& tween) { return tween.target == target; }), complete);
}

void Tweens::SetPaused(std::string_view id, bool paused) {
    for (const Tween& selected : Current().Select([id](const TweenState& tween) { return tween.id == id; }))
        selected.SetPaused(paused);
}

void Tweens::Advance() {
    const float delta = Clock::Delta();
    const float unscaledDelta = Clock::UnscaledDelta();
    for (List* list : {&tweens, &delayedCalls}) {
        // What a callback adds to the list waits for the next frame.
        for (std::size_t i = 0, count = list->size(); i < count; ++i) {
            // Refers to the state itself, not to its place in the list: a callback that adds a
            // tween may reallocate the list, but the state stays where it is.
            TweenState& tween = *(*list)[i];
            const bool advanced = Guarded([&tween, delta, unscaledDelta] {
                if (tween.IsOrphaned())
                    tween.Kill();
                // Also passes over tweens that a callback ended earlier in this pass.
                if (!tween.IsDestroyed())
                    tween.Advance(tween.unscaled ? unscaledDelta : delta);
            });
            if (!advanced)
                tween.Kill();
        }
        // Erasing waits until the loop is over, since removing entries during it would shift the
        // indices.
        std::erase_if(*list, [](const auto& tween) { return tween->IsDestroyed(); });
    }
}

Tween Tweens::Append(List& list, Owner target, float seconds) {
    Tween tween;
    tween.state = *list.emplace_back(std::make_unique<TweenState>());
    tween.state->target = target;
    tween.state->owner = target;
    tween.state->seconds = seconds;
    return tween;
}

// Returns handles rather than acting on matches directly, since completing a tween runs callbacks
// that may add to the lists being walked.
std::vector<Tween> Tweens::Select(const std::function<bool(const TweenState&)>& matches) const {
    std::vector<Tween> selected;
    for (const List* list : {&tweens, &delayedCalls})
        for (const auto& state : *list)
            if (matches(*state))
                selected.emplace_back().state = *state;
    return selected;
}

} // namespace veyla
