#pragma once

#include "engine/core/component.h"
#include "framework/scaling/overrides.h"

namespace veyla {

/// Gives its object the pixel scale: at creation during a play session, and otherwise when it starts.
class ImageScalator : public Component {
    void OnCreate() override;
    void OnStart() override;

    bool isScaled = false;
};

/// When it starts, gives its object the pixel scale less `scalesUnder` and the override's `scalesDown`, and at least 1.
class ImageScalatorUnder : public Component {
public:
    static constexpr int SCALES_UNDER = 2;

    /// The default overrides give back all that is taken off, for art that is drawn for the pixel scale.
    explicit ImageScalatorUnder(std::vector<OverrideScalesUnder> overrides = {{0, -SCALES_UNDER}},
                                int scalesUnder = SCALES_UNDER);

    int ScalesUnder() const { return scalesUnder; }

private:
    void OnStart() override;

    std::vector<OverrideScalesUnder> overrides;
    int scalesUnder;
};

using CutScenesScalator = ImageScalatorUnder;

/// A scale at which a board fits on the screen, less a margin.
struct BoardFit {
    /// In art pixels.
    Vec2 size;
    float scalesUnder = 0;
    std::vector<OverrideScalesUnderFloat> overrides;

    float Scale() const;
    /// The same board with the override that makes its scale on this screen the largest whole one that fits.
    BoardFit WithWholeScale() const;
};

/// When it starts, gives its object the scale of a board.
class BoardScaler : public Component {
public:
    explicit BoardScaler(BoardFit fit) : fit(std::move(fit)) {}

    /// The scale that it set; -1 until it has started.
    float scaleDest = -1;

private:
    void OnStart() override;

    BoardFit fit;
};

/// Fills the screen as far as the size allows, whether that is a whole scale or not.
class ScaleCustomPuzzle : public BoardScaler {
public:
    explicit ScaleCustomPuzzle(float minWidth = 490, float minHeight = 280)
        : BoardScaler({.size = {minWidth, minHeight}}) {}
};

class ScalePuzzleFurnace : public BoardScaler {
public:
    static BoardFit Board() { return {.size = {340, 208}, .scalesUnder = 2}; }

    explicit ScalePuzzleFurnace(BoardFit fit = Board().WithWholeScale()) : BoardScaler(std::move(fit)) {}
};

class ScalePuzzleShaturanga : public BoardScaler {
public:
    static BoardFit Board() { return {.size = {490, 280}, .scalesUnder = 2}; }

    explicit ScalePuzzleShaturanga(BoardFit fit = Board().WithWholeScale()) : BoardScaler(std::move(fit)) {}
};

} // namespace veyla
