#pragma once

#include "engine/core/component.h"
#include "framework/utilities/whole_stepper.h"

namespace veyla {

enum class Behavior { SIMPLE_WANDER, FULL_WANDER, FOLLOW_CHARACTER, FOLLOW_SPOTS };

struct SteeringSettings {
    float maxSpeed = 240;
    float maxSteerForce = 1200;
    /// Degrees a frame.
    float wanderMaxChange = 50;
    float wanderCircleOffset = 80;
    float wanderCircleRadius = 70;
};

/// The flight of an insect: it wanders, and turns back whenever it has left its margins.
class Steering {
public:
    explicit Steering(const SteeringSettings& settings = {}) : settings(settings) {}

    /// Changes the speed for one frame. `position` is in the same space as the margins.
    void Steer(Vec2 position, float seconds);
    Vec2 Speed() const { return speed; }

    SteeringSettings settings;
    Behavior currentBehavior = Behavior::FULL_WANDER;
    Rect margins;

private:
    void SimpleWander();
    void FullWander(float seconds);
    void SteerTowards(Vec2 desiredVelocity, float seconds);
    /// Full speed back on each axis that is outside the margins, and 0 on the others.
    Vec2 WayBack(Vec2 position) const;
    float DrawTurn() const;

    Vec2 speed{0, 0};
    float angle = 0;
    float wanderAngle = 0;
};

/// Moves its object by whole units, in the world or on a canvas.
class SteeringMovement : public Component {
public:
    /// One frame's way at that speed.
    void Move(Vec2 newSpeed);
    /// Turns the object to face the way that it moves.
    void UpdateRotation();
    void SetAngle(float degrees) { angle = degrees; }

    bool smoothAngleChange = false;

private:
    static constexpr float MAX_DELTA_TIME = 0.05f;

    Vec2 speed{0, 0};
    float angle = 0;
    WholeStepper across;
    WholeStepper upwards;
};

} // namespace veyla
