#pragma once

#include "engine/input/gamepad.h"
#include "engine/render/sprite.h"
#include "puzzles/common/puzzle_controller.h"
#include "puzzles/compass/compass_dial.h"

namespace veyla {
class SpriteRenderer;
}

namespace veyla::puzzles {

struct CompassArt {
    Sprite mapaMundiBlueSprite;
    Handle<SpriteRenderer> mapaMundiImage;
    Sprite linesBlueSprite;
    Handle<SpriteRenderer> linesImage;
};

struct CompassPuzzleParts {
    /// The base, whose angle each confirmation records.
    Handle<RotatorController> compassRotatorController;
    Handle<CompassLightController> compassLightController;
    Handle<CompassController> compassController;
    Handle<CompassLinesController> compassLinesController;
    CompassArt art;
    Handle<SpriteRenderer> actionButtonImage;
    /// Spins at the win; inactive until then.
    Handle<Object> arrowCompleted;
};

/// The compass map: four bearings confirmed in a row with the button in the middle of the compass solve it.
class PuzzleCompassController : public Singleton<PuzzleCompassController, PuzzleController> {
public:
    static constexpr int PUZZLE_ID = 13;
    static constexpr float FADE_SPEED = 0.5f;
    static constexpr float CHECK_SECONDS = 1;
    static constexpr float UNBLOCK_SECONDS = 1;
    static constexpr float REPORT_SECONDS = 2;
    static constexpr float ARROW_TURN_SECONDS = 2;
    static constexpr const char* BLUE_POSTER_VARIABLE = "$bluePoster";

    explicit PuzzleCompassController(CompassPuzzleParts parts) : Singleton(PUZZLE_ID), parts(std::move(parts)) {}

    void OnClickActionButton();
    void UnBlockPuzzle();
    void fadeInEndPuzzleCompleted();
    void CheckCurrentMap();
    void GetBlueGraphics();
    /// While set, the action button and the rings' touch areas are ignored.
    bool isBlocked = false;

    int LightCounter() const { return lightCounter; }
    const compass::Confirmations& Confirmations() const { return confirmations; }
    const CompassPuzzleParts& Parts() const { return parts; }

private:
    void SetUp() override;
    void DoWin() override;
    Routine DoResolvePuzzle();

    CompassPuzzleParts parts;
    compass::Confirmations confirmations;
    int lightCounter = 0;
    int maxLights = compass::Confirmations::MAX_LIGHTS;
    Handle<SpriteRenderer> arrowCompletedImage;
};

/// The button in the middle of the compass, which confirms a bearing.
class CompassActionButton : public Component {
public:
    explicit CompassActionButton(Sprite pressedSprite) : pressedSprite(std::move(pressedSprite)) {}

    void OnClick();
    void OnRelease();

private:
    void OnCreate() override;

    Sprite pressedSprite;
    Sprite originalSprite;
    Handle<SpriteRenderer> sp;
};

/// Moves the compass over the map by the pointer, within 100 pixels of the screen's edges.
class CompassDragger : public Component {
public:
    static constexpr float EDGE = 100;

    explicit CompassDragger(Handle<Object> compass) : compass(std::move(compass)) {}

    Vec2 XLimits() const { return xLimits; }
    Vec2 YLimits() const { return yLimits; }

private:
    void OnCreate() override;
    void OnPressed();
    void OnDragged();
    void OnReleased();

    Handle<Object> compass;
    Vec2 originalMousePosition{0, 0};
    Vec2 differenceMousePosition{0, 0};
    Vec2 originalPosition{0, 0};
    Vec2 xLimits{0, 0};
    Vec2 yLimits{0, 0};
};

/// The legend on a sheet of paper that slides in from the lower left when it is pressed, and out again.
class CompassLeyenda : public Component {
public:
    static constexpr float SPEED = 0.5f;
    static constexpr Vec2 SHOW_POSITION{-97, -40};
    /// Kept off the screen by this much beyond its corner.
    static constexpr float HIDE_MARGIN = 20;

    void DoUserClick();
    bool IsShown() const { return isShown; }
    bool IsMoving() const { return isBlocked; }

private:
    void OnCreate() override;
    void MoveTo(Vec2 position);
    void OnMovementComplete() { isBlocked = false; }

    bool isShown = false;
    Vec2 hidePosition{0, 0};
    Vec2 showPosition = SHOW_POSITION;
    bool isBlocked = false;
};

struct CompassGamepadParts {
    Handle<Object> compass;
    Handle<RotatorController> baseRotatorController;
    Handle<RotatorController> innerCircleRotatorController;
    Handle<CompassActionButton> compassActionButton;
    Handle<CompassLeyenda> compassLeyenda;
};

/// Plays the compass with a pad: bumpers turn the base, triggers the inner ring, the left stick moves it, the bottom
/// button confirms and the left one opens the legend.
class CompassGamepadController : public Component {
public:
    static constexpr float SPEED = 1000;
    static constexpr float TRAMO_ROTACION = compass::STEP_DEGREES;
    static constexpr float THRESHOLD = 0.8f;

    explicit CompassGamepadController(CompassGamepadParts parts) : parts(std::move(parts)) {}

private:
    void OnCreate() override;
    void OnUpdate() override;
    /// The held one of two controls, past the threshold, repeats its step.
    void Repeat(compass::AutoRepeat& repeat, ControlType first, ControlType second, RotatorController& ring) const;

    CompassGamepadParts parts;
    compass::AutoRepeat trigger;
    compass::AutoRepeat bumper;
};

} // namespace veyla::puzzles
