/*
 * Moves the character along x towards a target and keeps her cycle, facing and speed in step.
 * MoveTo stores the target and picks a signed speed from the gait table; each update then adds a
 * step, paces a run and holds her at the target if she has passed it. She stays in the moving
 * state there until Stop is called. The target outlives Stop, so that a movement event can send
 * her on to it again. The drop and the keyboard steering are small components of their own.
 */
#include "scenes/character/character_movement.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "framework/scaling/perfect_pixel.h"

namespace veyla::scenes {

namespace {

using Cycle = InterludeCharacterAnimation;

// In art pixels; PaceRun multiplies it by the pixel scale to compare it with world distances.
constexpr float K_RUN_DISTANCE_THRESHOLD = 60;

struct Gait {
    MovementType type;
    float speed;
    Cycle cycle;
};

// The first row doubles as the fallback of GaitOf, so WALK has to stay at the top.
constexpr Gait GAITS[] = {
    {MovementType::WALK, 60, Cycle::WALK},
    {MovementType::WALK_STEALTH, 22, Cycle::WALK_STEALTH},
    {MovementType::WALK_HARD, 60, Cycle::WALK_HARD},
    {MovementType::RUN, 130, Cycle::RUN},
    {MovementType::WALK_FAST, 90, Cycle::WALK_FAST},
    {MovementType::WALK_WITH_BOOK, 60, Cycle::WALK_WITH_BOOK},
    {MovementType::CRAWL, 40, Cycle::CRAWL},
    {MovementType::SLOW_WALK_1, 20, Cycle::SLOW_WALK_1},
    {MovementType::SLOW_WALK_2, 0.01f, Cycle::SLOW_WALK_2},
    {MovementType::WALK_FREEZE, 0.01f, Cycle::WALK_FREEZE},
    {MovementType::RUN_FINAL, 120, Cycle::RUN_FINAL},
    {MovementType::WALK_MIRRORS, 15, Cycle::WALK_MIRRORS},
    {MovementType::WALK_WITH_REMOTE, 25, Cycle::WALK_WITH_REMOTE},
    {MovementType::WALK_LOOK_AROUND, 15, Cycle::WALK_LOOK_AROUND},
};

/// A type without a row walks.
const Gait& GaitOf(MovementType type) {
    const Gait* found = std::ranges::find(GAITS, type, &Gait::type);
    return found == std::end(GAITS) ? GAITS[0] : *found;
}

} // namespace

CharacterMovement::CharacterMovement(Handle<CharacterAnimation> charAnimation) : charAnimation(charAnimation) {
    SetOrder(1);
}

void CharacterMovement::OnCreate() {
    GetObject().SetScale({initialOrientation, 1});
}

void CharacterMovement::OnStart() {
    if (initialPosition)
        ForcedInitialPosition(*initialPosition);
    Listen(&CharacterMovement::OnMovementEvent);
}

// Clearing wasRunning matters: left set, the next update would call PaceRun, which would replace
// the new type with WALK or RUN.
void CharacterMovement::SetMovementType(MovementType type) {
    movementType = type;
    wasRunning = false;
}

void CharacterMovement::MoveTo(Vec2 position) {
    currentEndPosition = position;
    movingInDirection = true;
    const float way = position.x - GetObject().WorldPosition().x;
    // The target is already stored and the moving state is on, but speed, facing and cycle stay as
    // they were. Standing 8 units away with speed 0, she remains where she is.
    if (std::abs(way) < MIN_MOVE_DISTANCE)
        return;
    currentDirection = way > 0 ? 1 : -1;
    GetObject().SetScale({currentDirection, 1});
    // The sign carries the direction: a target 200 units to the left gives -1, and WALK then gives
    // a speed of -60.
    Move(GaitOf(movementType).speed * currentDirection);
}

void CharacterMovement::Move(float speed) {
    currentSpeed = speed;
    if (speed != 0) {
        QueueEvent(CharacterStartedMovingEvent{});
        charAnimation->PlayCycle(GaitOf(movementType).cycle);
    } else {
        charAnimation->PlayCycle(Cycle::IDLE);
        QueueEvent(CharacterStoppedMovingEvent{});
    }
}

void CharacterMovement::Stop() {
    currentSpeed = 0;
    movingInDirection = false;
    // Rounding is done in local units, which are art pixels, so she does not rest between two of
    // them.
    GetObject().SetLocalPosition(Round(GetObject().LocalPosition()));
    QueueEvent(CharacterStoppedMovingEvent{});
}

void CharacterMovement::OnUpdate() {
    if (!movingInDirection)
        return;
    Object& her = GetObject();
    // The time step is capped, so one long frame cannot carry her far in a single jump.
    her.SetLocalPosition(her.LocalPosition() + Vec2{std::min(Clock::Delta(), MAX_WALK_STEP_SECONDS) * currentSpeed, 0});
    // PaceRun itself changes the type to WALK near the target. The flag keeps it being called
    // after that, so a new, farther target makes her run again.
    if (movementType == MovementType::RUN || wasRunning)
        PaceRun();
    if (currentSpeed != 0)
        her.SetScale({currentDirection, 1});

    const Vec2 place = her.WorldPosition();
    // The product is positive only once she is past the target in her direction of travel. With
    // the target at 100, 103 at speed 60 gives 180, and so does 97 at speed -60; both are put back
    // to 100. Her height is kept.
    if ((place.x - currentEndPosition.x) * currentSpeed > 0)
        her.SetWorldPosition({currentEndPosition.x, place.y});
}

void CharacterMovement::PaceRun() {
    const float distance = std::abs(currentEndPosition.x - GetObject().WorldPosition().x);
    // At a pixel scale of 4 the limit is 240 world units: from 300 away she runs at 130, from 200
    // she walks at 60.
    wasRunning = distance < K_RUN_DISTANCE_THRESHOLD * static_cast<float>(PerfectPixel::Scale());
    movementType = wasRunning ? MovementType::WALK : MovementType::RUN;
    const Gait& gait = GaitOf(movementType);
    currentSpeed = gait.speed * currentDirection;
    charAnimation->PlayCycle(gait.cycle);
}

void CharacterMovement::OnMovementEvent(const InterludeMovementEvent& event) {
    switch (event.eventID) {
    case MovementEventID::RESUME_MOVEMENT_TO_TARGET:
        ResumeMovingInLastEndPosition();
        break;
    case MovementEventID::STOP_SPEED:
        // The speed is tiny but not zero, so it keeps its sign and the update still holds her
        // facing. Her cycle and movement type are untouched.
        currentSpeed = GaitOf(MovementType::SLOW_WALK_2).speed * currentDirection;
        break;
    case MovementEventID::SPEED_TO_30:
        // The speed becomes 20, from the SLOW_WALK_1 row, while the cycle that is playing goes on.
        currentSpeed = GaitOf(MovementType::SLOW_WALK_1).speed * currentDirection;
        break;
    }
}

// The end height is an absolute world y, so the drop takes half a second from whatever height she
// starts at.
void CharacterFalling::DoFalling() {
    constexpr float BOTTOM = -300;
    constexpr float DELAY = 0.1f;
    constexpr float SECONDS = 0.5f;
    MoveYTo(GetObject(), BOTTOM, SECONDS, Space::WORLD).Delayed(DELAY).Eased(Ease::LINEAR);
}

void CharacterInput::OnUpdate() {
    // Left is tested first and wins while both keys are held.
    if (Input::KeyHeld(Key::LEFT))
        charMovement->Move(-K_MAX_SPEED);
    else
        charMovement->Move(Input::KeyHeld(Key::RIGHT) ? K_MAX_SPEED : 0);
}

} // namespace veyla::scenes
