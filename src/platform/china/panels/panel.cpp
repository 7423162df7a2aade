/*
 * Keeps the open panels in one stack and lets only the front one turn keys and pad controls into
 * button presses. Enabling a panel pushes it, and disabling it takes it out wherever it stands.
 * Both note the frame, which the late update checks before it reads any input.
 */
#include "platform/china/panels/panel.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "framework/ui/generic_button_script.h"

namespace veyla::platform {
namespace {

struct OpenPanels : GlobalObject<OpenPanels> {
    /// The last is in front.
    std::vector<Handle<Panel>> stack;
    /// The press that opens or closes one panel must not act on the next.
    std::int64_t changedInFrame = -1;
};

void PressOn(Key key, ControlType control, const Handle<GenericButtonScript>& button) {
    if (button && button->IsRunning() && (Input::KeyPressed(key) || Input::ActivePad().WasPressed(control)))
        button->Press();
}

} // namespace

bool IsPanelOpen() {
    return !OpenPanels::Instance().stack.empty();
}

void Panel::OnCreate() {
    // Close is virtual, so an override also runs for Escape, which presses this same button.
    if (buttons.close)
        buttons.close->buttonPressedCallback.Connect(this, &Panel::Close);
    Prepare();
    GetObject().SetActive(false);
}

void Panel::OnEnable() {
    Log::Debug("show");
    OpenPanels& open = OpenPanels::Instance();
    open.stack.emplace_back(this);
    open.changedInFrame = Clock::Frame();
    // The panel is already on the stack here, so IsPanelOpen() is true inside OnOpened.
    OnOpened();
}

void Panel::OnDisable() {
    if (OpenPanels* open = OpenPanels::Existing()) {
        std::erase(open->stack, Handle<Panel>(this));
        open->changedInFrame = Clock::Frame();
    }
}

// Late, so that for this frame's updates the panel is still open.
void Panel::OnLateUpdate() {
    const OpenPanels& open = OpenPanels::Instance();
    // If Escape closes the front panel in frame 100, the one beneath becomes the last but ignores
    // input until frame 101.
    if (open.stack.back().Get() != this || open.changedInFrame == Clock::Frame())
        return;
    PressOn(Key::RETURN, ControlType::Action1, buttons.main);
    PressOn(Key::ESCAPE, ControlType::Action2, buttons.close);
}

void EventPanel::OnCreate() {
    // Panel::OnCreate deactivates the object, so the event has to be registered at creation, not
    // on opening.
    ClientEvents().RegisterClientEventListener(openedBy, this);
    Panel::OnCreate();
}

void EventPanel::OnClientEventHandler(ClientEventType type, const ClientEventParams&) {
    if (type == openedBy)
        Open();
}

} // namespace veyla::platform
