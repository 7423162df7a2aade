#pragma once

#include "engine/core/component.h"

namespace veyla::menus {

/// Reveals a way back to the menu a moment after it starts.
class BackMenu : public Component {
public:
    static constexpr float WAIT_SECONDS = 3;

    explicit BackMenu(Handle<Object> button) : button(button) {}

    void BackMenuButton() { button->SetActive(true); }

private:
    void OnStart() override { After(WAIT_SECONDS, &BackMenu::BackMenuButton); }

    Handle<Object> button;
};

} // namespace veyla::menus
