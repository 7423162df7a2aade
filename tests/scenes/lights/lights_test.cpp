/*
 * Puts the house into a configuration or fires a light cue, lets frames run where the effect takes
 * time, and then reads the lamps' intensity, colour, range or position. The fixture reduces those
 * readings to values that compare easily: the list of lamps that burn, and the set of intensities
 * that one lamp went through. The last three tests leave the house's lamps alone and build a lone
 * lamp with the component they check.
 */
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/resources/content.h"
#include "framework/scene_change/fade_controller.h"
#include "scenes/house/house_fixture.h"
#include "scenes/lights/flickers.h"
#include "support/heard_sounds.h"

#include <set>

namespace veyla::scenes {
namespace {

using enum LightName;
using testing::ElementsAre;

class Lights : public HouseTest {
protected:
    // Names come out in the order of the enumerators, which the ElementsAre lists rely on. A lamp
    // that is enabled at intensity 0 does not count as burning.
    std::vector<LightName> Burning() const {
        std::vector<LightName> names;
        for (int index = 0; index < LIGHT_COUNT; ++index)
            if (const auto name = static_cast<LightName>(index); Lamp(name).IsEnabled() && Lamp(name).Intensity() > 0)
                names.push_back(name);
        return names;
    }

    // Reads once after each frame, so 2 seconds give 120 readings. The set sorts and drops
    // repeats: a steady lamp leaves one value, begin() is the dimmest and rbegin() the brightest.
    std::set<float> IntensitiesOf(const Light& light, double seconds) {
        std::set<float> seen;
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            Player().Frame();
            seen.insert(light.Intensity());
        }
        return seen;
    }

