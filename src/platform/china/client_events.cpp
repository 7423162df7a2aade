/*
 * Passes client events straight to the listeners registered for their type, within the call that
 * dispatches them. Handlers may therefore register, unregister or destroy listeners in the middle
 * of a pass, and the dispatch is built to bear that.
 */
#include "platform/china/client_events.h"

#include "engine/core/log.h"

#include <algorithm>

namespace veyla::platform::Kelvork {

void EventManager::RegisterClientEventListener(ClientEventType type, Handle<IClientEventListener> listener) {
    auto& listeners = clientEventListener[type];
    std::erase(listeners, nullptr);
    if (std::ranges::count(listeners, listener) == 0) {
        listeners.push_back(listener);
        return;
    }
    const IClientEventListener& registered = *listener;
    Log::Info("The listener({0}) has been registered for Client Event({1}).", TypeName(typeid(registered)),
              static_cast<int>(type));
}

void EventManager::UnRegisterClientEventListener(ClientEventType type, Handle<IClientEventListener> listener) {
    std::erase(clientEventListener[type], listener);
}

void EventManager::DispatchClientEvent(ClientEventType type, const ClientEventParams& param) {
    const auto& listeners = clientEventListener[type];
    // The copy keeps the loop valid when a handler changes the list; the test before each call
    // looks in the live list, which a std::map leaves in place when other types are added.
    const std::vector pass(listeners.rbegin(), listeners.rend());
    for (const Handle<IClientEventListener>& listener : pass)
        if (listener && std::ranges::count(listeners, listener) > 0)
            listener->OnClientEventHandler(type, param);
}

} // namespace veyla::platform::Kelvork
