/*
 * Steers the firefly by setting the rectangle it heads for: round the character, round the next
 * spot of a route, or over a whole area. MoveSequentiallyTo wakes the spots of a route and aims at
 * the first; each spot's trigger then reports the arrival, which aims at the next, until the route
 * runs out. OnUpdate turns the current rectangle into a speed for the movement.
 */
#include "scenes/firefly/steering_behavior.h"

#include "engine/core/clock.h"
#include "scenes/house/floor_plan.h"

namespace veyla::scenes {

namespace {

/// Where it hovers, in world units from the character.
constexpr Vec2 HOVER_OFFSET{0, 130};
constexpr Vec2 HOVER_SIZE{20, 20};
constexpr float TUNNEL_SPEED = 39;

// Three behaviours share one area, and those not listed end up in the office. FOLLOW_CHARACTER
// does not get here, since SetupInitialBehaviour leaves it out.
std::string_view AreaOf(FIREFLY_BEHAVIOURS behaviour) {
    switch (behaviour) {
    case FIREFLY_BEHAVIOURS::WANDER_BATHROOM:
        return "bathroom";
    case FIREFLY_BEHAVIOURS::WANDER_FLUORESCENT:
    case FIREFLY_BEHAVIOURS::WANDER_MAIN_ROOM:
    case FIREFLY_BEHAVIOURS::WANDER_GREENHOUSE:
        return "fluorescent";
    case FIREFLY_BEHAVIOURS::WANDER_GARBAGE:
        return "garbage";
    default:
        return "office";
    }
}

} // namespace

void FireflySpot::OnCreate() {
    GetObject().Get<Collider>()->triggerEntered.Connect(this, &FireflySpot::OnTriggerEnter);
}

void FireflySpot::OnTriggerEnter(Collider& entrant) {
    // Other things that enter, such as the character, have no steering and must leave the spot
    // active for the firefly.
    auto* behavior = entrant.GetObject().Get<SteeringBehavior>();
    if (!behavior)
        return;
    // ArrivedAtSpot only counts up and does not ask which spot was entered, so the spot goes
    // inactive straight after and is counted once.
    behavior->ArrivedAtSpot();
    GetObject().SetActive(false);

    auto* parts = entrant.GetObject().Get<FireflyParts>();
    if (hasFadeOut)
        parts->DoFadeOut();
    else
        parts->DoFadeIn();
}

SteeringBehavior::SteeringBehavior(Parts parts) : parts(parts) {
    steering.currentBehavior = Behavior::FOLLOW_CHARACTER;
}

void SteeringBehavior::SetupInitialBehaviour(FIREFLY_BEHAVIOURS behaviour) {
    if (behaviour != FIREFLY_BEHAVIOURS::FOLLOW_CHARACTER)
        WanderIn(AreaOf(behaviour));
}

void SteeringBehavior::OnUpdate() {
    // The character moves, so this box is renewed every frame. In the other mode the margins stay
    // as HeadForSpot or WanderIn left them.
    if (steering.currentBehavior == Behavior::FOLLOW_CHARACTER)
        steering.margins = Rect::Around(parts.character->WorldPosition() + HOVER_OFFSET, HOVER_SIZE);
    steering.Steer(GetObject().WorldPosition(), Clock::Delta());
    parts.movement->Move(steering.Speed());
}

void SteeringBehavior::MoveToHatchFromTunnel() {
    steering.settings.maxSpeed = TUNNEL_SPEED;
    MoveSequentiallyTo(LAST_SPOT, "tunnelToHatch");
}

void SteeringBehavior::MoveSequentiallyTo(std::string_view area, std::string_view route) {
    moveToActiveLocation = area;
    currentSpots.clear();
    // The order of the children is the order of flight; BuildRoutes adds them as the floor plan
    // lists them.
    for (Object* spot : parts.routes->Find(route)->Children()) {
        spot->SetActive(true);
        currentSpots.emplace_back(spot);
    }
    parts.fireflyParts->SetSortingLayer(SortingLayer::ENVIRONMENT);
    steering.currentBehavior = Behavior::FULL_WANDER;
    currentSpot = 0;
    HeadForSpot();
}

void SteeringBehavior::ArrivedAtSpot() {
    ++currentSpot;
    HeadForSpot();
}

void SteeringBehavior::HeadForSpot() {
    // On a route of three spots the third arrival makes the count 3, and the firefly goes on to
    // wander in the destination. With LAST_SPOT neither branch is taken, so the margins stay round
    // the final spot. An empty route leads to the destination at once.
    if (currentSpot < currentSpots.size()) {
        // The box is left unscaled, so the firefly aims at the heart of the trigger.
        const Object& spot = *currentSpots[currentSpot];
        steering.margins = Rect::Around(spot.WorldPosition(), spot.Get<BoxCollider>()->Box().Size());
    } else if (moveToActiveLocation != LAST_SPOT) {
        WanderIn(moveToActiveLocation);
    }
}

void SteeringBehavior::WanderIn(std::string_view area) {
    // The floor plan speaks in the root's art pixels and the steering in world positions. The
    // conversion relies on the house's root being the firefly's parent.
    steering.margins = GetObject().Parent()->ToWorld().Bounds(FloorPlan::FireflyArea(area));
    steering.currentBehavior = Behavior::FULL_WANDER;
}

} // namespace veyla::scenes
