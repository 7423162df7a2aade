#pragma once

namespace veyla::menus {

/// Over the second that every way out of a play session gives it.
void FadeOutMusic();

/// Saves the play session, ends it and goes to the start menu.
void QuitToMenu();

} // namespace veyla::menus
