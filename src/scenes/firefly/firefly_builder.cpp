/*
 * Builds the firefly under the house's root: first the spots of its routes, then its sprites and
 * light, and last the component that steers it, which takes handles to the rest. The object is
 * also stored in the house's elements, and the caller gets the steering back.
 */
#include "scenes/firefly/firefly_builder.h"

#include "scenes/house/floor_plan.h"
#include "scenes/house/house_builder.h"

#include <array>

namespace veyla::scenes {

namespace {

// Each name is both a key of the floor plan and the name of the child that SteeringBehavior looks
// up, so it must be spelled as in the calls of MoveSequentiallyTo.
constexpr std::array ROUTES{"office",      "bathroom",          "tunnelToAttic", "officeToAttic",
                            "atticToWall", "atticToGreenhouse", "tunnelToHatch", "garbage"};
constexpr Vec2 SPOT_SIZE{28, 28};

constexpr Vec2 BODY_SIZE{2, 2};
constexpr int GLOW_ORDER = 20;
constexpr float DIMMEST_GLOW = 0.15f;

constexpr Color LIGHT_COLOR = Color::Hex(0xdcf58c);
constexpr float LIGHT_INTENSITY = 2;
/// In art pixels.
constexpr float LIGHT_RANGE = 36;

Object& BuildRoutes(Object& root) {
    Object& routes = root.AddChild("FireflyRoutes");
    for (const char* name : ROUTES) {
        Object& route = routes.AddChild(name);
        for (const FloorPlan::RouteSpot& place : FloorPlan::FireflyRoute(name)) {
            Object& spot = route.AddChild("Spot", {.position = place.at});
            // A spot sleeps until its route is chosen, so that passing by does not count as an
            // arrival.
            spot.SetActive(false);
            // The collider must come before the FireflySpot, which connects to it as soon as it is
            // created.
            spot.Add<BoxCollider>(SPOT_SIZE).MakeTrigger();
            spot.Add<FireflySpot>(place.dark);
        }
    }
    return routes;
}

} // namespace

SteeringBehavior& BuildFirefly(const House& house, Object& character) {
    Object& routes = BuildRoutes(*house.root);
    Object& firefly = house.root->AddChild("Firefly", {.position = FloorPlan::FireflyArea("start").Centre()});
    firefly.Add<BoxCollider>(BODY_SIZE);

    auto& glow = firefly.AddChild("Glow").Add<SpriteRenderer>("actors/firefly/glow", SortingLayer::DEFAULT, GLOW_ORDER);
    // The fader works on the sprite of its own object, so only the glow blinks and the body stays
    // steady.
    auto& fader = glow.GetObject().Add<FireflyFader>(DIMMEST_GLOW);
    auto& body =
        firefly.AddChild("Body").Add<SpriteRenderer>("actors/firefly/body", SortingLayer::DEFAULT, GLOW_ORDER + 1);
    // The light wants world units: at a root scale of 2, the 36 art pixels become 72.
    const float range = LIGHT_RANGE * house.root->WorldScale().x;
    auto& light = firefly.Add<Light>(LightSettings{.range = range, .intensity = LIGHT_INTENSITY, .color = LIGHT_COLOR});

    auto& parts = firefly.Add<FireflyParts>(glow, body, light, fader);
    auto& movement = firefly.Add<SteeringMovement>();
    house.elements->firefly = firefly;
    return firefly.Add<SteeringBehavior>(SteeringBehavior::Parts{movement, parts, character, routes});
}

} // namespace veyla::scenes
