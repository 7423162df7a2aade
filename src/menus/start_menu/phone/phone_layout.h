#pragma once

#include "menus/start_menu/start_menu_controller.h"

namespace veyla::menus {

/// Builds the phone's layout with its controllers, the credits and the edition's panels, and enters it in `menu`.
void BuildPhoneLayout(Object& scene, StartMenuController::Parts& menu);

} // namespace veyla::menus
