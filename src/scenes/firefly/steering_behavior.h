#pragma once

#include "engine/physics/collider.h"
#include "framework/effects/steering.h"
#include "scenes/firefly/firefly_parts.h"

namespace veyla::scenes {

/// A stage of a route. When the firefly enters the trigger on its object, it is sent on and the spot is gone.
class FireflySpot : public Component {
public:
    explicit FireflySpot(bool hasFadeOut) : hasFadeOut(hasFadeOut) {}

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& entrant);

    bool hasFadeOut;
};

/// Flies the firefly, a child of the house's root. It hovers over the character until it is given a room to wander in
/// or a route to follow, and never goes back to her within a scene.
class SteeringBehavior : public Component, public FireflyRoutes {
public:
    struct Parts {
        Handle<SteeringMovement> movement;
        Handle<FireflyParts> fireflyParts;
        Handle<Object> character;
        /// Has a child for each route of the floor plan, whose children are the spots, all inactive.
        Handle<Object> routes;
    };

    explicit SteeringBehavior(Parts parts);

    void SetupInitialBehaviour(FIREFLY_BEHAVIOURS behaviour);
    void SetInitialPosition(Vec2 localPosition) { GetObject().SetLocalPosition(localPosition); }

    void MoveToOffice() override { MoveSequentiallyTo("office", "office"); }
    void MoveToBathroom() override { MoveSequentiallyTo("bathroom", "bathroom"); }
    void MoveToAttic() override { MoveSequentiallyTo("attic", "tunnelToAttic"); }
    void MoveToAtticFromOffice() override { MoveSequentiallyTo("attic", "officeToAttic"); }
    void MoveToWallFromAttic() override { MoveSequentiallyTo(LAST_SPOT, "atticToWall"); }
    void MoveToGreenhouseFromAttic() override { MoveSequentiallyTo(LAST_SPOT, "atticToGreenhouse"); }
    /// It slows to her pace for the rest of the scene.
    void MoveToHatchFromTunnel() override;
    void MoveToGarbage() override { MoveSequentiallyTo("garbage", "garbage"); }

    void ArrivedAtSpot();

private:
    /// In place of an area: it stays where the route ends.
    static constexpr std::string_view LAST_SPOT{};

    void OnUpdate() override;

    /// Both are names of the floor plan.
    void MoveSequentiallyTo(std::string_view area, std::string_view route);
    void HeadForSpot();
    void WanderIn(std::string_view area);

    Parts parts;
    Steering steering;
    std::vector<Handle<Object>> currentSpots;
    std::size_t currentSpot = 0;
    std::string moveToActiveLocation;
};

} // namespace veyla::scenes