    static void Cue(LightsEventID id) { TriggerEvent(InterludeLightsEvent{.eventID = id}); }
};

TEST_F(Lights, TheFirstChapterAndTheMenuLightOnlyTheMainRoomAndTheGreenMonitor) {
    for (const HouseId id : {HouseId::HOUSE_CHAPTER_1, HouseId::HOUSE_MENU}) {
        // Passes through another configuration first, so that a lamp it left burning would show as
        // an extra name.
        Configure(HouseId::HOUSE_PLUS_KITCHEN);
        Configure(id);
        EXPECT_THAT(Burning(), ElementsAre(MAIN_ROOM_1, MAIN_ROOM_2, MAIN_ROOM_3, MAIN_ROOM_4, COMPUTER, MAIN_ROOM_5));
        EXPECT_EQ(Lamp(MAIN_ROOM_1).Intensity(), 0.75f);
        EXPECT_EQ(Lamp(COMPUTER).Intensity(), 6.5f);
        EXPECT_EQ(Lamp(COMPUTER).GetColor(), (Color{0.13f, 0.79f, 0.6f}));
    }
}

class MisspeltLight : public Lights {
protected:
    void SetUp() override {
        // Written before the base SetUp, so that the table is in place when the rest is set up.
        // ATTIC shares the entry with the unknown name and must still get its 2.
        content.Write("house/lighting.json",
                      R"({"houses": [{"houses": ["HOUSE_MENU"], "lights": {"MAIN_ROOM_9": 9, "ATTIC": 2}}]})");
        Lights::SetUp();
    }
};

TEST_F(MisspeltLight, IsReportedAndSwitchesNoOther) {
    Configure(HouseId::HOUSE_MENU);
    EXPECT_GE(errors.Take("house/lighting.json:1: unknown name \"MAIN_ROOM_9\""), 1U);
    EXPECT_EQ(Lamp(MAIN_ROOM_1).Intensity(), 0.75f);
    EXPECT_EQ(Lamp(ATTIC).Intensity(), 2.0f);
}

TEST_F(Lights, EveryLightButTheGymsBurnsInSomeConfiguration) {
    std::set<LightName> used;
    // The bound is the enumerator itself, so an id added after it would not be visited.
    for (int id = 0; id <= static_cast<int>(HouseId::HOUSE_PLUS_BASEMENT_PLUS_FURNITURE); ++id) {
        Configure(static_cast<HouseId>(id));
        std::ranges::copy(Burning(), std::inserter(used, used.end()));
    }
    // Together the two checks name the one missing lamp: the set lacks a single name, and that
    // name is GYM_MAIN.
    EXPECT_EQ(used.size(), LIGHT_COUNT - 1);
    EXPECT_FALSE(used.contains(GYM_MAIN));
}

TEST_F(Lights, ALampDoesNotShineIntoTheNextRoom) {
    FadeController::instance->DoFadeIn(true);
    camera->SetCameraPosition(TargetId::BATHROOM);
    const auto greenAt = [this](HouseId id, Vec2 place) {
        constexpr int CHANNELS = 4;
        Configure(id);
        Wait(0.1);
        const Texture picture = Renderer::Screenshot();
        // Takes the offset from the view's centre, scales it to screen pixels and adds half the
        // picture. Y is negated because the picture's rows run downwards.
        const glm::ivec2 pixel{(place - View()) * Vec2{SCALE, -SCALE} + Vec2{picture.Width(), picture.Height()} / 2.0f};
        return picture.Pixels()[(pixel.y * picture.Width() + pixel.x) * CHANNELS + 1];
    };
    // The two places lie 30 apart at the same height, so the lamp's light has to end between them.
    const Vec2 tiles{-170, 50};
    const Vec2 wallpaper{-140, 50};
    EXPECT_GT(greenAt(HouseId::HOUSE_CHAPTER_3, tiles), greenAt(HouseId::HOUSE_CHAPTER_1, tiles));
    EXPECT_EQ(greenAt(HouseId::HOUSE_CHAPTER_3, wallpaper), greenAt(HouseId::HOUSE_CHAPTER_1, wallpaper));
}

TEST_F(Lights, TheOfficeClicksOnAndThenBrightens) {
    Configure(HouseId::HOUSE_1);
    const HeardSounds sounds;
    Cue(LightsEventID::OFFICE_ON);
    // The waits add up to 3.4, 3.6, 6.3 and 6.6 seconds after the cue: the click falls between the
    // first two, full brightness between the last two.
    Wait(3.4);
    EXPECT_EQ(sounds.Count("switchOn"), 0);
    EXPECT_EQ(Lamp(OFFICE_LIGHT_POINT).Intensity(), 0);
    Wait(0.2);
    EXPECT_EQ(sounds.Count("switchOn"), 1);
    Wait(2.7);
    EXPECT_LT(Lamp(OFFICE_LIGHT_POINT).Intensity(), 20);
    Wait(0.3);
    EXPECT_EQ(Lamp(OFFICE_LIGHT_POINT).Intensity(), 20);
    EXPECT_EQ(Lamp(OFFICE_4).Intensity(), 0.75f);
}

TEST_F(Lights, TheDeathLookChangesColourAndThenThrobs) {
    Configure(HouseId::HOUSE_DS_RED);
    // Lets the change of colour finish, so that the sampling below sees only the throb.
    Wait(6);
    EXPECT_NEAR(Lamp(BATH_ROOM).GetColor().b, 0, 0.01);
    const std::set<float> throb = IntensitiesOf(Lamp(MAIN_ROOM_1), 8);
    EXPECT_NEAR(*throb.begin(), 1.25, 0.05);
    EXPECT_NEAR(*throb.rbegin(), 3.5, 0.05);
}

TEST_F(Lights, AFaultyMonitorFlickersInAnyConfigurationWhileTheTubeIsSteady) {
    Configure(HouseId::HOUSE_FIRST_FLOOR);
    EXPECT_THAT(IntensitiesOf(Lamp(FLUORESCENT), 2), ElementsAre(4.21f));
    Cue(LightsEventID::COMPUTER_MALFUNCTION);
    EXPECT_THAT(IntensitiesOf(Lamp(COMPUTER), 2), testing::IsSupersetOf({0.3f, 3.5f}));
}

TEST_F(Lights, WhenTheLineGoesDeadOnlyTheMoonLightsTheMainRoom) {
    Configure(HouseId::HOUSE_CHAPTER_1);
    Cue(LightsEventID::COMPUTER_DISCONNECT);
    Wait(1);
    EXPECT_THAT(Burning(), ElementsAre(MAIN_ROOM_2));
}

TEST_F(Lights, TheMonitorFlashesNowAndThenAndIsMostlySteady) {
    Configure(HouseId::HOUSE_CHAPTER_1);
    const std::set<float> seen = IntensitiesOf(Lamp(COMPUTER), 20);
    // Of 1200 frames, 4 to 39 distinct values may appear: more than a steady lamp gives, far fewer
    // than constant flickering would.
    EXPECT_THAT(seen, testing::SizeIs(testing::AllOf(testing::Gt(3), testing::Lt(40))));
    EXPECT_GE(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 6.5f);
}

TEST_F(Lights, LampsReachInArtPixelsAndTheMoonInSharesOfTheScreen) {
    const Json& lamps = Content::Table("house/lamps.json")["lights"];
    EXPECT_EQ(Lamp(WALL).Range(), lamps["WALL"]["range"].Float() * SCALE);
    // The float is multiplied first, so 640 becomes 720. Written as (720 / 640), the integer
    // division would give 1.
    EXPECT_EQ(Lamp(MOON).Range(), lamps["MOON"]["range"].Float() * 720 / 640);
}

TEST_F(Lights, AKnockedMonitorIsPutBack) {
    const Vec2 upright = Lamp(COMPUTER).GetObject().LocalPosition();
    Cue(LightsEventID::FIST_HIT_MONITOR);
    EXPECT_NE(Lamp(COMPUTER).GetObject().LocalPosition(), upright);
    Cue(LightsEventID::MONITOR_RESTORED);
    EXPECT_EQ(Lamp(COMPUTER).GetObject().LocalPosition(), upright);
    EXPECT_EQ(Lamp(COMPUTER).tilt, 0);
}

TEST_F(Lights, TheLightBehindTheDoorFlashesForOneSceneOnly) {
    const auto newScene = [this]() -> Light& {
        Object& lamp = World::SceneRoot().AddChild("Lamp");
        Light& light = lamp.Add<Light>();
        lamp.Add<RightRoomLight>();
        Wait(0.1);
        return light;
    };
    Set("$showRoomLight", true);
    EXPECT_THAT(IntensitiesOf(newScene(), 1), ElementsAre(0, 8));
    // The story variable is not set again, so this second lamp shows that the first scene used up
    // the flash.
    EXPECT_FALSE(newScene().IsRunning());
    Set("$showRoomLightRightStatic", true);
    EXPECT_THAT(IntensitiesOf(newScene(), 1), ElementsAre(7.3f));
}

TEST_F(Lights, ALooseBulbGoesOutForMomentsOnly) {
    Object& lamp = World::SceneRoot().AddChild("Lamp");
    SpriteRenderer& glow = lamp.Add<SpriteRenderer>(SpriteSettings{});
    lamp.Add<BulblightBlink>(&glow);
    for (int blink = 0; blink < 10; ++blink) {
        Player().Require([&] { return !glow.IsEnabled(); }, 5.1, "it stays on");
        Player().Require([&] { return glow.IsEnabled(); }, 0.55, "it stays off");
    }
}

TEST_F(Lights, APulseKeepsWithinItsEdges) {
    Object& lamp = World::SceneRoot().AddChild("Lamp");
    const Light& light = lamp.Add<Light>(LightSettings{.intensity = 4});
    // The edges change before any frame runs, so neither 0 nor 20 from the first span may appear
    // among the readings.
    lamp.Add<LightIntensityAnimator>(1.0f, Span{0, 20}).ChangeEdgeValues(3, 6);
    EXPECT_THAT(IntensitiesOf(light, 1), ElementsAre(3, 4, 5, 6));
}

} // namespace
} // namespace veyla::scenes
