#pragma once

#include "engine/render/light.h"
#include "scenes/interlude_events.h"
#include "scenes/vocabulary.h"

namespace veyla::scenes {

VEYLA_NAMED_ENUM(LightName, MAIN_ROOM_1, MAIN_ROOM_2, MAIN_ROOM_3, MAIN_ROOM_4, FLUORESCENT, COMPUTER, BATH_ROOM,
                 OFFICE_1, OFFICE_2, OFFICE_3, ATTIC, BATH_ROOM_YELLOW, OFFICE_4, MAIN_ROOM_5, OFFICE_LIGHT_POINT,
                 OFFICE_LIGHT_POINT_2, GREENHOUSE, ATTIC_2, MOON, WALL, ATTIC_TUNNEL, LEFT_EXT_HOUSE, KITCHEN, TOBOGGAN,
                 KITCHEN_RIGHT, KITCHEN_RIGHT_FOCUS, KITCHEN_LEFT_FOCUS, CELLAR_MAIN, CELLAR_TORCH, LIVINGROOM_MAIN,
                 LIVINGROOM_FOCUS, HALL_MAIN, FOUNTAIN_MAIN, FOUNTAIN_FOCUS, DUNES_MAIN, DUNES_FOCUS, SAUNA_MAIN,
                 GYM_MAIN, GARBAGE_MAIN, MIRRORS_LEFT, MIRRORS_RIGHT, MIRRORS_DOOR, PRAYER_1, PRAYER_2, MIRRORS_GENERAL,
                 MIRRORS_MIRROR_1, MIRRORS_MIRROR_2, MIRRORS_MIRROR_3, MIRRORS_MIRROR_4, BASEMENT_GENERAL,
                 BASEMENT_GENERAL_2, BASEMENT_GENERAL_3, BASEMENT_GENERAL_4, TUNNEL_1, TUNNEL_2, TUNNEL_3, TUNNEL_4,
                 TUNNEL_5, HATCH, TUNNEL_FIRE_1, TUNNEL_FIRE_2, TUNNEL_FIRE_3, MONSTER_DEN, GARBAGE_DEATH,
                 GARBAGE_FOCUS, HALL_FOCUS, CANDLES_LIGHT, BASEMENT_LIGHTBULB_1, BASEMENT_LIGHTBULB_2,
                 BASEMENT_LIGHTBULB_3, BASEMENT_LIGHTBULB_4, BASEMENT_LIGHTBULB_5, TUNNEL_6, TUNNEL_7, MONSTER_DEN_BLUE,
                 FURNACE)

inline constexpr int LIGHT_COUNT = static_cast<int>(LightName::FURNACE) + 1;

/// Switches the lights of the house for each configuration, by "house/lighting.json", and plays the clips' light cues.
class LightsController : public Component {
public:
    /// Indexed by LightName.
    explicit LightsController(std::vector<Handle<Light>> lightsArray) : lightsArray(std::move(lightsArray)) {}

    void ConfigureLightsForHouseConfiguration(HouseId configuration);

    /// Each light has an object of its own. Empty for a name past the end of the array.
    Handle<Light> GetLight(LightName lightID) const;
    /// These two do nothing for an absent light.
    static void ConfigureLight(Handle<Light> light, bool enabled, Color lightColor, float lightIntensity);
    /// Drops it to 0 at once, and fades it up after the delay.
    static void ShowLight(Handle<Light> light, float time, float delay, float intensity);

    void LightMainRoom(float intensity, bool hasFluorescent);
    void LightOffice(float intensity, bool hasStairsLights);
    /// Switches on one of the table's groups, such as "Kitchen".
    void LightGroup(std::string_view group);
    /// Turns the main room and the bathroom the colour of death, and then lets them throb.
    void SetDeathLights(float duration, float delay, float intensityDuration);
    /// For tuning: brings every light to one intensity, a step from the last.
    void ChangeLightIntensity(float deltaChange);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLightsEvent(const InterludeLightsEvent& event);

    void Apply(const Json& configuration);
    void SwitchOn(const Json& lights);
    void PlaceComputerLight(Vec2 position, float tilt);

    std::vector<Handle<Light>> lightsArray;
    float lightIntensity = 0;
    Vec2 originalComputerLightPosition{0, 0};
    float originalComputerLightTilt = 0;
};

} // namespace veyla::scenes
