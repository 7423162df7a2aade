#pragma once

#include "menus/start_menu/start_menu_controller.h"

namespace veyla::menus {

/// Builds the desktop's tree of items, inactive, and enters it in `menu`, which has its fader already.
void BuildDesktopLayout(Object& scene, StartMenuController::Parts& menu);

} // namespace veyla::menus
