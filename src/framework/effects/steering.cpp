/*
 * Works out a speed from random turns and the margins, and separately carries an object along at a
 * speed it is given. The two halves share no state, so a caller has to pass the speed from one to
 * the other.
 */
#include "framework/effects/steering.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace veyla {

namespace {

constexpr float SIMPLE_TURN_SHARE = 0.3f;
constexpr float SMOOTH_TURN_SHARE = 0.1f;

Vec2 Heading(float degrees) {
    return Rotated({1, 0}, degrees);
}

} // namespace

void Steering::Steer(Vec2 position, float seconds) {
    const Vec2 back = WayBack(position);
    switch (currentBehavior) {
    case Behavior::SIMPLE_WANDER:
        SimpleWander();
        // Runs after the wander, which replaces the whole speed; only an axis outside the margins
        // is overridden.
        speed = {back.x != 0 ? back.x : speed.x, back.y != 0 ? back.y : speed.y};
        break;
    case Behavior::FULL_WANDER:
    case Behavior::FOLLOW_CHARACTER:
        FullWander(seconds);
        if (back != Vec2{0, 0})
            SteerTowards(back, seconds);
        break;
    case Behavior::FOLLOW_SPOTS:
        break;
    }
}

void Steering::SimpleWander() {
    angle += SIMPLE_TURN_SHARE * DrawTurn();
    speed = Heading(angle) * settings.maxSpeed;
}

void Steering::FullWander(float seconds) {
    wanderAngle += DrawTurn();
    const Vec2 circleCentre = Normalized(speed) * settings.wanderCircleOffset;
    const Vec2 target = circleCentre + Heading(angle + wanderAngle) * settings.wanderCircleRadius;
    SteerTowards(Normalized(target) * settings.maxSpeed, seconds);
}

void Steering::SteerTowards(Vec2 desiredVelocity, float seconds) {
    // From rest towards (240, 0) with the default settings, x gains 1200 * seconds, so 12 in a
    // step of 0.01 s.
    speed += (desiredVelocity - speed) / settings.maxSpeed * settings.maxSteerForce * seconds;
}

Vec2 Steering::WayBack(Vec2 position) const {
    // With a right margin of 100 and x at 130, the clamp gives 100, the sign of -30 is -1, and x
    // gets -maxSpeed.
    return glm::sign(glm::clamp(position, margins.min, margins.max) - position) * settings.maxSpeed;
}

float Steering::DrawTurn() const {
    // Drawn in its own statement because C++ leaves the order of two calls within one subtraction
    // open.
    const float left = Random::Value();
    return (left - Random::Value()) * settings.wanderMaxChange;
}

void SteeringMovement::Move(Vec2 newSpeed) {
    speed = newSpeed;
    // A long frame counts as 0.05 s at most, so at a speed of 240 the way is no longer than 12
    // units.
    const Vec2 way = speed * std::min(Clock::Delta(), MAX_DELTA_TIME);
    const Vec2 from = GetObject().AnchoredPosition();
    GetObject().SetAnchoredPosition({across.Step(from.x, way.x), upwards.Step(from.y, way.y)});
}

void SteeringMovement::UpdateRotation() {
    const float heading = glm::degrees(std::atan2(speed.y, speed.x));
    angle = smoothAngleChange ? angle + DeltaDegrees(angle, heading) * SMOOTH_TURN_SHARE : heading;
    GetObject().SetRotation(angle);
}

} // namespace veyla
