/*
 * Puts together the start menu's scene, from the camera and the black cover to the layouts and the
 * controller. One Parts record passes through both layout builders, which enter their items in it,
 * before the controller receives it.
 */
#include "menus/start_menu/menu_scene.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/effects/screen_effects.h"
#include "framework/ui/stage.h"
#include "menus/start_menu/desktop/desktop_layout.h"
#include "menus/start_menu/menu_fader.h"
#include "menus/start_menu/phone/phone_layout.h"
#include "menus/start_menu/rest_while_untouched.h"

namespace veyla::menus {

void BuildMenuScene(Object& scene, const MenuSettings& settings) {
    Object& camera = settings.buildBackdrop ? settings.buildBackdrop(scene) : AddPixelCamera(scene).GetObject();
    camera.Add<ShutdownEffect>();

    StartMenuController::Parts menu{.isMobile = settings.isMobile};
    Object& cover = AddPixelCanvas(scene, "MenuFader", CanvasOrder::LOADING, DrawSpace::OVERLAY).GetObject();
    menu.blackImage = AddImage(cover, "Black", Placement::Fill(), {.color = BLACK});
    // Must be entered before the layouts are built, since the desktop's builder counts on finding
    // the fader in `menu`.
    menu.menuFaderScript = cover.Add<MenuFader>(menu.blackImage);

    // Both layouts are built, whatever isMobile says.
    BuildPhoneLayout(scene, menu);
    BuildDesktopLayout(scene, menu);
    scene.AddChild("StartMenuController").Add<StartMenuController>(menu);
    scene.AddChild("Rest").Add<RestWhileUntouched>(menu.menuFaderScript);
}

} // namespace veyla::menus
