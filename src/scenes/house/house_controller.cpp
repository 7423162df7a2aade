/*
 * Passes one house configuration on to the path search, the lights and the props, and keeps the
 * list of rooms that it opens.
 */
#include "scenes/house/house_controller.h"

#include "scenes/house/elements_controller.h"
#include "scenes/house/pathfinding_controller.h"
#include "scenes/lights/lights_controller.h"

namespace veyla::scenes {

HouseController::HouseController(Parts parts)
    : allRooms(std::move(parts.allRooms)), pathController(parts.pathController),
      lightsController(parts.lightsController), elementsController(parts.elementsController) {}

void HouseController::ConfigureHouse(HouseId houseId, bool usePathfinding, int pathfindingConfiguration,
                                     RoomEnum onlyRoomId) {
    currentId = houseId;
    // Without pathfinding, the graph of an earlier call stays as it was. A number that the path
    // controller rejects gives an empty list, and lights and props are still set.
    availableRooms = usePathfinding ? pathController->ConfigurePathForHouseConfiguration(pathfindingConfiguration)
                                    : std::vector{onlyRoomId};
    lightsController->ConfigureLightsForHouseConfiguration(currentId);
    elementsController->ConfigureElementsForHouseConfiguration(currentId);
}

void HouseController::ResetAvailableRooms() {
    for (const Handle<BaseRoom>& room : allRooms)
        room->ResetRoom();
}

} // namespace veyla::scenes
