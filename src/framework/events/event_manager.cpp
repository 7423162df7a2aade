/*
 * Delivers events to the methods registered for their exact type, at once or from a queue that the
 * update drains. Each event type has a numbered slot holding a shared list of listeners. Lists are
 * copied and swapped instead of edited in place, so listeners may register, leave or trigger
 * further events while a dispatch runs.
 */
#include "framework/events/event_manager.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

#include <algorithm>

namespace veyla {

EventManager::EventClass::EventClass(const std::type_info& type) : type(type) {
    static std::size_t classCount = 0;
    index = classCount++;
}

Handle<EventManager> EventManager::Instance() {
    static Handle<EventManager> instance;
    if (!instance && World::Exists())
        instance = World::FindComponent<EventManager>();
    return instance;
}

void EventManager::OnUpdate() {
    float spent = 0;
    // With a limit of 0.02 and frames of 0.016 s, two events go out: spent is 0, then 0.016, then
    // 0.032, which stops the drain. Even a limit of 0 lets one through, as 0 > 0 is false.
    while (!eventQueue.empty() && !(LimitQueueProcesing && spent > QueueProcessTime)) {
        // Taken off the queue before the dispatch, because a listener may queue more events
        // meanwhile.
        const QueuedEvent next = std::move(eventQueue.front());
        eventQueue.pop_front();
        Dispatch(*next.eventClass, *next.event);
        spent += Clock::Delta();
    }
}

const std::vector<EventManager::Listener>& EventManager::ListenersOf(const EventClass& eventClass) const {
    static const std::vector<Listener> nobody;
    return eventClass.index < chains.size() && chains[eventClass.index] ? *chains[eventClass.index] : nobody;
}

std::vector<EventManager::Listener>& EventManager::Rebuild(const EventClass& eventClass,
                                                           const std::function<bool(const Listener&)>& leaves) {
    const auto chain = std::make_shared<std::vector<Listener>>(ListenersOf(eventClass));
    std::erase_if(*chain, [&](const Listener& listener) { return !listener.id.object || leaves(listener); });
    chains.resize(std::max(chains.size(), eventClass.index + 1));
    chains[eventClass.index] = chain;
    return *chain;
}

void EventManager::Add(const EventClass& eventClass, Listener listener) {
    if (!Has(eventClass, listener.id))
        Rebuild(eventClass, [](const Listener&) { return false; }).push_back(std::move(listener));
}

void EventManager::Remove(const EventClass& eventClass, const ListenerId& id) {
    Rebuild(eventClass, [&](const Listener& listener) { return listener.id == id; });
}

bool EventManager::Has(const EventClass& eventClass, const ListenerId& id) const {
    return std::ranges::count(ListenersOf(eventClass), id, &Listener::id) > 0;
}

bool EventManager::IsHeard(const EventClass& eventClass) const {
    return std::ranges::any_of(ListenersOf(eventClass),
                               [](const Listener& listener) { return static_cast<bool>(listener.id.object); });
}

void EventManager::Dispatch(const EventClass& eventClass, const GameStandardEvent& event) {
    if (!IsHeard(eventClass)) {
        Log::Warning("Event: {} has no listeners", TypeName(eventClass.type));
        return;
    }
    // This copy of the pointer keeps the list alive if a listener causes the slot to be replaced
    // or cleared.
    const Chain chain = chains[eventClass.index];
    // An earlier listener may destroy a later one's object, so each is tested just before its
    // call.
    for (const Listener& listener : *chain)
        if (listener.id.object)
            listener.call(event);

    // Looked up afresh, since the calls may have changed the slot; the list is copied only when a
    // one-time listener is there.
    if (std::ranges::any_of(ListenersOf(eventClass), &Listener::once))
        Rebuild(eventClass, &Listener::once);
}

} // namespace veyla
