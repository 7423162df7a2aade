#pragma once

#include "menus/start_menu/phone/gamepad_navigation.h"
#include "menus/start_menu/phone/mobile_content_controller.h"
#include "menus/start_menu/start_menu_controller.h"

namespace veyla::menus {

/// What the phone menu's controllers need of its sections.
struct SectionPanels {
    std::map<MobileID, Handle<IContentMobileController>> panels;
    TrophyTexts trophyTexts;
    /// Without the buttons that lie outside the sections.
    StartMenuScreenInputHandler::Parts navigation;
};

/// `body` has the size PANEL_SIZE. The loaders are built only if they have a button.
SectionPanels BuildSectionPanels(Object& body, Object& dialogLayer,
                                 const std::map<MobileID, Handle<Object>>& sectionButtons);

} // namespace veyla::menus
