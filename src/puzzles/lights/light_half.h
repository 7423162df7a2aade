#pragma once

#include <cmath>

namespace veyla::puzzles {

/// Heights, in art pixels, of the three parts of a half.
struct HalfHeights {
    float front = 0;
    float back = 0;
    float handle = 0;
};

/// Where a half's front part is to be let go, and where its parts then snap to.
struct HalfTarget {
    float winY;
    float frontFinal;
    float backFinal;
};

inline constexpr HalfTarget LEFT_TARGET{.winY = 15.5f, .frontFinal = 16.5f, .backFinal = -39};
inline constexpr HalfTarget RIGHT_TARGET{.winY = -11.83f, .frontFinal = -12.5f, .backFinal = 31};

/// One half of the picture. Its back part moves against its front part and further, its handle with it and less far.
class LightHalf {
public:
    static constexpr float WIN_THRESHOLD = 1;
    /// The front part's reach above and below the middle.
    static constexpr float TRAVEL = 22;

    /// It starts at the lower end of its travel.
    explicit LightHalf(const HalfTarget& target) : target(target) { PlaceFront(-TRAVEL); }

    const HalfHeights& Heights() const { return heights; }
    bool IsLocked() const { return locked; }
    float DistanceToTarget() const { return target.winY - heights.front; }
    /// Near enough to lock if let go now.
    bool IsNearTarget() const { return std::abs(DistanceToTarget()) < WIN_THRESHOLD; }

    /// Keeps within the travel, and does nothing once locked.
    void Move(float dy);
    /// Goes beyond the travel, if need be, until the next Move.
    void Drift(float dy) { PlaceFront(heights.front + dy); }
    /// Locks it if it is near enough to its target. True only when that has just happened.
    bool TryLock();

private:
    static constexpr float BACK_MULTIPLIER = 2.45283f;
    static constexpr float HANDLE_MULTIPLIER = 0.490566f;

    void PlaceFront(float y) { heights = {y, -y * BACK_MULTIPLIER, y * HANDLE_MULTIPLIER}; }

    HalfTarget target;
    HalfHeights heights;
    bool locked = false;
};

// The parts start at the lower end of the travel, and the snap heights must lie within it.
static_assert(LightHalf::TRAVEL >= LEFT_TARGET.frontFinal && LightHalf::TRAVEL >= -RIGHT_TARGET.frontFinal);

/// The opening, in which both halves shoot up by themselves and brake. It goes by fixed steps.
class LightsDemonstration {
public:
    /// What a step has brought about.
    struct Changes {
        bool began = false;
        bool leftStopped = false;
        bool rightStopped = false;
    };

    /// The halves' speed is in screen pixels, of which an art pixel has `pixelScale`.
    Changes Step(LightHalf& left, LightHalf& right, float seconds, float pixelScale);
    bool IsOver() const { return rightRun.stopped; }

private:
    static constexpr float WAIT_SECONDS = 0.5f;
    static constexpr float TRANSITION_SPEED = 6;
    static constexpr float SPEED = 2;
    static constexpr float MARGIN_ARRIVAL = 30;
    static constexpr float DECREASE_SPEED = 0.88f;
    static constexpr float ENDING_SECONDS = 0.5f;

    struct Run {
        float transitionSpeed = TRANSITION_SPEED;
        bool ending = false;
        bool stopped = false;
    };

    /// True when the half stops.
    bool Advance(Run& run, LightHalf& half, float seconds, float pixelScale);

    float waited = 0;
    bool began = false;
    /// Both halves add to it.
    float endTimer = 0;
    Run leftRun;
    Run rightRun;
};

} // namespace veyla::puzzles
