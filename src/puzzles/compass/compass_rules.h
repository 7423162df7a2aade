#pragma once

#include "engine/core/math.h"

#include <array>
#include <optional>
#include <vector>

namespace veyla::puzzles {

/// The compass's arithmetic: its rings rest on 32 steps, its base's direction picks a map line, and four confirmed
/// bearings solve the map.
namespace compass {

inline constexpr int STEPS = 32;
inline constexpr float STEP_DEGREES = 11.25f;

/// A ring's rest after a drag: the angle turned to, snapped down to a whole step.
struct RingRest {
    int step;
    float degrees;
};

/// A drag that has turned the pointer by `pointerTurn` degrees from a ring resting at `originalAngle`.
RingRest DraggedTo(float originalAngle, float pointerTurn);

/// A gamepad step of `variation` degrees from a ring resting at `originalAngle` on step `anglePart`.
struct RingStep {
    int step;
    float degrees;
};
RingStep SteppedBy(float originalAngle, int anglePart, float variation);

/// The step that an angle read back from a ring's holder stands for.
int StepOfRestingAngle(float degrees);

/// The inner ring's step once the base has carried it `diffAnglePart` steps from `innerStep`: 0 to 32.
int CarriedInnerStep(int diffAnglePart, int innerStep);

/// The index in a table of 32 pictures that shows a step: they run the other way round.
int PictureIndex(int step);

/// The map line, 1 to 6, that a base angle highlights.
std::optional<int> LineAt(float baseDegrees);

/// Where the four lights stand round the dial for a base step, and the table they take it from.
extern const std::array<Vec2, STEPS + 1> LIGHT_POSITIONS;
std::array<Vec2, 4> LightPositions(int step);

/// The set of four confirmations that solves the map.
inline constexpr std::array<float, 4> CORRECT_ANGLES{78.75f, 270, 180, 281.25f};

/// The confirmations of one set.
class Confirmations {
public:
    static constexpr int MAX_LIGHTS = 4;

    /// Records one; says which light it lights, 1 to 4. The fourth completes the set.
    int Add(float baseAngle, float innerStep);
    bool IsComplete() const { return static_cast<int>(compassAngles.size()) == MAX_LIGHTS; }
    /// Every one of the four compared, none skipped.
    bool IsRight() const;
    void Clear();

    const std::vector<float>& Angles() const { return compassAngles; }
    const std::vector<float>& InnerSteps() const { return innerCircleAngles; }

private:
    std::vector<float> compassAngles;
    std::vector<float> innerCircleAngles;
};

/// Held, a trigger or bumper repeats its step once every `max` seconds after it has been held for `maxLoop`.
struct AutoRepeat {
    static constexpr float MAX = 0.1f;
    static constexpr float MAX_LOOP = 0.2f;

    float count = 0;
    bool allowed = false;
    float currentTimeForLoop = 0;
    bool loopAllowed = false;

    /// A frame with the control held past the threshold: whether it steps now.
    bool Hold(float delta);
    void Reset() { *this = {}; }
};

} // namespace compass
} // namespace veyla::puzzles
