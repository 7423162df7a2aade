/*
 * Turns a room's row into tasks for the actor, and switches on the zones that those tasks lead to.
 * BuildRoom adds the zones switched off. The two methods that add tasks look up names in the row,
 * enable the zone and append a walk to it, and ResetRoom switches zones off again.
 */
#include "scenes/house/room.h"

#include "framework/utilities/utils.h"
#include "story/flow/flow_controller.h"

namespace veyla::scenes {

namespace {

constexpr std::string_view TRIP_OFFERED = "$done_once_walkTrip";
constexpr int TRIP_PERCENT = 25;
constexpr Vec2 STANDING{0, CHARACTER_HEIGHT_ABOVE_FLOOR};

} // namespace

void BaseRoom::AddTraversalTasksToActionList(TaskList& actionList, int roomIndex, HouseId houseID) {
    for (const Json& passage : row["traversals"].Items()) {
        const bool fromThere = ReadEnum<RoomEnum>(passage["from"]) == static_cast<RoomEnum>(roomIndex);
        // The first match ends the search. A passage that names no house falls back on `houseID`
        // and so fits every house, which means that one meant for a single house has to stand
        // before it.
        if (fromThere && ReadEnum(passage["house"], houseID) == houseID) {
            WalkTo(passage["walkTo"], actionList);
            return;
        }
    }
}

void BaseRoom::AddTargetActionTasksToActionList(TaskList& actionList, int roomConfiguration) {
    currentRoomConfiguration = roomConfiguration;
    ActivateOrganicElementsIfSuitable();
    const Json& target = row["targets"][std::to_string(roomConfiguration)];
    // An object can name a second zone to enable besides the one to walk to; a plain value is the
    // name of the zone to walk to.
    if (target.IsObject()) {
        Enable(target["enable"]);
        WalkTo(target["walkTo"], actionList);
    } else if (!target.IsNull()) {
        WalkTo(target, actionList);
    }
}

void BaseRoom::ResetRoom() {
    for (const auto& [name, element] : elements)
        if (!row["elements"][name]["survivesReset"].Bool())
            element->DeactivateElement();
}

void BaseRoom::DoActivateElement(TriggerElement& element, TaskList& actionList) {
    // The zone is on before the walk to it is queued. Its position is read now, not when the walk
    // begins.
    element.ActivateElement();
    actionList.push_back(MovementTask(element.trigger->GetObject().WorldPosition()));
}

void BaseRoom::ActivateOrganicElementsIfSuitable() {
    using story::FlowController;
    const Handle<FlowController> flow = FlowController::instance;
    if (!row.Has("trip") || !flow || flow->GetInterludeInfo().type != FlowController::InterludeType::INTERLUDE)
        return;
    // Once the flag is set, no roll is made. A failed roll leaves it unset, so a later action can
    // roll again at 25 percent.
    if (flow->variableStorage->GetValue(TRIP_OFFERED).AsBool() || !Utils::ChancePercent(TRIP_PERCENT))
        return;
    Enable(row["trip"]);
    flow->variableStorage->SetValue(TRIP_OFFERED, story::Value(true));
}

void BaseRoom::WalkTo(const Json& name, TaskList& actionList) {
    if (TriggerElement* element = Element(name))
        DoActivateElement(*element, actionList);
}

void BaseRoom::Enable(const Json& name) {
    if (TriggerElement* element = Element(name))
        element->ActivateElement();
}

TriggerElement* BaseRoom::Element(const Json& name) const {
    if (const auto found = elements.find(name.String()); found != elements.end())
        return &*found->second;
    name.Report("the room has no element of this name");
    return nullptr;
}

BaseRoom& BuildRoom(Object& parent, RoomEnum room, const Json& row) {
    Object& object = parent.AddChild(std::string(NameOf(room)));
    BaseRoom::Elements elements;
    for (const auto& [name, element] : row["elements"].Members()) {
        // Stays empty for a zone without `end`, which then becomes a plain TriggerElement.
        std::optional<Vec2> end;
        if (element.Has("end"))
            end = element["end"].ToVec2() + STANDING;
        // The row's points are at floor level, and STANDING lifts them to the height of a standing
        // character's position.
        elements[name] = &AddTriggerElement(object, name, element.Require("at").ToVec2() + STANDING, end);
    }
    return object.Add<BaseRoom>(row, std::move(elements));
}

} // namespace veyla::scenes
