#pragma once

#include "engine/core/component.h"
#include "framework/scaling/overrides.h"

#include <vector>

namespace veyla::puzzles {

/// The background behind the photo's board: a press on it pans the zoomed board, unless a slice is held.
class FotoBackgroundDragger : public Component {
public:
    /// Real seconds between the press and the pan, so that a press that takes a slice is seen first.
    static constexpr float PRESS_DELAY = 0.05f;

    void OnPointerDown();
    void OnPointerUp();

private:
    void OnCreate() override;
    void OnStart() override;
    void PressBoard();
};

/// Scales its object, when it is created, to fit a 142 by 200 art pixel picture on the screen, less `scalesUnder`
/// and the override for the screen's height.
class FotoScalator : public Component {
public:
    static constexpr float SCALES_UNDER = 2;
    static constexpr Vec2 PICTURE_SIZE{142, 200};

    explicit FotoScalator(std::vector<OverrideScalesUnderFloat> overrides = {}) : overrides(std::move(overrides)) {}

    /// The largest scale at which the whole picture fits on this screen.
    static float Fits();
    /// The scale for this screen, once the override has been added to `scalesUnder` at creation.
    float Scale() const;

    /// What is taken off the fitting scale: 2, and the chosen override's share once it is created.
    float scalesUnder = SCALES_UNDER;
    std::vector<OverrideScalesUnderFloat> overrides;

private:
    void OnCreate() override;
};

/// Marks the seam that a slice leaves round itself.
class FotoSliceShadow : public Component {};

} // namespace veyla::puzzles
