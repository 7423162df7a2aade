/*
 * Does the compass's arithmetic: where a drag or a gamepad step brings a ring, how the base
 * carries the inner ring, what is shown at a step, and whether the confirmations are right. A full
 * turn has 32 steps, and north may appear as step 0 or 32, and as 0 or 360 degrees.
 */
#include "puzzles/compass/compass_rules.h"

#include <cmath>
#include <map>

namespace veyla::puzzles::compass {
namespace {

constexpr float FULL_TURN = 360;

/// A turn within one full turn either way, brought into 0 to 360; 360 itself stays.
float Wrapped(float degrees) {
    if (degrees < 0)
        return degrees + FULL_TURN;
    if (degrees > FULL_TURN)
        return degrees - FULL_TURN;
    return degrees;
}

} // namespace

RingRest DraggedTo(float originalAngle, float pointerTurn) {
    float angle = originalAngle + pointerTurn;
    // Less than 1 degree either side of 0 stays north; wrapped, -0.5 would become 359.5 and fall
    // to step 31. A turn of -5 does wrap, to 355, and rests on step 31.
    angle = std::abs(angle) < 1 ? 0 : Wrapped(angle);
    const int step = static_cast<int>(std::floor(angle / STEP_DEGREES));
    return {step, static_cast<float>(step) * STEP_DEGREES};
}

RingStep SteppedBy(float originalAngle, int anglePart, float variation) {
    float angle = originalAngle + variation;
    angle = std::abs(angle) <= 1 ? 0 : Wrapped(angle);
    // A ring carried round to step 32 stands at north, and steps on from there.
    int step = anglePart % STEPS + (variation > 0 ? 1 : -1);
    if (step < 0)
        step = STEPS - 1;
    else if (step >= STEPS)
        step = 0;
    return {step, angle};
}

int StepOfRestingAngle(float degrees) {
    // Rounding forgives a small error: 22.49 degrees is step 2, where floor would give 1.
    return degrees <= 1 ? 0 : static_cast<int>(std::lround(degrees / STEP_DEGREES));
}

int CarriedInnerStep(int diffAnglePart, int innerStep) {
    int step = diffAnglePart + innerStep;
    // Step 32 is let through, and 33 becomes 1. A base dragged back over north from 0 to 31 gives
    // a difference of 31, so an inner ring at 5 reaches 36, which wraps to 4, one step back.
    if (step >= STEPS + 1)
        step -= STEPS;
    else if (step < 0)
        step += STEPS;
    return step;
}

int PictureIndex(int step) {
    // The pictures run against the steps: step 1 takes picture 31, and step 31 picture 1.
    return step <= 0 || step >= STEPS ? 0 : STEPS - step;
}

std::optional<int> LineAt(float baseDegrees) {
    // The negative angles are never met, since the base keeps between 0 and 360.
    static const std::map<float, int> LINES_ROTATIONS{
        {56.25f, 1}, {236.25f, 1}, {90, 2},  {270, 2}, {-90, 2}, {101.25f, 3}, {281.25f, 3}, {-78.75f, 3},
        {0, 4},      {180, 4},     {135, 5}, {315, 5}, {-45, 5}, {78.75f, 6},  {258.75f, 6}, {-101.25f, 6},
    };
    const auto found = LINES_ROTATIONS.find(baseDegrees);
    if (found == LINES_ROTATIONS.end())
        return std::nullopt;
    return found->second;
}

const std::array<Vec2, STEPS + 1> LIGHT_POSITIONS{{
    {-4, 69.5f},   {-12, 69.5f},  {-22, 66.5f}, {-32, 62.5f}, {-42, 53.5f},  {-46, 48.5f},  {-52, 36.5f},
    {-55, 25.5f},  {-57, 17.5f},  {-55, 5.5f},  {-53, -3.5f}, {-47, -14.5f}, {-40, -21.5f}, {-33, -27.5f},
    {-24, -31.5f}, {-14, -32.5f}, {-4, -35.5f}, {6, -34.5f},  {13, -32.5f},  {23, -29.5f},  {35, -21.5f},
    {41, -11.5f},  {44, -3.5f},   {46, 3.5f},   {48, 17.5f},  {47, 27.5f},   {45, 37.5f},   {42, 46.5f},
    {35, 53.5f},   {28, 60.5f},   {19, 65.5f},  {9, 68.5f},   {-4, 69.5f},
}};

std::array<Vec2, 4> LightPositions(int step) {
    std::array<Vec2, 4> positions{};
    for (int light = 0; light < 4; ++light) {
        // The lamps stand 8 places apart; at step 30 they take places 30, 6, 14 and 22.
        int index = step + light * (STEPS / 4);
        if (index >= STEPS)
            index -= STEPS;
        positions.at(light) = LIGHT_POSITIONS.at(index);
    }
    return positions;
}

int Confirmations::Add(float baseAngle, float innerStep) {
    // The remainder turns 360 into 0, so north is recorded alike whichever way the base reached
    // it.
    compassAngles.push_back(std::fmod(baseAngle, FULL_TURN));
    innerCircleAngles.push_back(innerStep);
    return static_cast<int>(compassAngles.size());
}

bool Confirmations::IsRight() const {
    if (!IsComplete())
        return false;
    bool right = true;
    for (std::size_t i = 0; i < CORRECT_ANGLES.size(); ++i) {
        // Rings rest on whole steps only, so the angles compare exactly.
        right &= compassAngles[i] == CORRECT_ANGLES.at(i);
        right &= innerCircleAngles[i] == 0;
    }
    return right;
}

void Confirmations::Clear() {
    compassAngles.clear();
    innerCircleAngles.clear();
}

bool AutoRepeat::Hold(float delta) {
    bool steps = false;
    currentTimeForLoop += delta;
    if (currentTimeForLoop > MAX_LOOP) {
        loopAllowed = true;
        // `allowed` still holds the outcome of the call before, so a step comes one call after
        // `count` reaches MAX.
        steps = allowed;
    }
    if (loopAllowed) {
        count += delta;
        if (count >= MAX) {
            count = 0;
            allowed = true;
        } else {
            allowed = false;
        }
    }
    return steps;
}

} // namespace veyla::puzzles::compass
