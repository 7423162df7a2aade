#pragma once

#include "engine/core/handle.h"

#include <functional>
#include <utility>
#include <vector>

namespace veyla {

/// A function that is not called once its owner is gone: `{this, &Door::Open}` or `{this, [this] { ... }}`.
/// A method or lambda that takes no arguments fits any callback.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class T, class Function>
    Callback(T* owner, Function function) : life(owner->GetLife()) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            if constexpr (std::is_invocable_v<Function, T*, Args...>)
                call = [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
            else
                call = [owner, function](Args...) { (owner->*function)(); };
        } else if constexpr (std::is_invocable_v<Function&, Args...>) {
            call = std::move(function);
        } else {
            call = [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    explicit operator bool() const { return !life.IsOver(); }

    /// Does nothing when empty. The function may replace this callback while it runs.
    void operator()(Args... args) const {
        if (!life.IsOver())
            std::function<void(Args...)>{call}(std::forward<Args>(args)...);
    }

private:
    Life life;
    std::function<void(Args...)> call;
};

/// Calls its listeners in the order of connection. A listener leaves when its owner is destroyed.
template <class... Args>
class Signal {
public:
    template <class T, class Function>
    void Connect(T* owner, Function function) {
        std::erase_if(listeners, [](const Listener& listener) { return !listener.owner; });
        listeners.push_back({owner, {owner, std::move(function)}});
    }

    void Disconnect(Owner owner) {
        std::erase_if(listeners, [&](const Listener& listener) { return listener.owner == owner; });
    }

    bool IsEmpty() const { return listeners.empty(); }

    /// Reaches the listeners as they stood when the call began.
    void Emit(Args... args) const {
        for (const Listener& listener : std::vector<Listener>(listeners))
            listener.callback(args...);
    }

private:
    struct Listener {
        Owner owner;
        Callback<Args...> callback;
    };

    std::vector<Listener> listeners;
};

} // namespace veyla
