/*
 * Fades the menu to black, then tells the trophies that the game starts and loads the intro.
 */
#include "menus/start_menu/menu_fader.h"

#include "engine/core/scenes.h"
#include "platform/achievements/trophy_controller.h"

namespace veyla::menus {

void MenuFader::DoFadeOutMenu() {
    if (!IsClosing())
        StartFade(FadeDirection::FADE_TO_BLACK, {this, &MenuFader::StartGame});
}

void MenuFader::StartGame() {
    platform::TrophyController::instance->OnStartGame();
    Scenes::Load(Constants::INTRO_VIEW);
}

} // namespace veyla::menus
