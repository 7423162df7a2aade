#pragma once

#include "engine/render/sprite.h"
#include "puzzles/common/puzzle_controller.h"
#include "puzzles/maze/mirror_maze.h"

#include <array>
#include <vector>

namespace veyla {
class CanvasGroup;
class Image;
class SpriteRenderer;
class Text;
} // namespace veyla

namespace veyla::puzzles {

/// A picture for each distance to the mirror ahead, from 0 to 3.
struct FrontVeylaImages {
    /// Distances of 4 or more take the picture for 0.
    Sprite GetSprite(int num) const;

    Sprite steps0;
    Sprite steps1;
    Sprite steps2;
    Sprite steps3;
};

/// The reflection turning away.
struct VeylaGirado {
    Sprite left;
    Sprite right;
};

/// The turning reflections by distance, the first for the nearest mirror.
struct VeylaImagesGirado {
    /// 1 to 4; any other value takes the first.
    const VeylaGirado& GetCurrentVeylaGirado(int currentSteps) const;
    Sprite GetLeft(int currentSteps) const { return GetCurrentVeylaGirado(currentSteps).left; }
    Sprite GetRight(int currentSteps) const { return GetCurrentVeylaGirado(currentSteps).right; }

    VeylaGirado veylaGirado_1; // NOLINT(readability-identifier-naming)
    VeylaGirado veylaGirado_2; // NOLINT(readability-identifier-naming)
    VeylaGirado veylaGirado_3; // NOLINT(readability-identifier-naming)
    VeylaGirado veylaGirado_4; // NOLINT(readability-identifier-naming)
};

/// Veyla seen from behind. When she turns she glides aside, comes back from the other side while the view is covered,
/// and settles in the middle.
class MirrorVeylaImage : public Component {
public:
    MirrorVeylaImage(Sprite leftVeyla, Sprite rightVeyla, Sprite centerVeyla)
        : leftVeyla(leftVeyla), rightVeyla(rightVeyla), centerVeyla(centerVeyla) {}

    void LookLeft();
    void LookRight();
    void LookFront();

    float OriginalX() const { return originalX; }

private:
    void OnEnable() override;
    void Look(Sprite sprite, int direction, float position);

    Sprite leftVeyla;
    Sprite rightVeyla;
    Sprite centerVeyla;
    Handle<Image> image;
    float SPEED = 0; // NOLINT(readability-identifier-naming)
    /// 1 after looking left, -1 after looking right.
    int currentDirection = 0;
    float originalX = 0;
    float leftPosition = 0;
    float rightPosition = 0;
    int margin = 10;
};

/// A brass plate that shows its pressed picture while the pointer holds it.
class MazePlateButton : public Component {
public:
    void OnPress();
    void OnReleased();
    virtual void OnClick() = 0;

protected:
    MazePlateButton(Sprite pressedSprite, Sprite releasedSprite)
        : pressedSprite(pressedSprite), releasedSprite(releasedSprite) {}

private:
    void OnEnable() override;

    Sprite pressedSprite;
    Sprite releasedSprite;
    Handle<Image> image;
};

/// Turns the player: 1 to the right, any other value to the left.
class OrientationButton : public MazePlateButton {
public:
    OrientationButton(int orientation, Sprite pressedSprite, Sprite releasedSprite)
        : MazePlateButton(pressedSprite, releasedSprite), orientation(orientation) {}

    void OnClick() override;

private:
    int orientation;
};

/// Takes a step the way the player faces.
class AdvanceButton : public MazePlateButton {
public:
    AdvanceButton(Sprite pressedSprite, Sprite releasedSprite) : MazePlateButton(pressedSprite, releasedSprite) {}

    void OnClick() override;
};

/// The stick or the pad's arrows turn left and right, and Action1 steps.
class GamepadMirrorsController : public Component {
public:
    void CheckGamepad();

private:
    void OnUpdate() override { CheckGamepad(); }
};

/// A marker that shows one of its pictures, and appears or vanishes at once.
class RedMarker : public Component {
public:
    explicit RedMarker(std::vector<Sprite> sprites) : sprites(std::move(sprites)) {}

    void UpdateImage(int id);
    /// 0 hides it, 1 shows it.
    void FadeImage(int fadeValue);

private:
    void OnCreate() override;

