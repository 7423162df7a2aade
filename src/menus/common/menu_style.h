#pragma once

// The measures, times and sounds that all menus share.
namespace veyla::menus {

/// The menus measure their slides in quarters of an art pixel.
inline constexpr float MENU_UNIT = 0.25f;

/// The seconds that nearly every fade and slide takes.
inline constexpr float SPEED = 0.5f;
/// The seconds for which a panel waits for the section buttons to leave.
inline constexpr float DELAY = 0.75f;

inline constexpr const char* ROLL_OVER_SOUND = "itemMenu_RollOver";
inline constexpr const char* SELECT_SOUND = "itemMenu_Select";
inline constexpr const char* UNSELECT_SOUND = "itemMenu_Unselect";

// The pitch of the roll-over tells what has been reached. A section's button has the plain one.
inline constexpr float ENTRY_PITCH = 1.1f;
inline constexpr float BUTTON_PITCH = 1.3f;

} // namespace veyla::menus
