#pragma once

#include "engine/core/component.h"
#include "scenes/vocabulary.h"

namespace veyla::scenes {

class HouseController;

/// Sets the house up as the still backdrop of the start menu.
class MenuSceneController : public Component {
public:
    explicit MenuSceneController(Handle<HouseController> houseController) : houseController(houseController) {}

    /// Without that configuration, the house and the camera stay as they are.
    void LoadInterludeConfiguration(std::string_view interludeConfigId);

    HouseId currentHouseId = HouseId::HOUSE_MENU;

private:
    void OnStart() override;

    Handle<HouseController> houseController;
};

/// The waiting room, with Veyla at her desk and the cat asleep. Gives the main camera's object.
Object& BuildMenuBackdrop(Object& scene);

} // namespace veyla::scenes