    std::vector<Sprite> sprites;
    Handle<SpriteRenderer> sp;
};

/// All of the scene that the maze shows itself with.
struct MazeParts {
    Handle<Text> orientationText;
    /// The column and row.
    Handle<Text> situationText;
    /// Shown when a step is refused, and when the exit is in sight.
    Handle<Text> warningText;
    Handle<Image> veylaReflexImage;
    Handle<Image> backgroundImage;
    Handle<Image> mirrorGlassImage;
    Handle<MirrorVeylaImage> backVeylaImage;
    /// The corridor when neither the entrance nor the exit is in line.
    Sprite backgroundInfinityImage;
    FrontVeylaImages frontVeylaImages;
    /// The corridor ending in the entrance.
    FrontVeylaImages backgroundImages;
    /// The corridor ending in the exit.
    FrontVeylaImages salidasImages;
    FrontVeylaImages mirrorGlassImages;
    std::array<Sprite, 4> hintImages;
    VeylaImagesGirado veylaImagesGirado;
    /// Covers each redraw.
    Handle<CanvasGroup> fader;
    Handle<Object> reflectionsHolder;
    Handle<Image> hint;
    /// Points the way she faces.
    Handle<Object> brujulaRectTransform;
    Handle<Object> advanceButton;
};

/// The Fitting Rooms: a maze of mirrors seen over Veyla's shoulder. One of four mazes is walked from the entrance to
/// the one way out, turning and stepping; the reflection ahead shows how far the next mirror is.
class ControllerPuzzle12 : public Singleton<ControllerPuzzle12, PuzzleController> {
public:
    static constexpr int PUZZLE_ID = 12;
    static constexpr float SPEED = 0.35f;
    static constexpr float WIN_DELAY = 2;
    /// Over the warning when the exit is in sight or reached.
    static constexpr const char* WIN_TERM = "Maze/[WIN]";
    static constexpr const char* WARNING_TERM = "Maze/[WARNING]";

    static constexpr int ESPEJO = MirrorMaze::ESPEJO;
    static constexpr int MARCO = MirrorMaze::MARCO;
    static constexpr int ENTRADA = MirrorMaze::ENTRADA;
    static constexpr int SALIDA = MirrorMaze::SALIDA;
    static constexpr int PROXIMITY1 = MirrorMaze::PROXIMITY1;
    static constexpr int PROXIMITY2 = MirrorMaze::PROXIMITY2;
    static constexpr int PROXIMITY3 = MirrorMaze::PROXIMITY3;
    static constexpr int PROXIMITY4 = MirrorMaze::PROXIMITY4;

    explicit ControllerPuzzle12(MazeParts parts) : Singleton(PUZZLE_ID), parts(std::move(parts)) {}

    void Initialize();
    void ChooseLaberinth(int laberinthNumber) { maze.ChooseLaberinth(laberinthNumber); }
    /// Shows the view the way she faces.
    void UpdateImages();
    Result GetResultFrom(int currOrient) const { return maze.GetResultFrom(currOrient); }
    Result GetVerticalResult(int currOrient) const { return maze.GetVerticalResult(currOrient); }
    Result GetHorizontalResult(int currOrient) const { return maze.GetHorizontalResult(currOrient); }
    std::string GetSituationText() const { return maze.GetSituationText(); }
    /// In the player's language.
    std::string GetOrientationText() const;
    /// 1 turns right, any other value left. Ignored while a turn is shown.
    void ChangeOrientation(int direction);
    void TryAdvance();
    static bool AllowCross(int tileData) { return MirrorMaze::AllowCross(tileData); }
    void DoWin() override;
    void SetDelayedPuzzleWin() { PuzzleController::SetDelayedPuzzleWin(WIN_DELAY); }

    const MirrorMaze& Maze() const { return maze; }
    int RandomLaberinthType() const { return randomLaberinthType; }
    bool IsMoving() const { return isMoving; }
    int CurrentSteps() const { return currentSteps; }
    bool HasWon() const { return hasWon; }

private:
    void SetUp() override { Initialize(); }
    /// Covers the view, redraws it and uncovers it; then the rest.
    void Redraw(Callback<> then = {});

    MazeParts parts;
    MirrorMaze maze;
    int randomLaberinthType = 0;
    bool isMoving = false;
    int currentSteps = -1;
    bool hasWon = false;
};

} // namespace veyla::puzzles
