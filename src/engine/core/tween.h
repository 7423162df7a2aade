#pragma once

#include "engine/core/callback.h"
#include "engine/core/ease.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/service.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace veyla {

class Object;
struct TweenState;

/// Refers to a change that runs by itself over time, or to a delayed call. Once that is over, all calls do nothing.
///
/// Tweens advance in the order of their making, on inactive targets too, and end with their target. Each reads its
/// start value when its delay ends and finishes exactly on its end value, never inside the call that made it. Tweens on
/// one property run side by side, and the later one shows. For a sequence, `co_await` them in a routine.
class Tween {
public:
    static constexpr int FOR_EVER = -1;

    Tween() = default;

    /// The default is OUT_QUAD.
    Tween Eased(Ease ease) const;
    Tween Delayed(float seconds) const;
    /// Plays `count` times, each from the start.
    Tween Repeated(int count) const;
    /// Plays `swings` times, every second one backwards.
    Tween Yoyo(int swings = FOR_EVER) const;
    /// Ignores the time scale.
    Tween Unscaled() const;
    /// A name for Tweens::Kill and Tweens::SetPaused; many tweens can share one.
    Tween Named(std::string id) const;
    /// Ends with `owner` as well as with its target.
    Tween OwnedBy(Owner owner) const;

    /// When the delay ends.
    Tween OnStart(Callback<> callback) const;
    /// After each repetition or swing.
    Tween OnStep(Callback<> callback) const;
    Tween OnComplete(Callback<> callback) const;

    bool IsActive() const { return static_cast<bool>(state); }
    void SetPaused(bool paused) const;
    /// Stops where it is, without the completion callback.
    void Kill() const;
    /// Jumps to the end and calls back now.
    void Complete() const;
    /// Waits until it completes or is killed.
    Wait operator co_await() const;

private:
    friend class Tweens;

    template <class Field, class Value>
    Tween With(Field field, Value value) const;

    Handle<TweenState> state;
};

/// Runs the tweens and the delayed calls.
class Tweens : public Service<Tweens> {
public:
    /// Shows the change at an eased fraction, 0 at its start and 1 at its end.
    using Apply = std::function<void(float fraction)>;

    Tweens();
    ~Tweens() override;

    /// The general tween: `begin` is called when the delay ends, reads the start values and gives the Apply.
    static Tween Add(Owner target, float seconds, std::function<Apply()> begin);
    /// See Component::After.
    static Tween DelayedCall(float seconds, Owner owner, Callback<> call);

    static void Kill(std::string_view id, bool complete = false);
    /// Only the tweens made for this very object or component; a component's delayed calls are among them.
    static void KillOn(Owner target, bool complete = false);
    static void SetPaused(std::string_view id, bool paused);

    void Advance();

private:
    using List = std::vector<std::unique_ptr<TweenState>>;

    static Tween Append(List& list, Owner target, float seconds);
    std::vector<Tween> Select(const std::function<bool(const TweenState&)>& matches) const;

    List tweens;
    List delayedCalls;
};

/// Hands `apply` a float, Vec2 or Color on its way between two given values.
template <class Value, class Apply>
Tween TweenValue(Owner owner, Value from, Value to, float seconds, Apply apply) {
    return Tweens::Add(owner, seconds,
                       [=]() -> Tweens::Apply { return [=](float fraction) { apply(Lerp(from, to, fraction)); }; });
}

/// Takes a property from wherever it is to `to`: `TweenProperty(light, &Light::Range, &Light::SetRange, 90.0f, 1)`.
template <class T, class Getter, class Setter, class Value>
Tween TweenProperty(Handle<T> target, Getter get, Setter set, Value to, float seconds) {
    return Tweens::Add(target, seconds, [=]() -> Tweens::Apply {
        const Value from = std::invoke(get, *target);
        return [=](float fraction) { std::invoke(set, *target, Lerp(from, to, fraction)); };
    });
}

/// Which of an object's positions a tween moves.
enum class Space { LOCAL, ANCHORED, WORLD };

Tween MoveTo(Handle<Object> object, Vec2 position, float seconds, Space space = Space::LOCAL);
/// These leave the other axis free.
Tween MoveXTo(Handle<Object> object, float x, float seconds, Space space = Space::LOCAL);
Tween MoveYTo(Handle<Object> object, float y, float seconds, Space space = Space::LOCAL);
/// Along straight lines from where it is through all the points; the ease applies to the whole length.
Tween MoveAlong(Handle<Object> object, std::vector<Vec2> points, float seconds, Space space = Space::LOCAL);
Tween ScaleTo(Handle<Object> object, Vec2 scale, float seconds);
Tween SizeDeltaTo(Handle<Object> object, Vec2 sizeDelta, float seconds);
/// The shortest way round.
Tween RotateTo(Handle<Object> object, float degrees, float seconds);

} // namespace veyla
