/*
 * Stands the character in the house, sets the camera up for a scene id and checks where the view
 * is after set waits. Begin puts her in place before the setup, WalkTo moves her and gives the
 * camera time to catch up, and Cue sends the events that interludes react to. Positions are in
 * house units, and multiplying by SCALE gives the world units of camera targets.
 */
#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/resources/content.h"
#include "engine/ui/image.h"
#include "framework/utilities/game_compile_properties.h"
#include "scenes/camera/camera_tools.h"
#include "scenes/camera/parallax.h"
#include "scenes/camera/skip_scene_on_tap.h"
#include "scenes/camera/view_watchers.h"
#include "scenes/house/floor_plan.h"
#include "scenes/house/house_fixture.h"

#include <set>

namespace veyla::scenes {
namespace {

/// A room of each boundary, and a room that each target is there to show.
const std::map<std::string, std::string> ROOM_OF = {
    {"MAIN_ROOM", "mainRoom"},
    {"BATH_MAIN_FLOOR", "bathroom"},
    {"FIRST_FLOOR", "office"},
    {"FIRST_AND_ATTIC", "attic"},
    {"PLUS_WALL", "wall"},
    {"PLUS_KITCHEN", "cellar"},
    {"FLOOR_MINUS_3", "dunes"},
    {"FLOOR_MINUS_4", "prayer"},
    {"FLOOR_MINUS_5", "mirrors"},
    {"FLOOR_MINUS_6", "tunnel"},
    {"BASEMENT", "basement"},
    {"FLOOR_GARBAGE", "basement"},
    {"MAIN_1", "mainRoom"},
    {"STAIRS_UP", "attic"},
    {"OFFICE_DEATH_BY_PENDULUM", "office"},
    {"ATTIC", "attic"},
    {"LIVINGROOM", "livingRoom"},
    {"LEAVING_LIVINGROOM", "livingRoom"},
    {"HALL_SPOT", "hall"},
    {"DUNES_ENTER_1", "dunes"},
    {"DUNES_EXIT_1", "dunes"},
    {"CORRIDOR", "corridor"},
    {"FOUNTAIN_EXIT", "fountain"},
    {"DEATH_FOUNTAIN", "fountain"},
    {"GYM_ENTER_1", "gym"},
    {"PRAYER_ENTER_1", "prayer"},
    {"BASEMENT_DEATH_ARCADE", "basement"},
    {"ENTER_BASEMENT", "basement"},
    {"SLIDE_TO_MIRRORS_1", "corridor"},
};

class SceneCamera : public HouseTest {
protected:
    void Begin(std::string_view id, Vec2 feet, bool isInterlude = false) {
        Stand(feet);
        camera->SetupCameraForId(id, isInterlude);
        Wait(0.1);
    }

    /// Leaves no boundary and no held move, as in a new scene.
    void Reset() {
        // One test goes through all the ids in a single scene, so without this a boundary from one
        // id could shape the framing of the next.
        camera->SetCameraBoundary(nullptr);
        camera->SetCameraTarget(TargetId::CHARACTER, std::numeric_limits<float>::infinity());
        Player().Frame();
    }

    void WalkTo(Vec2 feet) {
        // The event comes before the jump to the new place. She arrives at once, and the 8 seconds
        // are for the camera, which may still be a few units short.
        TriggerEvent(CharacterStartedMovingEvent{});
        Stand(feet);
        Wait(8);
    }

