/*
 * Turns the rows of a table into lamps: each gets a mount, a light, and optionally a glowing
 * sprite and a habit that animates it. BuildLights goes through LightName in numeric order,
 * because the controller finds a light by using its name as an index into the vector filled here.
 * Every LightName is required to have a row. The lamp behind the right door and the tube shimmer
 * are built afterwards, apart from that vector.
 */
#include "scenes/lights/lamp_builder.h"

#include "engine/resources/content.h"
#include "framework/effects/alpha_oscillators.h"
#include "scenes/house/floor_plan.h"
#include "scenes/lights/flickers.h"
#include "scenes/lights/light_scalers.h"

namespace veyla::scenes {

namespace {

constexpr float USUAL_DEPTH = 30;

VEYLA_NAMED_ENUM(Habit, STEADY, FAILING_TUBE, FLICKER, MONITOR, PULSE, LOOSE_BULB, BEHIND_DOOR)

/// Shows the shining part of a lamp as strongly as its light burns.
class LampGlow : public Component {
public:
    LampGlow(Handle<Light> light, Handle<SpriteRenderer> glow, float fullIntensity)
        : light(light), glow(glow), fullIntensity(fullIntensity) {}

private:
    void OnLateUpdate() override {
        // With a full intensity of 7, a light at 3.5 gives an alpha of 0.5, and one at 7 or more
        // gives 1. A light that is not running hides the glow whatever its intensity.
        glow->SetAlpha(light->IsRunning() ? Clamp01(light->Intensity() / fullIntensity) : 0);
    }

    Handle<Light> light;
    Handle<SpriteRenderer> glow;
    float fullIntensity;
};

void AddHabit(Object& lamp, const Json& row, Handle<SpriteRenderer> glow) {
    // A row with no habit, or an unknown one, falls back to the enumeration's first member, so
    // STEADY has to stay first.
    switch (ReadEnum<Habit>(row["habit"])) {
    case Habit::STEADY:
        break;
    case Habit::FAILING_TUBE:
        lamp.Add<LightEffector>(HouseId::HOUSE_FLUORESCENT_BLINK);
        break;
    case Habit::FLICKER:
        lamp.Add<LightFlickering>();
        break;
    case Habit::MONITOR:
        lamp.Add<MonitorLightFlickering>();
        break;
    case Habit::PULSE: {
        const Vec2 swing = row.Require("swing").ToVec2();
        lamp.Add<LightIntensityAnimator>(row.Require("velocity").Float(), Span{swing.x, swing.y});
        break;
    }
    case Habit::LOOSE_BULB:
        // This habit needs a row with a glow, since the blink uses the sprite unchecked. It
        // switches the sprite on and off while LampGlow sets the alpha, so neither overwrites the
        // other.
        lamp.Add<BulblightBlink>(glow);
        break;
    case Habit::BEHIND_DOOR:
        lamp.Add<RightRoomLight>();
        break;
    }
}

Light& AddLamp(const Floors& floors, std::string name, const Json& row) {
    const Vec2 at = row.Require("at").ToVec2();
    const Vec2 mount = row["mount"].ToVec2();
    // The two offsets add up to `at`: with `at` (100, 40) and a mount at (90, 60), the lamp lies
    // at (10, -20) from its mount.
    Object& lamp = floors.At(at)
                       .AddChild(name + "Mount", {.position = mount})
                       .AddChild(name, {.position = at - mount, .depth = -row["depth"].Float(USUAL_DEPTH)});
    LightSettings settings{.range = row.Require("range").Float(), .spotAngle = {}};
    if (row.Has("cone"))
        settings.spotAngle = row["cone"].Float();
    Light& light = lamp.Add<Light>(settings);
    light.filter = row["filter"].ToColor();
    if (const std::optional<Rect> walls = FloorPlan::LitFrom(at))
        light.confines = floors.At(at).ToWorld().Bounds(*walls);

    Handle<SpriteRenderer> glow;
    if (row.Has("glow")) {
        glow = &AddScenery(floors, row["glow"], SceneryKind::GLOW);
        glow->GetObject().Add<LampGlow>(&light, glow, row["glow"]["full"].Float(1));
    }
    AddHabit(lamp, row, glow);
    // A lamp gets just one of these, since both multiply the range.
    if (row["fitsScreen"].Bool())
        lamp.Add<LightRangeScalator>();
    else
        lamp.Add<LightScaler>();
    return light;
}

/// The afterglow of the main room's tubes.
void AddTubeShimmer(const Floors& floors, const Json& row) {
    constexpr Oscillation SHIMMER{.startValue = 0.7f, .endValue = 0.1f, .speed = 1.2f};
    SpriteRenderer& tubes = AddScenery(floors, row, SceneryKind::GLOW);
    tubes.SetAlpha(SHIMMER.endValue);
    // Stays off, with the tubes at a faint 0.1, unless FluorescentLight finds its story variable
    // set at the start.
    tubes.GetObject().Add<SpriteAlphaOscillator>(SHIMMER).SetEnabled(false);
    tubes.GetObject().Add<FluorescentLight>();
}

} // namespace

LightsController& BuildLights(Object& owner, const Floors& floors) {
    const Json& table = Content::Table("house/lamps.json");
    std::vector<Handle<Light>> lights;
    for (int index = 0; index < LIGHT_COUNT; ++index) {
        const std::string name(NameOf(static_cast<LightName>(index)));
        lights.emplace_back(&AddLamp(floors, name, table["lights"].Require(name)));
    }
    // Not added to `lights`, so the controller's sweeps over the whole house pass it by.
    AddLamp(floors, "RightRoomLight", table.Require("behindRightDoor"));
    AddTubeShimmer(floors, table.Require("tubeShimmer"));
    return owner.Add<LightsController>(std::move(lights));
}

} // namespace veyla::scenes
