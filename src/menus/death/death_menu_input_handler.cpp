/*
 * Each update turns a push of the left stick into a focus move, and then an Action1 press into a
 * click on the item in focus.
 */
#include "menus/death/death_menu_input_handler.h"

#include "engine/core/object.h"
#include "framework/input/input_controller.h"

namespace veyla::menus {

void DeathMenuInputHandler::OnUpdate() {
    const InputController& input = *InputController::instance;
    if (input.WasPressedLeftStick()) {
        // A focus whose object is inactive counts as none, so the stick starts again at the first
        // item.
        const bool hasFocus = Focus() && Focus()->IsActive();
        if (const Handle<Object> next = hasFocus ? FindNeighbour() : FirstItem())
            MoveFocus(next);
    }
    MenuItem* item = FocusedItem();
    if (item && input.WasPressedInput(ControlType::Action1))
        item->DoClick();
}

Handle<Object> DeathMenuInputHandler::FirstItem() const {
    const std::vector<Object*> items = ItemsInView();
    return items.empty() ? nullptr : items.front();
}

} // namespace veyla::menus
