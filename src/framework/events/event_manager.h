#pragma once

#include "engine/core/component.h"

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace veyla {

class EventManager;

/// Base of every event. Events are plain records, and reach only the listeners of their exact class.
struct GameStandardEvent {
    using Bus = EventManager;
};

template <class T>
concept GameEvent = std::derived_from<T, GameStandardEvent>;

/// The event bus. Components hear it through Component::Listen, stop with StopListening, and speak through QueueEvent
/// and TriggerEvent below.
///
/// A listener is an object and one of its methods; it is registered at most once and leaves when the object is
/// destroyed. A dispatch goes through the listeners as they stood when it began, in the order of registration.
class EventManager : public Component {
public:
    /// The first bus among the active objects, even before its creation; empty when there is none.
    static Handle<EventManager> Instance();

    template <class T, class Base, GameEvent Event>
    void AddListener(T* object, void (Base::*method)(const Event&)) {
        Add(ClassOf<Event>(), MakeListener(object, method, false));
    }

    /// The listener leaves after the next dispatch of its class.
    template <class T, class Base, GameEvent Event>
    void AddListenerOnce(T* object, void (Base::*method)(const Event&)) {
        Add(ClassOf<Event>(), MakeListener(object, method, true));
    }

    template <class T, class Base, GameEvent Event>
    void RemoveListener(T* object, void (Base::*method)(const Event&)) {
        Remove(ClassOf<Event>(), IdOf(object, method));
    }

    template <class T, class Base, GameEvent Event>
    bool HasListener(T* object, void (Base::*method)(const Event&)) const {
        return Has(ClassOf<Event>(), IdOf(object, method));
    }

    /// Calls the listeners before it returns.
    template <GameEvent Event>
    void TriggerEvent(const Event& event) {
        Dispatch(ClassOf<Event>(), event);
    }

    /// Keeps the event for the next drain, or for the running one. With nobody listening now, drops it and says false.
    template <GameEvent Event>
    bool QueueEvent(Event event) {
        if (!IsHeard(ClassOf<Event>()))
            return false;
        eventQueue.push_back({&ClassOf<Event>(), std::make_shared<Event>(std::move(event))});
        return true;
    }

    void RemoveAll() { chains.clear(); }

    /// With the limit on, a drain stops once the frame's length, counted once an event, exceeds QueueProcessTime.
    bool LimitQueueProcesing = false; // NOLINT(readability-identifier-naming)
    float QueueProcessTime = 0;       // NOLINT(readability-identifier-naming)

private:
    struct EventClass {
        explicit EventClass(const std::type_info& type);

        const std::type_info& type;
        std::size_t index;
    };

    struct ListenerId {
        using MethodBits = std::array<std::uintptr_t, 2>;

        Owner object;
        MethodBits method{};
        bool operator==(const ListenerId&) const = default;
    };

    struct Listener {
        ListenerId id;
        std::function<void(const GameStandardEvent&)> call;
        bool once = false;
    };

    struct QueuedEvent {
        const EventClass* eventClass;
        std::shared_ptr<const GameStandardEvent> event;
    };

    /// Replaced rather than changed, so that a dispatch can hold on to the one it began with.
    using Chain = std::shared_ptr<const std::vector<Listener>>;

    template <class Event>
    static const EventClass& ClassOf() {
        static const EventClass eventClass(typeid(Event));
        return eventClass;
    }

    template <class T, class Method>
    static ListenerId IdOf(T* object, Method method) {
        return {object, std::bit_cast<ListenerId::MethodBits>(method)};
    }

    template <class T, class Base, class Event>
    static Listener MakeListener(T* object, void (Base::*method)(const Event&), bool once) {
        const auto call = [=](const GameStandardEvent& event) { (object->*method)(static_cast<const Event&>(event)); };
        return {IdOf(object, method), call, once};
    }

    void OnUpdate() override;

    const std::vector<Listener>& ListenersOf(const EventClass& eventClass) const;
    /// Gives the class a new chain without the dead listeners and those that `leaves` picks.
    std::vector<Listener>& Rebuild(const EventClass& eventClass, const std::function<bool(const Listener&)>& leaves);
    void Add(const EventClass& eventClass, Listener listener);
    void Remove(const EventClass& eventClass, const ListenerId& id);
    bool Has(const EventClass& eventClass, const ListenerId& id) const;
    bool IsHeard(const EventClass& eventClass) const;
    void Dispatch(const EventClass& eventClass, const GameStandardEvent& event);

    std::vector<Chain> chains;
    std::deque<QueuedEvent> eventQueue;
};

/// Queues on the bus, if there is one.
template <GameEvent Event>
bool QueueEvent(Event event) {
    const Handle<EventManager> bus = EventManager::Instance();
    return bus && bus->QueueEvent(std::move(event));
}

/// Triggers on the bus, if there is one.
template <GameEvent Event>
void TriggerEvent(const Event& event) {
    if (const Handle<EventManager> bus = EventManager::Instance())
        bus->TriggerEvent(event);
}

/// Takes a listener off the bus, if there is one, for a component that hears only while it is enabled.
template <class T, class Base, GameEvent Event>
void StopListening(T* object, void (Base::*method)(const Event&)) {
    if (const Handle<EventManager> bus = EventManager::Instance())
        bus->RemoveListener(object, method);
}

} // namespace veyla
