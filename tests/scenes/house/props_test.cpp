/*
 * Checks which props of the house are shown: by cue, by house configuration, by story variable and
 * by scene, and what happens when the table of props lacks some. Most tests work on the bare house
 * of the fixture, configure it and look at the renderers. LackingProps puts a poorer table in
 * place before the house is built, and the last tests play a script in the whole game, one of them
 * across a restart.
 */
#include "scenes/house/house_fixture.h"

#include "engine/animation/flipbook.h"
#include "scenes/house/scenery.h"

namespace veyla::scenes {
namespace {

using enum ElementsID;
using Cue = InterludeElementEventID;

class Props : public HouseTest {
protected:
    // Sends the persistent kind of event. A prop switched this way keeps its state when the house
    // is configured again, as the cleared debris shows.
    static void Remember(Cue prop, bool shown) {
        TriggerEvent(InterludePersistentElementsEvent{.eventID = prop, .shouldEnableDisable = shown});
    }
};

TEST_F(Props, EveryCueButTheSkysSwitchesAProp) {
    // Counts enabled sprites at every depth below the house, so a cue that hides too much is
    // noticed wherever that is.
    const auto shownCount = [this] {
        return std::ranges::count_if(house.root->GetAllBelow<SpriteRenderer>(), &Component::IsEnabled);
    };
    // Relies on the cues being numbered from 0 without gaps up to this last one; a cue added after
    // it is not covered until the bound moves.
    for (int id = 0; id <= static_cast<int>(Cue::LEFT_COMPUERTA_INTERIOR); ++id) {
        const auto cue = static_cast<Cue>(id);
        const auto before = shownCount();
        TriggerEvent(InterludeElementsEvent{.eventID = cue, .shouldEnableDisable = false});
        // Nothing is switched back on, so each cue must find its prop still shown, and two cues
        // for one prop would make the second difference 0. The main room's doors count as two
        // sprites.
        EXPECT_EQ(before - shownCount(), cue == Cue::SKY ? 0 : cue == Cue::MAIN_ROOM_DOORS ? 2 : 1) << NameOf(cue);
    }
}

TEST_F(Props, TheCurtainsAreShutExceptInTheMenuAndWhenSheOpensThem) {
    const SpriteRenderer& curtains = *house.elements->drawnCurtains;
    Configure(HouseId::HOUSE_MENU);
    EXPECT_FALSE(curtains.IsEnabled());
    Configure(HouseId::HOUSE_FULL_LIGHTS_WITH_DESK);
    EXPECT_TRUE(curtains.IsEnabled());
    house.elements->ConfigureElementsForSequenceID("RS_OpenCurtains");
    EXPECT_FALSE(curtains.IsEnabled());
}

TEST_F(Props, TheStoryDecidesWhatASceneStartsWithButNotInTheMenu) {
    // The fixture builds no cat, so a plain object takes its place, before the configuration that
    // switches it.
    house.elements->cat = &house.root->AddChild("Cat");
    for (const char* variable : {"$cat", "$mainRoomRightDoor", "$wallCrumbled"})
        Set(variable, true);

    Configure(HouseId::HOUSE_PICK_KEY);
    EXPECT_TRUE(IsShown(KEY) && IsShown(MAIN_ROOM_RIGHT_DOOR) && house.elements->cat->IsActive());
    EXPECT_FALSE(IsShown(DESK) || IsShown(MAIN_ROOM_LEFT_DOOR) || IsShown(PEACOCK));

    // The variables are still true here, so it is the menu that passes over them and shows its own
    // set.
    Configure(HouseId::HOUSE_MENU);
    EXPECT_TRUE(IsShown(DESK));
    EXPECT_FALSE(IsShown(KEY) || IsShown(MAIN_ROOM_RIGHT_DOOR) || house.elements->cat->IsActive());
}

TEST_F(Props, ClearedDebrisStaysAway) {
    Configure(HouseId::HOUSE_PLUS_KITCHEN);
    EXPECT_TRUE(IsShown(KITCHEN_DOOR_DEBRIS));
    Remember(Cue::KITCHEN_DOOR_DEBRIS, false);
    Configure(HouseId::HOUSE_PLUS_KITCHEN);
    EXPECT_FALSE(IsShown(KITCHEN_DOOR_DEBRIS));
}

TEST_F(Props, TheStarsComeOutSlowlyAndThenStay) {
    Configure(HouseId::HOUSE_ATTIC);
    house.elements->ConfigureElementsForSequenceID("RS_RoofMoonContemplating");
    const SpriteRenderer& sky = *house.elements->Prop(SKY);
    // The sky is still clear through at 3.9 seconds and must be full by 19.1, the sum of both
    // waits.
    Wait(3.9);
    EXPECT_EQ(sky.Alpha(), 0);
    Wait(15.2);
    EXPECT_EQ(sky.Alpha(), 1);

    // Configuring the house again must bring sky and moon back without the scene that first
    // revealed them.
    Configure(HouseId::HOUSE_ATTIC);
    EXPECT_TRUE(IsShown(SKY) && IsShown(MOON));
}

TEST_F(Props, WhatIsSwitchedOutOfViewStaysSoWhenTheCameraArrives) {
    Configure(HouseId::HOUSE_PLUS_TUNNEL);
    Wait(0.1);
    // A lamp can be enabled and yet not run while its floor is out of view, which is why IsRunning
    // is asked here rather than IsEnabled.
    EXPECT_FALSE(Lamp(LightName::HATCH).IsRunning()) << "the floor is out of view";
    Lamp(LightName::TUNNEL_1).SetEnabled(false);
    Remember(Cue::POLAR_BEAR, false);
    Remember(Cue::POLAR_BEAR_END, true);

    Stand({560, -880});
    camera->SetupCameraForId("RS_GetUpPolarBear", false);
    Wait(0.1);
    // The camera's arrival sets going what is enabled, the second bear among it, but must not
    // revive the lamp and the bear that were switched off unseen.
    EXPECT_TRUE(Lamp(LightName::HATCH).IsRunning() && house.elements->Prop(POLAR_BEAR_END)->IsRunning());
    EXPECT_FALSE(Lamp(LightName::TUNNEL_1).IsRunning() || IsShown(POLAR_BEAR));
}

/// A house whose props lack some that the code asks for by name.
class LackingProps : public Props {
protected:
    void SetUp() override {
        // Written before Props::SetUp, which builds the house from it. "props" stands on the
        // second line of this text, the line that the expected reports name, so moving it changes
        // them.
        content.Write("house/props.json", R"({
            "props": {"DESK": {"sprite": "main_room/cushion", "in": "mainRoom"}, "DESKK": {"sprite": "office/sofa"}},
            "monitorOnly": {"sprite": "main_room/terminal", "in": "mainRoom"},
            "drawnCurtains": {"sprite": "main_room/drawnCurtains", "in": "mainRoom"},
            "sequences": {"RS_Stars": {"skyDelay": 1}}})");
        Props::SetUp();
    }
};

TEST_F(LackingProps, AMissingPropIsReportedOnceWithItsListAndTheSceneGoesOn) {
    // The misspelt name was already reported while the house was built; it is taken out first and
    // has a test of its own.
    errors.Take("DESKK");
    const struct {
        std::function<void()> ask;
        std::vector<const char*> lacking;
    } cases[] = {
        {[] { TriggerEvent(ScriptedRoomSceneStartsEvent{.scriptedRoomSceneID = "RS_LocustBattleInitial"}); },
         {"OFFICE_SOFA_WITH_CUSHION"}},
        {[this] { house.elements->ConfigureElementsForSequenceID("RS_Stars"); }, {"MOON", "SKY"}},
        {[] { Remember(Cue::KEY, true); }, {"KEY"}},
    };
    for (const auto& row : cases) {
        row.ask();
        // Asked a second time on purpose: each lacking prop must still have been reported just
        // once.
        row.ask();
        for (const char* prop : row.lacking)
            EXPECT_EQ(errors.Take(fmt::format("house/props.json:2: there is no prop \"{}\"", prop)), 1U) << prop;
    }
    EXPECT_FALSE(errors.Saw("empty handle"));
}

TEST_F(LackingProps, AMisspeltPropIsReportedAndTakesNoOthersPlace) {
    EXPECT_EQ(errors.Take("house/props.json:2: unknown name \"DESKK\""), 1U);
    // DESK keeps the cushion of its own row; the sofa of the misspelt row must not end up on it.
    EXPECT_THAT(house.elements->Prop(DESK)->GetSprite().Name(), testing::HasSubstr("cushion"));
}

using PropsInTheGame = GameTest;

TEST_F(Props, AFrameRateBeyondReasonIsReportedAndTheUsualOneTaken) {
    const Floors floors(*house.root, {0.0f});
    // The number is valid JSON but useless as a rate, so it has to be refused after reading, and
    // the flipbook gets the default rate instead.
    const Json row = Json::ParseContent(R"({"sprite": "kitchen/steam", "fps": 1e30})", "props.json");
    const SpriteRenderer& steam = AddScenery(floors, row, SceneryKind::PROP);
    EXPECT_EQ(errors.Take("props.json:1: the frames a second"), 1U);
    EXPECT_EQ(steam.GetObject().Get<Flipbook>()->Sequence().framesPerSecond, Clip::DEFAULT_FRAMES_PER_SECOND);
    Wait(0.1);
}

TEST_F(PropsInTheGame, APulledSheetStaysDownAfterARestart) {
    Script("Chapter1", R"(== E_0
        Wait here.
        @do PlayScriptedRoomScene Flow RS_UncoverBothClocks
        @do PlayScreenScene Flow
        Two clocks.
        @option Rest Sit down&Sit down.
        == Rest
        @do PlayScriptedRoomScene Flow RS_WalkAndSeatSofa)");
    Walk("enter\nscene 12");
    // The sheet is still up at this point, so it is the scene itself that pulls it down.
    EXPECT_TRUE(ElementsController::instance->Prop(BIG_SHEETS)->IsEnabled());
    Walk("see \"Sit down\"");
    // The second run goes straight on to the answer without playing the uncovering again, so the
    // state of the sheet has to come from what was kept between the runs.
    Relaunch();
    Walk("enter\nanswer \"Sit down\"\nscene 12");
    EXPECT_FALSE(ElementsController::instance->Prop(BIG_SHEETS)->IsEnabled());
    EXPECT_TRUE(ElementsController::instance->Prop(BIG_SHEETS_FLOOR)->IsEnabled());
}

TEST_F(PropsInTheGame, AMissingTableOfPropsIsReportedWithItsFile) {
    // Only the "props" part is left out; the two single entries stay, so the reports are about the
    // table alone.
    content.Write("house/props.json", R"({"monitorOnly": {"sprite": "main_room/terminal", "in": "mainRoom"},
                                          "drawnCurtains": {"sprite": "main_room/drawnCurtains", "in": "mainRoom"}})");
    Script("Chapter1", R"(== E_0
        Wait here.
        @do PlayScriptedRoomScene Flow RS_OpenCurtains)");
    Walk("enter\nwait 5");
    EXPECT_GE(errors.Take("house/props.json:1: \"props\" is missing"), 1U);
    // The moon, which the house's set pieces are built on, among them.
    EXPECT_EQ(errors.Take("house/props.json:1: there is no prop \"MOON\""), 1U);
    EXPECT_FALSE(errors.Saw("empty handle"));
    // Clears the remaining reports, since other props are missed as well and their number is not
    // what is tested.
    errors.Take();
}

} // namespace
} // namespace veyla::scenes
