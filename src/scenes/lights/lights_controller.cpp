/*
 * Sets the house's lights from a table, in two ways. A change of house configuration turns
 * everything off and builds the lighting up again in layers, where later layers write over earlier
 * ones; a light event changes just the lights its cue names, on top of whatever is showing. Both
 * go through SwitchOn and ConfigureLight, which set the enabled state, colour and intensity
 * together. The computer light's pose is remembered in OnStart, so that events can knock it askew
 * and put it back.
 */
#include "scenes/lights/lights_controller.h"

#include "engine/input/input.h"
#include "engine/resources/content.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/scaling/perfect_pixel.h"
#include "scenes/lights/flickers.h"

namespace veyla::scenes {

namespace {

using enum LightName;

// Listed one by one because MAIN_ROOM_5 and OFFICE_4 do not follow their neighbours in LightName.
constexpr LightName MAIN_ROOM_LIGHTS[] = {MAIN_ROOM_1, MAIN_ROOM_2, MAIN_ROOM_3, MAIN_ROOM_4, MAIN_ROOM_5};
constexpr LightName OFFICE_LIGHTS[] = {OFFICE_1, OFFICE_2, OFFICE_3, OFFICE_4};

constexpr float LOW_LIGHT = 0.75f;
constexpr float DEATH_THROB_INTENSITY = 3.5f;
constexpr float K_DELTA_INTENSITY = 0.3f;
constexpr float KNOCKED_TILT = -32.3f;
constexpr Vec2 KNOCKED_POSITION{-25.5f, -24.4f};

const Json& Table() {
    return Content::Table("house/lighting.json");
}

Color NamedColor(std::string_view name) {
    return Table()["colors"].Require(name).ToColor();
}

} // namespace

void LightsController::OnStart() {
    Listen(&LightsController::OnLightsEvent);
    // The tuning keys step from this value, which stands for the whole house though it comes from
    // the first light alone.
    if (!lightsArray.empty())
        lightIntensity = lightsArray.front()->Intensity();
    if (const Handle<Light> computer = GetLight(COMPUTER)) {
        originalComputerLightPosition = computer->GetObject().LocalPosition();
        originalComputerLightTilt = computer->tilt;
    }
}

void LightsController::OnUpdate() {
    if (Input::KeyPressed(Key::DIGIT_5))
        ChangeLightIntensity(-K_DELTA_INTENSITY);
    else if (Input::KeyPressed(Key::DIGIT_6))
        ChangeLightIntensity(K_DELTA_INTENSITY);
}

Handle<Light> LightsController::GetLight(LightName lightID) const {
    const auto index = static_cast<std::size_t>(lightID);
    return index < lightsArray.size() ? lightsArray[index] : nullptr;
}

void LightsController::ConfigureLight(Handle<Light> light, bool enabled, Color lightColor, float lightIntensity) {
    if (!light)
        return;
    light->SetEnabled(enabled);
    light->SetIntensity(lightIntensity);
    light->SetColor(lightColor);
}

void LightsController::ShowLight(Handle<Light> light, float time, float delay, float intensity) {
    if (!light)
        return;
    light->SetEnabled(true);
    light->SetIntensity(0);
    IntensityTo(light, intensity, time).Delayed(delay);
}

void LightsController::ConfigureLightsForHouseConfiguration(HouseId configuration) {
    for (const Handle<Light>& light : lightsArray)
        ConfigureLight(light, false, WHITE, 0);
    // This is the base that matching rows write over. The search does not stop at a match, so
    // several rows can apply to one house, and the later one wins for a light they share.
    LightMainRoom(LOW_LIGHT, false);
    for (const Json& row : Table()["houses"].Items())
        for (const Json& house : row["houses"].Items())
            if (ReadEnum<HouseId>(house) == configuration)
                Apply(row);
}

void LightsController::Apply(const Json& configuration) {
    if (configuration.Has("mainRoom"))
        LightMainRoom(configuration["mainRoom"].Float(), configuration["fluorescent"].Bool());
    if (configuration.Has("office"))
        LightOffice(configuration["office"].Float(), configuration["stairs"].Bool());
    for (const Json& group : configuration["groups"].Items())
        LightGroup(group.String());
    // Single lights come after the rooms and groups, so that a row can correct one lamp of a group
    // it has just switched on.
    SwitchOn(configuration["lights"]);
    if (const Json& death = configuration["death"]; !death.IsNull())
        SetDeathLights(death["seconds"].Float(), death["delay"].Float(), death["throbSeconds"].Float());
}

void LightsController::SwitchOn(const Json& lights) {
    for (const Json::Member& entry : lights.Members()) {
        const std::optional<LightName> name = ReadKey<LightName>(entry);
        if (!name)
            continue;
        const Handle<Light> light = GetLight(*name);
        const Json& setting = entry.value;
        // A setting is either a bare intensity, such as 2, for white light, or a pair such as [2,
        // "redDeath"], with the intensity first and a name from the table's colours second.
        if (setting.IsNumber())
            ConfigureLight(light, true, WHITE, setting.Float());
        else
            ConfigureLight(light, true, NamedColor(setting[1].String()), setting[std::size_t{0}].Float());
    }
}

void LightsController::LightGroup(std::string_view group) {
    SwitchOn(Table()["groups"].Require(group));
}

void LightsController::LightMainRoom(float intensity, bool hasFluorescent) {
    for (const LightName name : MAIN_ROOM_LIGHTS)
        ConfigureLight(GetLight(name), true, WHITE, intensity);
    // False only leaves the group as it is; it does not switch it off. The computer's group is lit
    // in either case.
    if (hasFluorescent)
        LightGroup("Fluorescent");
    LightGroup("Computer");
}

void LightsController::LightOffice(float intensity, bool hasStairsLights) {
    for (const LightName name : OFFICE_LIGHTS)
        ConfigureLight(GetLight(name), true, WHITE, intensity);
    if (hasStairsLights)
        LightGroup("Stairs");
}

void LightsController::SetDeathLights(float duration, float delay, float intensityDuration) {
    const auto redden = [&](LightName name) {
        ColorTo(GetLight(name), NamedColor("redDeath"), duration).Delayed(delay);
        // The throb waits for the colour to finish: with a delay of 1, a duration of 2 and an
        // intensityDuration of 0.5, the reddening runs from second 1 to 3, and the throb starts at
        // 3 with swings of half a second.
        IntensityTo(GetLight(name), DEATH_THROB_INTENSITY, intensityDuration).Delayed(duration + delay).Yoyo();
    };
    redden(BATH_ROOM);
    std::ranges::for_each(MAIN_ROOM_LIGHTS, redden);
}

void LightsController::ChangeLightIntensity(float deltaChange) {
    // At scale 3 a key press moves the intensity by 0.9. The running value ignores what
    // configurations and cues have set since, so the first press levels all their differences.
    lightIntensity += static_cast<float>(PerfectPixel::Scale()) * deltaChange;
    for (const Handle<Light>& light : lightsArray)
        light->SetIntensity(lightIntensity);
}

void LightsController::OnLightsEvent(const InterludeLightsEvent& event) {
    const Json& cue = Table()["cues"][NameOf(event.eventID)];
    for (const Json& name : cue["off"].Items())
        ConfigureLight(GetLight(ReadEnum<LightName>(name)), false, WHITE, 0);
    SwitchOn(cue["on"]);
    // Fades follow the "on" entries because ShowLight sets no colour: a light named in both takes
    // its colour there, then drops to 0 and rises.
    for (const Json& fade : cue["fades"].Items())
        ShowLight(GetLight(ReadEnum<LightName>(fade["light"])), fade["seconds"].Float(), fade["delay"].Float(),
                  fade["to"].Float());
    if (cue.Has("sound"))
        After(cue["soundDelay"].Float(), [sound = cue["sound"].String()] { PlaySound(sound); });

    if (event.eventID == LightsEventID::COMPUTER_MALFUNCTION) {
        Object& computer = GetLight(COMPUTER)->GetObject();
        // The first effector runs only in HOUSE_CHAPTER_1, its default house, while the forced one
        // is exempt from that check.
        computer.Add<LightEffector>();
        computer.Add<LightEffector>().forceActive = true;
    } else if (event.eventID == LightsEventID::FIST_HIT_MONITOR) {
        // The tilt is reckoned from the original, not the present one, so a repeated hit leaves
        // the same pose.
        PlaceComputerLight(KNOCKED_POSITION, originalComputerLightTilt + KNOCKED_TILT);
    } else if (event.eventID == LightsEventID::MONITOR_RESTORED) {
        PlaceComputerLight(originalComputerLightPosition, originalComputerLightTilt);
    }
}

void LightsController::PlaceComputerLight(Vec2 position, float tilt) {
    const Handle<Light> computer = GetLight(COMPUTER);
    computer->GetObject().SetLocalPosition(position);
    computer->tilt = tilt;
}

} // namespace veyla::scenes
