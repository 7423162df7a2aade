/*
 * Checks how the rooms lead her about: which triggers a passage or an action enables, what tasks
 * it adds, and which way the path search takes between rooms. Room methods append to the task list
 * they are given and enable elements in the house, and ResetAvailableRooms clears the latter, so
 * tests reset between tries. The graph, the tuple and the reading of room names are tested at the
 * end without a house.
 */
#include "engine/core/world.h"
#include "scenes/house/floor_plan.h"
#include "scenes/house/house_fixture.h"
#include "scenes/house/pathfinding_controller.h"
#include "scenes/house/tuple.h"
#include "support/logged_errors.h"

namespace veyla::scenes {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum RoomEnum;

class Rooms : public HouseTest {
protected:
    // Looks through all rooms, not only the one just asked, so a trigger enabled in the wrong room
    // shows up too. The names come in the order of the rooms and then of their elements.
    std::vector<std::string> Enabled() const {
        std::vector<std::string> names;
        for (const Handle<BaseRoom>& room : house.controller->allRooms)
            for (const auto& [name, element] : room->elements)
                if (element->trigger->IsEnabled())
                    names.push_back(name);
        return names;
    }

    // The search works on plain numbers, which are the values of the enum. An empty result means
    // there is no way.
    std::vector<RoomEnum> Path(RoomEnum from, RoomEnum to) const {
        std::vector<RoomEnum> rooms;
        for (const int room : house.controller->pathController->FindPath(static_cast<int>(from), static_cast<int>(to)))
            rooms.push_back(static_cast<RoomEnum>(room));
        return rooms;
    }

