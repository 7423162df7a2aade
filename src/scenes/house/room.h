#pragma once

#include "scenes/house/trigger_element.h"
#include "scenes/vocabulary.h"

#include <map>

namespace veyla::scenes {

/// A room as the character's actions see it: it turns a passage or a numbered action into tasks, and enables the
/// triggers that they lead to. Rooms differ only in their rows of "house/rooms.json".
class BaseRoom : public Component {
public:
    using Elements = std::map<std::string, Handle<TriggerElement>, std::less<>>;

    BaseRoom(const Json& row, Elements elements) : elements(std::move(elements)), row(row) {}

    /// Appends what brings her into this room from the room `roomIndex`; nothing for a passage that is not listed.
    void AddTraversalTasksToActionList(TaskList& actionList, int roomIndex, HouseId houseID);
    /// Appends the walk of the action of that number; nothing for a number that is not listed.
    void AddTargetActionTasksToActionList(TaskList& actionList, int roomConfiguration);
    /// Disables its triggers.
    void ResetRoom();

    static void DoActivateElement(TriggerElement& element, TaskList& actionList);

    const Elements elements;
    int currentRoomConfiguration = 0;

private:
    /// Now and then, and once an interlude, lays the trigger that she trips over.
    void ActivateOrganicElementsIfSuitable();
    void WalkTo(const Json& name, TaskList& actionList);
    void Enable(const Json& name);
    TriggerElement* Element(const Json& name) const;

    const Json& row;
};

/// Adds the room and its triggers. The parent has to be at the house's origin, and `row` has to outlive the room.
BaseRoom& BuildRoom(Object& parent, RoomEnum room, const Json& row);

} // namespace veyla::scenes
