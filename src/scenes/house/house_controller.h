#pragma once

#include "scenes/house/room.h"

namespace veyla::scenes {

class ElementsController;
class LightsController;
class PathfindingController;

/// Sets the house up for a scene. It sits on the house's root, and works from the moment the house is built.
class HouseController : public Component {
public:
    struct Parts {
        /// Indexed by RoomEnum.
        std::vector<Handle<BaseRoom>> allRooms;
        Handle<PathfindingController> pathController;
        Handle<LightsController> lightsController;
        Handle<ElementsController> elementsController;
    };

    explicit HouseController(Parts parts);

    void ConfigureHouse(HouseId houseId, bool usePathfinding, int pathfindingConfiguration, RoomEnum onlyRoomId);
    /// Disables the triggers of every room, available or not.
    void ResetAvailableRooms();

    BaseRoom& Room(RoomEnum room) const { return *allRooms.at(static_cast<std::size_t>(room)); }

    const std::vector<Handle<BaseRoom>> allRooms;
    const Handle<PathfindingController> pathController;
    const Handle<LightsController> lightsController;
    const Handle<ElementsController> elementsController;

    std::vector<RoomEnum> availableRooms;
    HouseId currentId = HouseId::HOUSE_CHAPTER_1;
};

} // namespace veyla::scenes
