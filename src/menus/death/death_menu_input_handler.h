#pragma once

#include "menus/common/menu_item.h"

namespace veyla::menus {

/// Lets a gamepad drive the items on and below its object. The first push of the stick focuses the first of them.
class DeathMenuInputHandler : public PadFocus {
    void OnUpdate() override;
    Handle<Object> FirstItem() const;
};

} // namespace veyla::menus