    static void Cue(CameraEventID id) { TriggerEvent(InterludeCameraEvent{.eventID = id}); }
};

class Appearances : public Component {
public:
    int count = 0;

private:
    void OnCreate() override { Listen(&Appearances::Count); }
    void Count(const OnScreenAppearing&) { ++count; }
};

TEST_F(SceneCamera, EveryIdFramesItsRoomFromFloorToCeiling) {
    std::set<std::string> ids;
    for (const Json& group : Content::Table("house/cameras.json")["scenes"].Items()) {
        // The room is looked up by the group's target, else by its boundary, else as MAIN_ROOM. A
        // name absent from ROOM_OF throws, so new table entries need a room there.
        const Rect room = FloorPlan::Space(ROOM_OF.at(group["at"].String(group["boundary"].String("MAIN_ROOM"))));
        for (const std::string& id : group["ids"].Strings()) {
            ids.insert(id);
            Reset();
            Begin(id, {room.Centre().x, room.min.y});
            const Rect seen = house.root->ToLocal().Bounds(Camera::Main()->WorldBounds()).Intersection(room);
            EXPECT_EQ(seen.Size().y, room.Size().y) << id;
            // A room narrower than 280 must be seen whole, and a wider one for at least 280 of its
            // width.
            EXPECT_GE(seen.Size().x, std::min(room.Size().x, 280.0f)) << id;
        }
    }
    // The set drops repeats, so an id listed in two groups counts once.
    EXPECT_EQ(ids.size(), 119);
}

TEST_F(SceneCamera, AnUnknownIdFollowsHerOnlyInAnInterludeAndKeepsToTheFloor) {
    Begin("INTERLUDE_MENU", {0, -22});
    WalkTo({300, -22});
    EXPECT_EQ(View(), Vec2(0, 28));

    Begin("INTERLUDE_NEW", {0, -22}, true);
    WalkTo({300, -22});
    EXPECT_NEAR(View().x, 300, 10);
    WalkTo({550, -22});
    // She stands at 550, but the view stops at 416, held by the boundary. Its height of 28 stays
    // 50 above her feet.
    EXPECT_EQ(View(), Vec2(416, 28));
}

TEST_F(SceneCamera, TheFurnaceScenePansToTheDenAfterSixSeconds) {
    Begin("RS_BasementFurnaceOn", {340, -1023});
    // With the 0.1 from Begin this is 5.9 seconds in, just before the pan. The next checks fall at
    // 7.9, on the way, and at 10.4, after arrival.
    Wait(5.8);
    EXPECT_EQ(View().x, 340);
    Wait(2);
    EXPECT_THAT(View().x, testing::AllOf(testing::Lt(320), testing::Gt(250)));
    Wait(2.5);
    EXPECT_EQ(View() * SCALE, camera->PositionOf(TargetId::MONSTERS_DEN));
}

TEST_F(SceneCamera, TheBathroomCueFreesTheCameraInItsOwnSceneOnly) {
    // The same cue goes to both scenes: the first must ignore it and stay at 0, the second must
    // move to -200.
    for (const auto& [id, x] : {std::pair{"RS_Interlude1", 0.0f}, {"RS_Interlude2", -200.0f}}) {
        Begin(id, {0, -22});
        Cue(CameraEventID::RS_INTERLUDE_2_EVENT_1);
        Wait(2.1);
        EXPECT_EQ(View().x, x) << id;
    }
}

TEST_F(SceneCamera, TheFallDownTheChuteEndsAtThePit) {
    Begin("DS_DeathByGarbage", {-300, -22});
    Cue(CameraEventID::GARBAGE_DEATH);
    Wait(6.1);
    EXPECT_TRUE(FloorPlan::Space("pit").Contains(View()));
}

TEST_F(SceneCamera, ItHoldsStillUnderTheChatAndFollowsAgainAfterwards) {
    Begin("INTERLUDE_11_12", {100, -308}, true);
    InteractiveCameraController::instance->TurnOffInputMovement();
    WalkTo({300, -308});
    EXPECT_EQ(View().x, 100);
    InteractiveCameraController::instance->TurnOnInputMovement();
    Wait(1);
    EXPECT_EQ(View().x, 300);
}

TEST_F(SceneCamera, AShakeLastsASecondAndLeavesItWhereItWas) {
    Begin("RS_EnterGym", {0, -594});
    const Vec2 rest = View();
    TriggerEvent(InterludeShakeEvent{});
    Wait(0.9);
    EXPECT_NE(View(), rest);
    // The shake is measured in world units, so the distance is scaled before it is compared with
    // 25.
    EXPECT_LE(glm::distance(View(), rest) * SCALE, 25);
    Wait(0.2);
    EXPECT_EQ(View(), rest);
}

TEST_F(SceneCamera, AClipSteersItAtOnceOrByCreepingAndThenGivesItBack) {
    Begin("RS_WC", {0, -22});
    TriggerEvent(CameraFocusControlledEvent{.isEased = CameraFocusControlledEase::NO_EASE});
    Stand({100, -22});
    Player().Frame();
    EXPECT_EQ(View().x, 100);

    TriggerEvent(CameraFocusControlledEvent{.isEased = CameraFocusControlledEase::EASE});
    TriggerEvent(CharacterStartedMovingEvent{});
    Stand({200, -22});
    Wait(1);
    // Creeping covers about 38 of the 100 units in the first second, while the clip without easing
    // arrived within a frame.
    EXPECT_NEAR(View().x, 138, 3);

    TriggerEvent(CameraFocusControlledEndEvent{});
    Wait(8);
    EXPECT_NEAR(View().x, 200, 10);
}

TEST_F(SceneCamera, TheCinematicVisitsTheOfficeAndReturnsToFollowHer) {
    class Director : public Component {
        void OnStart() override {
            // The cinematic runs as a coroutine, which needs a component to start it.
            Start(SimpleCameraEventsController::instance->CinematicCamera(CinematicId::OFFICE_AND_BACK));
        }
    };
    Begin("INTERLUDE_MENU", {10, -22});
    World::SceneRoot().AddChild("Director").Add<Director>();
    Wait(1.9);
    EXPECT_EQ(View().x, 10);
    Wait(2.6);
    EXPECT_EQ(View() * SCALE, camera->PositionOf(TargetId::OFFICE));
    Wait(3);
    EXPECT_EQ(View().x, 10);
    WalkTo({-100, -22});
    // This id did not follow her before, as the test of unknown ids shows, so it is the
    // cinematic's end that sets the camera following.
    EXPECT_NEAR(View().x, -100, 10);
}

TEST_F(SceneCamera, TheToolsZoomPanAndTravelInDebugBuildsOnly) {
    const auto halfHeightAfter = [this](const char* steps) {
        Walk(steps);
        Wait(2);
        return Camera::Main()->HalfHeight();
    };
    Begin("RS_WC", {0, -22});
    AddCameraTools(*camera);
    EXPECT_EQ(halfHeightAfter("key Down"), 360);

    GameCompileProperties::instance->isDebugBuild = true;
    AddCameraTools(*camera);
    EXPECT_EQ(halfHeightAfter("key Down"), 440);
    // Down added 80 to the half height. Five steps of 80 up from 440 would give 40, but the zoom
    // stops at 80.
    EXPECT_EQ(halfHeightAfter("key Up\nkey Up\nkey Up\nkey Up\nkey Up"), 80);
    EXPECT_EQ(halfHeightAfter("key Space"), 360);

    Walk("key X\nwait 5.1");
    EXPECT_EQ(View().x * SCALE, 1136);
    // Control is injected directly so that it stays held through the whole drag. Dragging 200 to
    // the left moves the view 200 to the right.
    Input::Inject(input::KeyChanged{Key::CONTROL, true});
    Walk("press 600 300\nmove 400 300\nwait 1\nrelease");
    EXPECT_EQ(View().x * SCALE, 1336);
}

TEST_F(SceneCamera, ThePinesLagBehindTheHouse) {
    const Object& pines = *house.root->GetAllBelow<ParallaxObject>().front()->imageTransform;
    Begin("RS_WC", {0, -22});
    const float before = pines.WorldPosition().x;
    Begin("RS_WC", {160, -22});
    // The pines must move the same way as the camera but by less than its 160, which makes them
    // look far off.
    EXPECT_THAT((pines.WorldPosition().x - before) / SCALE, testing::AllOf(testing::Gt(0), testing::Lt(160)));
}

TEST_F(SceneCamera, AnAreaReportsOnceThatItHasComeIntoView) {
    const Appearances& heard = World::SceneRoot().AddChild("Ear").Add<Appearances>();
    house.root->AddChild("Area", {.position = {400, 0}, .size = {10, 10}})
        .Add<CheckOnScreenAppearing>(OnScreenAppearingType::OUTSIDE_GREENHOUSE);
    Begin("RS_WC", {0, -22});
    EXPECT_EQ(heard.count, 0);
    WalkTo({400, -22});
    // The area stays in view while the camera settles, yet must report a single time.
    EXPECT_EQ(heard.count, 1);
}

TEST_F(SceneCamera, TheTerminalBreaksUpAtFirstAndAgainAfterALongPause) {
    const Image& image = *house.root->Find("Interference/Image")->Get<Image>();
    EXPECT_TRUE(image.IsEnabled());
    Wait(2);
    const double calmSince = Clock::Time();
    // If the first burst still showed after 2 seconds, this would return at once and the check for
    // more than 13 seconds would fail.
    Player().Require([&] { return image.IsEnabled(); }, 35, "no second burst");
    EXPECT_GT(Clock::Time() - calmSince, 13);
}

TEST_F(SceneCamera, FourQuickTapsSkipAndThreeDoNot) {
    World::SceneRoot().AddChild("Skip").Add<SkipSceneOnTap>();
    const auto tap = [this](int times) {
        for (int i = 0; i < times; ++i)
            Walk("press 10 10\nrelease");
        Wait(0.5);
        return story::FlowController::instance->playbackScene;
    };
    // The half second after each run breaks it off, so two runs of three do not add up to the four
    // needed.
    EXPECT_FALSE(tap(3));
    EXPECT_FALSE(tap(3));
    EXPECT_TRUE(tap(4));
}

} // namespace
} // namespace veyla::scenes
