#pragma once

#include "engine/core/component.h"

namespace veyla {
class GenericButtonScript;
}

namespace veyla::chat {

/// The key that cuts a line's typing short. It shows from a line to the next command, choice or end of a node.
class FastForwardButtonController : public Component {
public:
    explicit FastForwardButtonController(Handle<GenericButtonScript> key) : key(key) {}

    bool IsButtonActive() const;

    const Handle<GenericButtonScript> key;

private:
    void OnCreate() override;
    template <bool IS_SHOWN, class Event>
    void ShowOn(const Event&);
};

/// The key in its socket, which stays when the key is hidden.
FastForwardButtonController& BuildFastForwardButton(Object& parent, const Placement& placement);

} // namespace veyla::chat
