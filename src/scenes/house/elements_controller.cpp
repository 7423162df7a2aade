/*
 * Decides which props of the house are visible, in layers where the later one wins: the base
 * rules, the rows for the house, the story's variables, the remembered props, and last the row of
 * the sequence. While a scene runs, events switch single props, and the persistent ones are also
 * written to the story's variables, from which a later configuration can read them. Cues for the
 * firefly are passed on through the FireflyRoutes interface, so nothing here depends on how it is
 * steered.
 */
#include "scenes/house/elements_controller.h"

#include "engine/resources/content.h"
#include "scenes/story_facts.h"
#include "story/variables/flow_variable_storage.h"
#include "story/variables/variable_names.h"

namespace veyla::scenes {

namespace {

constexpr float SKY_FADE_SECONDS = 15;

struct FireflyCue {
    AnimationEventID cue;
    void (FireflyRoutes::*route)();
};

// The routes to the greenhouse and to the hatch have no cue; ConfigureElementsForSequenceID starts
// them.
constexpr FireflyCue FIREFLY_CUES[] = {
    {AnimationEventID::CHANGE_FIREFLY_SPOT_TO_BATHROOM, &FireflyRoutes::MoveToBathroom},
    {AnimationEventID::CHANGE_FIREFLY_SPOT_TO_OFFICE, &FireflyRoutes::MoveToOffice},
    {AnimationEventID::MOVE_FIREFLY_TO_ATTIC, &FireflyRoutes::MoveToAttic},
    {AnimationEventID::MOVE_FIREFLY_TO_ATTIC_FROM_OFFICE, &FireflyRoutes::MoveToAtticFromOffice},
    {AnimationEventID::MOVE_FIREFLY_TO_WALL_FROM_ATTIC, &FireflyRoutes::MoveToWallFromAttic},
    {AnimationEventID::CHANGE_FIREFLY_SPOT_TO_GARBAGE, &FireflyRoutes::MoveToGarbage},
};

const Json& Rules() {
    return Content::Table("house/props.json");
}

// TOWEL, for example, becomes "$interludeObjectPersistent_TOWEL". The name is written from an
// event's id and read back from the lists in the table, so both must be spelled alike.
std::string PersistentVariable(std::string_view propName) {
    return "$interludeObjectPersistent_" + std::string(propName);
}

} // namespace

ElementsController::ElementsController(Props props, Handle<SpriteRenderer> monitorOnly,
                                       Handle<SpriteRenderer> drawnCurtains)
    : monitorOnly(monitorOnly), drawnCurtains(drawnCurtains), props(std::move(props)) {}

void ElementsController::OnCreate() {
    Listen(&ElementsController::OnElementsEvent);
    Listen(&ElementsController::OnPersistentElementsEvent);
    Listen(&ElementsController::OnAnimationEvent);
    Listen(&ElementsController::OnScriptedRoomSceneStarts);
}

Handle<SpriteRenderer> ElementsController::Prop(ElementsID elementID) const {
    // The door with the book has no renderer of its own: both ids lead to the same prop, and
    // switching one switches the other.
    if (elementID == ElementsID::MAIN_ROOM_RIGHT_DOOR_WITH_BOOK)
        elementID = ElementsID::MAIN_ROOM_RIGHT_DOOR;
    const auto found = props.find(elementID);
    if (found != props.end())
        return found->second;
    // The insertion succeeds only the first time an id is missing, which keeps the log to one
    // entry for each. The set is mutable because this lookup is const.
    if (elementID != ElementsID::FIREFLY && elementID != ElementsID::CAT && reported.insert(elementID).second) {
        // If the table has no list of props at all, the report points at the table itself.
        const Json& list = Rules()["props"];
        (list.IsNull() ? Rules() : list).Report(fmt::format("there is no prop \"{}\"", NameOf(elementID)));
    }
    return nullptr;
}

void ElementsController::ActiveElementIfNeeded(ElementsID elementID, bool isActive) {
    // An empty handle is passed over, so callers may name a prop that this house lacks.
    if (const Handle<SpriteRenderer> prop = Prop(elementID))
        prop->SetEnabled(isActive);
}

// The desk and the doors are handled by hand because their event ids differ from the prop ids, and
// one event covers two doors. For the rest FIREFLY serves as the fallback, since Prop gives an
// empty handle for it without a report, and so an id with no matching prop does nothing.
void ElementsController::PerformActionElement(InterludeElementEventID eventID, bool shouldEnableDisable) {
    if (eventID == InterludeElementEventID::MAIN_ROOM_DESK) {
        ActiveElementIfNeeded(ElementsID::DESK, shouldEnableDisable);
    } else if (eventID == InterludeElementEventID::MAIN_ROOM_DOORS) {
        ActiveElementIfNeeded(ElementsID::MAIN_ROOM_LEFT_DOOR, shouldEnableDisable);
        ActiveElementIfNeeded(ElementsID::MAIN_ROOM_RIGHT_DOOR, shouldEnableDisable);
    } else if (eventID != InterludeElementEventID::SKY) {
        // The sky is shown only by its fade. Every other prop has the same name in both lists.
        ActiveElementIfNeeded(ReadEnum(Json(NameOf(eventID)), ElementsID::FIREFLY), shouldEnableDisable);
    }
}

void ElementsController::ShowAllElements() {
    ActiveElementIfNeeded(ElementsID::DESK, true);
    ActiveElementIfNeeded(ElementsID::MAIN_ROOM_RIGHT_DOOR, true);
}

void ElementsController::ConfigureElementsForHouseConfiguration(HouseId configuration) {
    // The companions and the lone monitor are put out first, so that nothing is left over from an
    // earlier configuration. For the menu they stay out.
    ShowCompanions(false, false);
    monitorOnly->SetEnabled(false);
    drawnCurtains->SetEnabled(configuration != HouseId::HOUSE_MENU);
    // The base must come before the rows of the house: a prop that it hides and a row shows ends
    // up visible. A house may stand in several rows, which are all applied in the order of the
    // table.
    Apply(Rules()["base"]);
    for (const Json& row : Rules()["houses"].Items())
        for (const Json& house : row["houses"].Items())
            if (ReadEnum<HouseId>(house) == configuration)
                Apply(row);

    if (configuration == HouseId::HOUSE_MENU)
        return;
    // With no session there is no story to ask, so the right door and both companions are simply
    // shown.
    if (story::SessionVariables()) {
        ApplyStory();
    } else {
        ActiveElementIfNeeded(ElementsID::MAIN_ROOM_RIGHT_DOOR, true);
        ShowCompanions(true, true);
    }
}

void ElementsController::ApplyStory() {
    const story::FlowVariableStorage& variables = *story::SessionVariables();
    ShowCompanions(variables.GetValue(story::Variables::FIREFLY_WITH_HER).AsBool(),
                   variables.GetValue(CAT_WITH_HER_VARIABLE).AsBool());
    // These rows come before the remembered props, so that what happened to a single prop
    // outweighs a general rule.
    for (const auto& [variable, row] : Rules()["variables"].Members())
        if (variables.GetValue(variable).AsBool())
            Apply(row);

    const Json& remembered = Rules()["remembered"];
    // A prop in this list is only ever switched on here; a stored false leaves it as the earlier
    // layers set it.
    for (const Json& name : remembered["shown"].Items())
        if (variables.GetValue(PersistentVariable(name.String())).AsBool())
            ActiveElementIfNeeded(ReadEnum<ElementsID>(name), true);
    for (const Json& name : remembered["hidden"].Items()) {
        const story::Value& stored = variables.GetValue(PersistentVariable(name.String()));
        // A variable that was never stored must not count as false, or the prop would vanish
        // before anything had happened to it. Only a stored false hides it; Null and true change
        // nothing.
        if (stored.type != story::Value::Type::Null && !stored.AsBool())
            ActiveElementIfNeeded(ReadEnum<ElementsID>(name), false);
    }
}

void ElementsController::ConfigureElementsForSequenceID(std::string_view actionSequenceId) {
    const Json& row = Rules()["sequences"][actionSequenceId];
    Apply(row);
    // These flags work one way: a row can bring up the monitor or open the curtains, but a missing
    // flag leaves both as the house's configuration set them.
    if (row["monitorOnly"].Bool())
        monitorOnly->SetEnabled(true);
    if (row["opensCurtains"].Bool())
        drawnCurtains->SetEnabled(false);
    if (row.Has("skyDelay"))
        ShowMoonAndSky(row["skyDelay"].Float(), row["skyEndsHerClip"].Bool());
    if (actionSequenceId == "RS_AtticToGreenhouse")
        SendFirefly(&FireflyRoutes::MoveToGreenhouseFromAttic);
    else if (actionSequenceId == "RS_WalkTunnel")
        SendFirefly(&FireflyRoutes::MoveToHatchFromTunnel);
}

void ElementsController::Apply(const Json& row) {
    // Hiding goes first, so a name that stands in both lists ends up shown.
    for (const Json& name : row["hide"].Items())
        ActiveElementIfNeeded(ReadEnum<ElementsID>(name), false);
    for (const Json& name : row["show"].Items())
        ActiveElementIfNeeded(ReadEnum<ElementsID>(name), true);
}

void ElementsController::ShowCompanions(bool withFirefly, bool withCat) {
    if (cat)
        cat->SetActive(withCat);
    if (!firefly)
        return;
    firefly->SetActive(withFirefly);
    // The blinking does not start by itself when the firefly is built; it is set going here, once
    // the object is active.
    if (withFirefly)
        for (FireflyGlow* glow : firefly->GetAllBelow<FireflyGlow>())
            glow->DoFadeFirefly();
}

void ElementsController::ShowMoonAndSky(float delay, bool endsHerClip) {
    // Going through the persistent handler both shows the moon and stores that it is out.
    OnPersistentElementsEvent({.eventID = InterludeElementEventID::MOON, .shouldEnableDisable = true});
    if (const Handle<SpriteRenderer> sky = Prop(ElementsID::SKY)) {
        sky->SetEnabled(true);
        // The sprite is enabled but clear, so nothing is seen until the fade begins. With a delay
        // of 5 seconds the sky is full after 20.
        sky->SetAlpha(0);
        const Tween fade = FadeTo(sky, 1, SKY_FADE_SECONDS).Delayed(delay);
        if (endsHerClip)
            fade.OnComplete({this, &ElementsController::ReportFullSky});
    }
    // For the sky this only stores the variable, because PerformActionElement leaves that id out.
    // It is stored at once, without waiting for the fade, and even if the house has no sky prop.
    OnPersistentElementsEvent({.eventID = InterludeElementEventID::SKY, .shouldEnableDisable = true});
}

void ElementsController::ReportFullSky() {
    TriggerEvent(InterludeAnimationEvent{.eventID = AnimationEventID::FINISHED});
}

void ElementsController::SendFirefly(void (FireflyRoutes::*route)()) {
    // The steering is looked for on the firefly and below it; in a scene without a firefly the
    // order is dropped.
    if (firefly)
        for (FireflyRoutes* steering : firefly->GetAllBelow<FireflyRoutes>())
            (steering->*route)();
}

void ElementsController::OnElementsEvent(const InterludeElementsEvent& event) {
    PerformActionElement(event.eventID, event.shouldEnableDisable);
}

void ElementsController::OnPersistentElementsEvent(const InterludePersistentElementsEvent& event) {
    // Without a session the prop still changes on screen, but nothing is remembered.
    if (const auto variables = story::SessionVariables())
        variables->SetValue(PersistentVariable(NameOf(event.eventID)), story::Value(event.shouldEnableDisable));
    PerformActionElement(event.eventID, event.shouldEnableDisable);
}

void ElementsController::OnAnimationEvent(const InterludeAnimationEvent& event) {
    for (const FireflyCue& row : FIREFLY_CUES)
        if (row.cue == event.eventID)
            SendFirefly(row.route);
}

void ElementsController::OnScriptedRoomSceneStarts(const ScriptedRoomSceneStartsEvent& event) {
    // She takes cover behind it.
    if (event.scriptedRoomSceneID != "RS_LocustBattleInitial")
        return;
    // Only the drawing layer changes, so a sofa that is hidden stays hidden.
    if (const Handle<SpriteRenderer> sofa = Prop(ElementsID::OFFICE_SOFA_WITH_CUSHION))
        sofa->sortingLayer = SortingLayer::FOREGROUND;
}

} // namespace veyla::scenes