    TaskList tasks;
};

TEST_F(Rooms, APassageDependsOnWhereSheComesFromAndOnTheHouse) {
    const struct {
        RoomEnum into;
        RoomEnum from;
        HouseId house;
        std::vector<std::string> enabled;
    } passages[] = {
        {MAIN_ROOM, OFFICE, HouseId::HOUSE_FIRST_FLOOR, {"doorRight"}},
        {MAIN_ROOM, OFFICE, HouseId::HOUSE_FIRST_FLOOR_WALKING_BOOK, {"doorRightWithBook"}},
        {MAIN_ROOM, BATHROOM, HouseId::HOUSE_FIRST_FLOOR_WALKING_BOOK, {"doorLeft"}},
        {GREENHOUSE, ATTIC, HouseId::HOUSE_ATTIC, {"leavesTunnel"}},
        {GREENHOUSE, ATTIC, HouseId::HOUSE_ATTIC_PERSECUTION, {"leavesTunnelPersecution"}},
        {OFFICE, WALL, HouseId::HOUSE_PLUS_WALL, {}},
        {CELLAR, KITCHEN, HouseId::HOUSE_PLUS_CELLAR, {"fromKitchen"}},
        {KITCHEN, WALL, HouseId::HOUSE_PLUS_KITCHEN, {"downFromWall"}},
        {KITCHEN, CELLAR, HouseId::HOUSE_FLOOR_MINUS_2, {"fromCellar"}},
        {LIVINGROOM, KITCHEN, HouseId::HOUSE_FLOOR_MINUS_2, {"fromKitchen"}},
    };
    for (const auto& passage : passages) {
        // Both the triggers and the list would otherwise carry over, and a row is compared
        // exactly: a passage with one trigger has one task, and from the wall into the office
        // there is neither.
        house.controller->ResetAvailableRooms();
        tasks.clear();
        house.controller->Room(passage.into)
            .AddTraversalTasksToActionList(tasks, static_cast<int>(passage.from), passage.house);
        EXPECT_EQ(Enabled(), passage.enabled);
        EXPECT_EQ(tasks.size(), passage.enabled.size());
    }
}

TEST_F(Rooms, EveryActionLeadsToAFloorAndOnlyTheKeySurvivesAReset) {
    constexpr int HIGHEST_ACTION = 15;
    // With this type the main room lays no trip, so chance has no part in what is enabled below.
    story::FlowController::instance->currentInterlude.type = story::FlowController::InterludeType::ROOM_SCENE;
    for (const Handle<BaseRoom>& room : house.controller->allRooms)
        for (int action = 0; action <= HIGHEST_ACTION; ++action)
            room->AddTargetActionTasksToActionList(tasks, action);

    for (const ActionTask& task : tasks) {
        // Tasks end at places in screen pixels, while the floor plan counts art pixels, four to
        // one.
        const Vec2 place = task.endPosition / SCALE;
        EXPECT_TRUE(FloorPlan::LitFrom(place)) << "no room holds " << place.x << ", " << place.y;
    }
    EXPECT_THAT(Enabled(), testing::IsSupersetOf({"desk", "mirror2Reflex", "kidnapperUpStairs"}));
    house.controller->ResetAvailableRooms();
    EXPECT_THAT(Enabled(), ElementsAre("pickingKey"));
}

TEST_F(Rooms, PassingOnTheWayToTheStairsRevealsTheShadow) {
    // The fixture's character is a bare object; without a collider the zone could not notice her.
    character->Add<BoxCollider>(Vec2{2, 30});
    Stand({540, -1023});
    camera->SetupCameraForId("RS_BasementUpStairs", false);
    Wait(0.1);
    EXPECT_FALSE(World::Find("house/basement/shadow"));
    // She already stands on the spot when the action sets up the zone, so the short wait is enough
    // to spring it.
    house.controller->Room(BASEMENT).AddTargetActionTasksToActionList(tasks, 1);
    Wait(0.1);
    EXPECT_TRUE(World::Find("house/basement/shadow"));
    // Once: the zone goes with it.
    EXPECT_FALSE(World::Find("kidnapperUpStairs"));
}

TEST_F(Rooms, TheTripIsLaidOnceAndOnlyInAnInterlude) {
    const auto tripsLaid = [this] {
        constexpr int TRIES = 100;
        int laid = 0;
        for (int i = 0; i < TRIES; ++i) {
            // Without the reset a trip laid once would stay enabled and be counted again in each
            // later try.
            house.controller->ResetAvailableRooms();
            house.controller->Room(MAIN_ROOM).AddTargetActionTasksToActionList(tasks, 0);
            laid += static_cast<int>(Enabled().size());
        }
        return laid;
    };
    EXPECT_EQ(tripsLaid(), 1);
    // Forgets that the trip was laid, so that the 0 that follows is owed to the kind of interlude
    // and not to the earlier trip.
    story::SessionVariables()->ResetDoneOnceVariables();
    story::FlowController::instance->currentInterlude.type = story::FlowController::InterludeType::ROOM_SCENE;
    EXPECT_EQ(tripsLaid(), 0);
    // The list is never cleared in this test, so this covers the first round as well: even the
    // trip that was laid adds no task.
    EXPECT_THAT(tasks, IsEmpty());
}

TEST_F(Rooms, PathsKeepToTheRoomsOfTheConfiguration) {
    Configure(HouseId::HOUSE_1);
    // Configure passes false for the second argument and no graph is built; the path is then just
    // the room she starts from.
    EXPECT_THAT(Path(OFFICE, ATTIC), ElementsAre(OFFICE)) << "there is no graph yet";

    house.controller->ConfigureHouse(HouseId::HOUSE_1, true, 3, NO_ROOM);
    EXPECT_THAT(house.controller->availableRooms, ElementsAre(MAIN_ROOM, OFFICE, BATHROOM, ATTIC, GREENHOUSE));
    EXPECT_THAT(Path(BATHROOM, GREENHOUSE), ElementsAre(BATHROOM, MAIN_ROOM, OFFICE, ATTIC, GREENHOUSE));
    EXPECT_THAT(Path(ATTIC, ATTIC), ElementsAre(ATTIC));
    // The kitchen is not among the five rooms of this configuration, so there is no path at all,
    // unlike the single room returned without a graph.
    EXPECT_THAT(Path(OFFICE, KITCHEN), IsEmpty());
}

TEST_F(Rooms, EveryConfigurationJoinsAllItsRoomsBothWays) {
    for (int configuration = 0; configuration < NUM_CONFIGURATIONS; ++configuration) {
        house.controller->ConfigureHouse(HouseId::HOUSE_1, true, configuration, NO_ROOM);
        ASSERT_THAT(house.controller->availableRooms, testing::Not(IsEmpty()));
        // Each pair comes up in both orders, which is what tests the way back; a room paired with
        // itself must give a path too.
        for (const RoomEnum from : house.controller->availableRooms)
            for (const RoomEnum to : house.controller->availableRooms)
                EXPECT_FALSE(Path(from, to).empty()) << configuration << ": " << NameOf(from) << " to " << NameOf(to);
    }
}

TEST(PathGraph, TwoShortLinksBeatOneLongOneAndLinksLeadOneWay) {
    PathfindingUtils::Graph graph;
    const int left = graph.AddNode(0, 0);
    const int middle = graph.AddNode(10, 1);
    const int right = graph.AddNode(20, 0);
    graph.AddConnection(left, right);
    graph.AddBidirectionalConnection(left, middle);
    graph.AddConnection(middle, right);

    // By plain length the direct link would win, 20 against twice about 10.05. The way through the
    // middle is expected all the same, so length alone cannot be the cost; squared lengths, for
    // one, give 202 against 400.
    EXPECT_THAT(PathfindAStar(graph, left, right), ElementsAre(left, middle, right));
    // The same graph is searched again, so what the first search left in its nodes has to go. No
    // link leads out of the right node, hence no path back.
    graph.ResetNodes();
    EXPECT_THAT(PathfindAStar(graph, right, left), IsEmpty());
}

TEST(PathGraph, ATupleIsItsTwoItems) {
    const auto tuple = PathfindingUtils::Tuple<int, int>::Create(1, 2);
    EXPECT_EQ(tuple.ToString(), "Tuple(1, 2)");
    // The order of the items counts: (1, 2) and (2, 1) must not share a hash.
    EXPECT_NE(tuple.Hash(), tuple.Create(2, 1).Hash());
}

TEST(RoomNames, AreNumberedAsTheCodeNumbersThemAndReadInAnyCase) {
    LoggedErrors errors;
    const Json names = Json::ParseContent(R"({"first": "no_room", "last": "Basement", "odd": "Garden"})", "rooms.json");
    EXPECT_EQ(ReadEnum(names["first"], OFFICE), NO_ROOM);
    EXPECT_EQ(ReadEnum(names["last"], OFFICE), BASEMENT);
    // A missing entry quietly gives the fallback, while the unknown name below gives the same
    // fallback and is reported.
    EXPECT_EQ(ReadEnum(names["missing"], OFFICE), OFFICE);
    EXPECT_EQ(ReadEnum(names["odd"], OFFICE), OFFICE);
    EXPECT_EQ(errors.Take("rooms.json:1: unknown name \"Garden\""), 1U);
    EXPECT_EQ(NameOf(NO_ROOM), "NO_ROOM");
    EXPECT_EQ(NameOf(BASEMENT), "BASEMENT");
    // A number past the last room has an empty name rather than a wrong one.
    EXPECT_EQ(NameOf(static_cast<RoomEnum>(ROOM_COUNT)), "");
}

} // namespace
} // namespace veyla::scenes
