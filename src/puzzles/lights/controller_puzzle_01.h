#pragma once

#include "engine/input/gamepad.h"
#include "puzzles/common/puzzle_controller.h"
#include "puzzles/lights/light_half.h"

#include <array>

namespace veyla {
class Flipbook;
class PanRecognizer;
class SpriteRenderer;
struct Pan;
} // namespace veyla

namespace veyla::puzzles {

class AlphaBlink;
class HalfFluorescent;

struct HalfParts {
    Handle<SpriteRenderer> front;
    Handle<SpriteRenderer> back;
    /// Rides with the back part, but is never drawn past the glass, where the wall would hide it.
    Handle<SpriteRenderer> pin;
    Handle<SpriteRenderer> glass;
    Handle<SpriteRenderer> handle;
    Handle<HalfFluorescent> tube;
};

struct LightsParts {
    HalfParts left;
    HalfParts right;
    /// What lights up at the win.
    Handle<AlphaBlink> alphaBlink;
    Handle<Flipbook> hintMovieClip;
    Handle<PanRecognizer> panRecognizer;
};

/// The light fitting: the player slides each half of a picture into its outline, by that side of the screen or by that
/// stick. A half shows only while it is held.
class ControllerPuzzle01 : public Singleton<ControllerPuzzle01, PuzzleController> {
public:
    /// The share of a slide that the front part follows.
    static constexpr float SPEED = 0.25f;

    explicit ControllerPuzzle01(const LightsParts& parts);

    bool IsDemonstrating() const { return !demonstration.IsOver(); }
    const LightHalf& Half(Stick side) const { return sides.at(static_cast<std::size_t>(side)).half; }

private:
    static constexpr int PUZZLE_ID = 1;
    static constexpr float STICK_MOVEMENT_SPEED = 8;
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr float DEMONSTRATION_ALPHA = 0.5f;
    static constexpr float HINT_MAX_SECONDS = 300000;
    static constexpr float REPORT_SECONDS = 2;

    struct Side {
        void ShowHeights() const;
        void FadeTo(float alpha) const;

        LightHalf half;
        HalfParts parts;
        ControlType axis;
    };

    void SetUp() override;
    void OnFixedUpdate() override;
    void Play() override;
    void DoWin() override;
    void OnDebugBypass() override;

    Side& Left() { return sides.front(); }
    Side& Right() { return sides.back(); }
    Side& SideAt(Vec2 screenPoint);
    void OnPan(const Pan& pan);
    /// By a slide of that many art pixels.
    void RotateLight(Side& side, float dy);
    void ShowHeldHalves();
    void CheckWin();
    void CountTowardsHint();

    LightsParts parts;
    std::array<Side, 2> sides;
    LightsDemonstration demonstration;
    double currentHint = 0;
    bool hasWon = false;
};

} // namespace veyla::puzzles
