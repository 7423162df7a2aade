#pragma once

#include "framework/ui/skin.h"

// The developers' tools are in English only, and denser than the game's own screens.
namespace veyla::menus {

inline constexpr float DEBUG_ROW_HEIGHT = 13;
inline constexpr skin::TextLook DEBUG_TEXT{
    .size = 4, .color = palette::MOON, .alignment = Alignment::UPPER_LEFT, .shadow = palette::INK};

/// Its object is named as it is labelled.
GenericButtonScript& AddDebugButton(Object& parent, const std::string& label, const Placement& placement,
                                    Callback<> onPressed);

/// A scrolling list. Rows go in the object returned, which stacks them at their own heights.
Object& AddDebugList(Object& parent, std::string name, const Placement& placement);

} // namespace veyla::menus
