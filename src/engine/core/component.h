#pragma once

#include "engine/core/callback.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"

#include <bitset>
#include <compare>
#include <cstdint>
#include <vector>

namespace veyla {

/// A piece of behaviour on an Object.
///
/// The constructor only keeps its arguments: the component has no object yet. Then, in this order:
///  - OnCreate, once, when the object is first active. Everything that was built together with it exists by then.
///  - OnEnable and OnDisable, whenever "enabled and on an active object" changes.
///  - OnStart, once, at the head of the next frame in which it is enabled.
///  - OnFixedUpdate, OnUpdate and OnLateUpdate, while enabled. Those not overridden cost nothing.
///  - OnDestroy, if it was created. Its routines, tweens, delayed calls and listeners end by themselves.
/// Within each phase, components take their turns in the order in which they were added, unless SetOrder says
/// otherwise.
class Component : public Tracked {
public:
    Object& GetObject() const { return *object; }

    bool IsEnabled() const { return enabled; }
    /// A disabled component gets no updates; its routines and listeners go on.
    void SetEnabled(bool value);
    /// Created, enabled and on an active object.
    bool IsRunning() const { return running; }

    /// Lower orders come first in every phase; the default is 0. Set it in the constructor or the builder.
    void SetOrder(int order) { rank.order = order; }

    /// Removes this component from its object when the frame ends.
    void Destroy();
    void DestroyNow();

    /// Runs the routine to its first wait. It stops when the object is deactivated; on an inactive one it never runs.
    RoutineHandle Start(Routine routine);
    /// Stops what `slot` refers to and starts the routine in its place.
    void Restart(RoutineHandle& slot, Routine routine);
    void StopAllRoutines();

    /// Calls a method or lambda after some game time, whether the object is active or not. Calls stack. The result
    /// can cancel it, name it or make it unscaled.
    template <class Function>
    Tween After(float seconds, Function function) {
        return Tweens::DelayedCall(seconds, this, {As<Function>(), std::move(function)});
    }

protected:
    /// Hears one class of events for the rest of this component's life, on the bus that the class names.
    template <class Self, class Event>
    void Listen(void (Self::*handler)(const Event&)) {
        Event::Bus::Instance()->AddListener(static_cast<Self*>(this), handler);
    }

private:
    friend class Object;
    friend class World;

    enum class Stage : std::uint8_t { BUILT, CREATING, CREATED, RETIRED };
    enum Phase : std::uint8_t { FIXED_UPDATE, UPDATE, LATE_UPDATE, PHASE_COUNT };

    struct Rank {
        int order = 0;
        std::uint64_t sequence = 0;
        std::strong_ordering operator<=>(const Rank&) const = default;
    };

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedUpdate() { unusedPhases.set(FIXED_UPDATE); }
    virtual void OnUpdate() { unusedPhases.set(UPDATE); }
    virtual void OnLateUpdate() { unusedPhases.set(LATE_UPDATE); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The object's rectangle has a new size.
    virtual void OnResized() {}
    /// A child was added, removed, reordered, resized, activated or deactivated.
    virtual void OnChildrenChanged() {}
    /// Asked before creation. A refusal destroys the object.
    virtual bool Admit() { return true; }

    template <class Self, class Member>
    static Self* OwnerOf(Member Self::*);

    /// This, as the class that `Function` is a method of.
    template <class Function>
    auto* As() {
        if constexpr (std::is_member_function_pointer_v<Function>)
            return static_cast<decltype(OwnerOf(Function{}))>(this);
        else
            return this;
    }

    /// Makes the calls that bring the component in line with its object's state.
    void Refresh();
    void Create();
    void Retire();

    Object* object = nullptr;
    Rank rank;
    Stage stage = Stage::BUILT;
    bool enabled = true;
    bool running = false;
    bool started = false;
    std::bitset<PHASE_COUNT> unusedPhases;
    std::bitset<PHASE_COUNT> listedPhases;
    std::vector<RoutineHandle> routines;
};

/// A component of which only one lives at a time. `instance` is set just before its creation and reads as empty after
/// its destruction. A later copy destroys its own object before anything more on or below that object is created, and
/// first logs `T::SECOND_INSTANCE_WARNING` as a warning if the class has one.
template <class T, class Base = Component>
class Singleton : public Base {
public:
    using Base::Base;

    static inline Handle<T> instance;

private:
    bool Admit() final {
        if (instance) {
            if constexpr (requires { T::SECOND_INSTANCE_WARNING; })
                Log::Warning("{}", T::SECOND_INSTANCE_WARNING);
            return false;
        }
        instance = static_cast<T*>(this);
        return true;
    }
};

} // namespace veyla
