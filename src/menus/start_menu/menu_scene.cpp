#include "menus/start_menu/menu_scene.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/ui/skin.h"
#include "framework/ui/stage.h"
#include "menus/start_menu/menu_fader.h"
#include "story/saves/player_prefs_utils.h"

namespace veyla::menus {

void BuildMenuScene(Object& scene) {
    AddPixelCamera(scene);
    Object& canvas = AddPixelCanvas(scene, "Menu", CanvasOrder::SCENE, DrawSpace::SCREEN).GetObject();
    const bool hasGame = story::PlayerPrefsUtils::RetrieveGameStartDate() != story::PlayerPrefsKeys::STRING_KEY_NOT_SET;
    auto& start = skin::AddButton(canvas, "ContinueButton", {}, {.term = hasGame ? "UI/[CONTINUE]" : "UI/[START]"});
    auto& fader = canvas.Add<MenuFader>(AddImage(canvas, "Black", Placement::Fill(), {.color = BLACK}));
    start.buttonPressedCallback.Connect(&fader, &MenuFader::DoFadeOutMenu);
}

} // namespace veyla::menus
