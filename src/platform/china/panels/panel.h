#pragma once

#include "engine/core/component.h"
#include "platform/china/client_events.h"

namespace veyla {
class GenericButtonScript;
}

namespace veyla::platform {

/// Whether one of the edition's panels covers the screen. What lies beneath should leave the keys and the pad alone.
bool IsPanelOpen();

/// A dialog of the edition, open exactly while its object is active. It starts closed.
class Panel : public Component {
public:
    struct Buttons {
        /// Return and the pad's first button press it.
        Handle<GenericButtonScript> main;
        /// Closes the panel. Escape and the pad's second button press it.
        Handle<GenericButtonScript> close;
    };

    explicit Panel(const Buttons& buttons) : buttons(buttons) {}

    void Open() { GetObject().SetActive(true); }
    virtual void Close() { GetObject().SetActive(false); }

protected:
    /// At creation, before the panel hides itself.
    virtual void Prepare() {}
    virtual void OnOpened() {}

    void OnCreate() override;

    const Buttons buttons;

private:
    void OnEnable() final;
    void OnDisable() final;
    void OnLateUpdate() final;
};

/// A panel that a client event opens.
class EventPanel : public Panel, public IClientEventListener {
public:
    EventPanel(ClientEventType openedBy, const Buttons& buttons) : Panel(buttons), openedBy(openedBy) {}

    /// Raises the event that opens it.
    void send() { ClientEvents().DispatchClientEvent(openedBy); }

protected:
    void OnClientEventHandler(ClientEventType type, const ClientEventParams& param) override;

private:
    void OnCreate() final;

    ClientEventType openedBy;
};

} // namespace veyla::platform
