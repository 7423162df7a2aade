#pragma once

#include "framework/events/event_manager.h"
#include "platform/device/device.h"

#include <string>

namespace veyla {
class TextField;
}

namespace veyla::platform {

struct OnlineStateChangedEvent : GameStandardEvent {
    OnlineState state = OnlineState::Unknown;
};

struct LoginChangedEvent : GameStandardEvent {
    bool isLoggedIn = false;
};

/// The platform's own keyboard has opened or closed.
struct VirtualKeyboardStatusChangedEvent : GameStandardEvent {
    bool opened = false;
};

/// What was typed on the platform's own keyboard for that field; empty when cancelled.
struct VirtualKeyboardEnterTextEvent : GameStandardEvent {
    Handle<TextField> inputField;
    bool cancelled = false;
    std::string text;
};

} // namespace veyla::platform
