#pragma once

#include "engine/core/component.h"

#include <functional>

namespace veyla::menus {

struct MenuSettings {
    /// Adds what lies behind the menu, and gives the object of the main camera that shows it. Without one, the menu
    /// stands on black.
    std::function<Object&(Object& scene)> buildBackdrop;
    bool isMobile = true;
};

void BuildMenuScene(Object& scene, const MenuSettings& settings = {});

} // namespace veyla::menus
