#pragma once

namespace veyla::menus {

inline constexpr const char* ROLL_OVER_SOUND = "itemMenu_RollOver";
inline constexpr const char* SELECT_SOUND = "itemMenu_Select";
inline constexpr const char* UNSELECT_SOUND = "itemMenu_Unselect";

// The pitch of the roll-over tells what has been reached. A section's button has the plain one.
inline constexpr float ENTRY_PITCH = 1.1f;
inline constexpr float BUTTON_PITCH = 1.3f;

} // namespace veyla::menus
