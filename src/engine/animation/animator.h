#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/animation/playback.h"

#include <functional>
#include <map>
#include <set>

namespace veyla {

class Animator;

/// Logic that rides on a state. Each animator makes its own for each state, when it first enters that state.
class StateBehaviour : public Tracked {
public:
    /// Tells it from the other behaviours of its animator.
    int Id() const { return id; }

private:
    friend class Animator;

    virtual void OnStateEnter(Animator&) {}
    /// In each frame after the one of entering, once the state's time has moved on and its cues were sent.
    virtual void OnStateUpdate(Animator&) {}
    /// Not called when the object is deactivated or destroyed, or the controller is swapped.
    virtual void OnStateExit(Animator&) {}

    int id = 0;
};

/// Plays a controller's states on its object: frames on the SpriteRenderer or Image there, tracks on and below it.
///
/// States change, and cues and behaviours are called, only in the animation phase. What they ask for takes effect in
/// that same phase. A state's tracks are undone when it is left. Disabling the animator freezes it; deactivating its
/// object takes it back to the start.
class Animator : public Animated {
public:
    using BehaviourFactory = std::function<std::unique_ptr<StateBehaviour>(const Json& settings)>;

    Animator() = default;
    explicit Animator(AnimatorController::Ref controller) : controller(std::move(controller)) {}
    /// With the controller of "animations/<name>.json".
    explicit Animator(std::string_view name) : Animator(AnimatorController::Load(name)) {}

    const AnimatorController::Ref& Controller() const { return controller; }
    /// Parameters, speed, cue handlers and behaviour definitions stay. If the new controller has a state with the
    /// present one's name, that is entered at the same normalised time; otherwise its start is.
    void SetController(AnimatorController::Ref newController);

    /// Leaves the present state, whose remaining cues are not sent, and enters that one, even if it is the same.
    /// An unknown name changes nothing.
    void Play(std::string_view state, float normalizedTime = 0);
    bool HasState(std::string_view state) const { return controller && controller->Find(state); }
    /// These two already answer for a state that Play has asked for.
    std::string_view StateName() const;
    /// 1 for each time that the state's clip has been played through; it goes on counting past the end.
    float NormalizedTime() const;

    /// It holds across states.
    float Speed() const { return speed; }
    void SetSpeed(float newSpeed) { speed = newSpeed; }

    /// 0 until it is set.
    int Integer(std::string_view name) const;
    void SetInteger(std::string_view name, int value) { integers.insert_or_assign(std::string(name), value); }
    /// It stays set until a transition uses it up.
    void SetTrigger(std::string_view name) { triggers.emplace(name); }

    /// Answers the cues of that name with a method or lambda that takes nothing, an `int`, a `const std::string&`, or
    /// the argument as a `const Json&`. A cue that has no handler is an error.
    template <class T, class Function>
    void OnCue(std::string_view name, T* owner, Function function) {
        cueHandlers[std::string(name)].Connect(owner, [=](const Json& argument) {
            if constexpr (std::is_member_function_pointer_v<Function>)
                CallWith(std::bind_front(function, owner), argument);
            else
                CallWith(function, argument);
        });
    }

    /// Says what a behaviour's name in the data means. A name that was not defined is an error.
    void DefineBehaviour(std::string_view name, BehaviourFactory factory);
    /// Makes them as `T(settings, args...)`.
    template <class T, class... Args>
    void DefineBehaviour(std::string_view name, Args... args) {
        DefineBehaviour(name, [args...](const Json& settings) { return std::make_unique<T>(settings, args...); });
    }

private:
    using Behaviours = std::vector<std::unique_ptr<StateBehaviour>>;

    struct Request {
        const AnimatorState* state;
        float normalizedTime;
    };

    /// A state being played. Shared, so that it outlasts a call that makes the animator drop it.
    struct Stay {
        AnimatorController::Ref controller;
        const AnimatorState& state;
        Playback playback;
        std::shared_ptr<Behaviours> behaviours;
    };

    template <class Function>
    static void CallWith(const Function& function, const Json& argument) {
        // Json converts from numbers and texts, so it has to be tried first.
        if constexpr (std::is_invocable_v<const Function&, const Json&>)
            function(argument);
        else if constexpr (std::is_invocable_v<const Function&, int>)
            function(argument.Int());
        else if constexpr (std::is_invocable_v<const Function&, const std::string&>)
            function(argument.String());
        else
            function();
    }

    void OnDisable() override;
    void Animate(float seconds) override;

    void Abandon();
    void EnterRequested();
    void ShowAndSendCues(Stay& playing);
    void Tell(const Stay& playing, void (StateBehaviour::*call)(Animator&));
    std::shared_ptr<Behaviours> BehavioursOf(const AnimatorState& state);
    /// Asks for the target of the first transition that holds. Those with an exit time count only after an update.
    void FollowTransitions(bool updated);
    bool Holds(const Condition& condition) const;

    AnimatorController::Ref controller;
    std::shared_ptr<Stay> stay;
    std::optional<Request> request;
    float speed = 1;
    std::map<std::string, int, std::less<>> integers;
    std::set<std::string, std::less<>> triggers;
    std::map<std::string, Signal<const Json&>, std::less<>> cueHandlers;
    std::map<std::string, BehaviourFactory, std::less<>> factories;
    std::map<const AnimatorState*, std::shared_ptr<Behaviours>> behaviours;
    int lastBehaviourId = 0;
};

} // namespace veyla
