#pragma once

#include "engine/render/sprite.h"
#include "puzzles/circles/circles_rules.h"
#include "puzzles/common/puzzle_controller.h"

#include <array>
#include <optional>

namespace veyla {
class LookForCollider2D;
class SpriteRenderer;
} // namespace veyla

namespace veyla::puzzles {

/// One solved marker: dim while its circle is wrong, lit while it is right.
class HintController : public Component {
public:
    /// The fade, in seconds.
    static constexpr float SPEED = 1;

    HintController(Handle<SpriteRenderer> hintPRE, Handle<SpriteRenderer> hintPOST)
        : hintPRE(hintPRE), hintPOST(hintPOST) {}

    void Activate();
    void Deactivate();

    Handle<SpriteRenderer> hintPRE;
    Handle<SpriteRenderer> hintPOST;

private:
    static constexpr float START_FADE_SECONDS = 0.01f;

    void OnStart() override;
};

/// Ties a circle to its solved marker, which chimes once as it lights.
class CircleHintLink : public Component {
public:
    explicit CircleHintLink(Handle<HintController> hintController) : hintController(hintController) {}

    void Activate();
    void Dectivate();
    bool IsActive() const { return isActive; }

    Handle<HintController> hintController;

private:
    bool isActive = false;
};

/// A circle of four parts, which a press or the gamepad's Action1 turns by a quarter.
class CircleIntreaction : public Component {
public:
    /// A turn, in seconds.
    static constexpr float SPEED = 0.5f;

    CircleIntreaction(int id, CircleInteractionType type, std::array<Handle<Object>, TOTAL_CIRCLE_PARTS> piezas)
        : piezas(piezas), id(id), type(type) {}

    void OnClick();

    std::array<Handle<Object>, TOTAL_CIRCLE_PARTS> piezas;
    std::array<Handle<SpriteRenderer>, TOTAL_CIRCLE_PARTS> piezasRenderer;
    int id;
    CircleInteractionType type;
    int numParts = 0;
    int degreesToMove = 0;
    int chunksToMove = 0;

private:
    void OnCreate() override;
    void OnRotationComplete() { StopRotation(chunksToMove); }
    void StopRotation(int chunksAdvanced);
    void RotationEnded();
};

/// What a level shows, set in the scene.
struct LevelParts {
    /// By circle id.
    std::vector<Handle<CircleIntreaction>> circles;
    std::vector<Handle<HintController>> hintControllers;
    std::vector<Handle<SpriteRenderer>> hintsGrey;
    Sprite hintGreyAlternate;
    Sprite pieza4Alternate;
    Sprite centerAlternate;
    /// The symbols that the circles start with, by circle id.
    std::vector<CircleSymbols> start;
};

/// The folder of the symbols' pictures; a picture is named after its symbol.
inline constexpr std::string_view SYMBOLS_FOLDER = "puzzles/circles/symbols/";

/// One level of circles: it fades in, takes turns, checks its win table after each, and fades out.
class LevelP10 : public Component {
public:
    static constexpr float FADE_SECONDS = 1;
    static constexpr float SHOW_DELAY = 1;

    LevelP10(CirclesLevel tables, LevelParts parts);

    Object& FindCircle(int circleId) const { return circles.at(circleId)->GetObject(); }
    virtual Object& FindPieceForCircle(int circleId, int pieceId) const;
    virtual void OnCircleUpdated(int circleID);
    virtual void Show();
    virtual void Hide();
    virtual void OnCirclePressed(int circleID);
    void CheckForWin();
    void DoRemove();
    static std::string_view GetActualPieza4Name() { return PIEZA4_ALTERNATE; }

    /// The circle's own symbols move on by that many places.
    void ShiftCircle(int circleID, int chunks);
    const CirclesBoard& Board() const { return board; }
    int TotalCircles() const { return totalCircles; }
    const Handle<CircleIntreaction>& Circle(int circleId) const { return circles.at(circleId); }

protected:
    void OnStart() override { Show(); }

private:
    Routine NotifyShowEnded(float delay);
    /// Puts the board's symbols on the parts' sprites.
    void ShowBoard();

    std::vector<Handle<CircleIntreaction>> circles;
    std::vector<Handle<HintController>> hintControllers;
    std::vector<Handle<SpriteRenderer>> hintsGrey;
    Sprite hintGreyAlternate;
    Sprite pieza4Alternate;
    Sprite centerAlternate;
    CirclesBoard board;
    int totalCircleParts = TOTAL_CIRCLE_PARTS;
    int totalCircles = 0;
    Handle<CircleIntreaction> currentCirclePressed;
    int currentCirclePressedID = -1;
};

class Level1ControllerP10 : public Singleton<Level1ControllerP10, LevelP10> {
public:
    explicit Level1ControllerP10(LevelParts parts) : Singleton(CirclesLevelTables(1), std::move(parts)) {}
};

class Level2ControllerP10 : public Singleton<Level2ControllerP10, LevelP10> {
public:
    explicit Level2ControllerP10(LevelParts parts) : Singleton(CirclesLevelTables(2), std::move(parts)) {}
};

class Level3ControllerP10 : public Singleton<Level3ControllerP10, LevelP10> {
public:
    explicit Level3ControllerP10(LevelParts parts) : Singleton(CirclesLevelTables(3), std::move(parts)) {}
};

struct CirclesParts {
    /// By level - 1, inactive at the start.
    std::array<Handle<Object>, CIRCLES_LEVELS> levelHolders;
    /// The focus marker.
    Handle<Object> circleHint;
    Handle<SpriteRenderer> background;
    Sprite backgroundAlternateImage;
};

/// The rotating circles: three levels in turn, each solved when every part shows what its win table asks for.
class ControllerPuzzle10 : public Singleton<ControllerPuzzle10, PuzzleController> {
public:
    static constexpr const char* ALTERNATE_VARIABLE = "$alternatePuzzleCircles";
    static constexpr const char* SELECT_SOUND = "rotate_select";
    static constexpr const char* ROTATION_SOUND = "rotate_rotation";
    static constexpr const char* SOLVE_SOUND = "rotate_solve";

    explicit ControllerPuzzle10(const CirclesParts& parts);

    void OnCirclePressed(int circleID);
    void OnCircleUpdated(int circleID);
    void OnLevelWin();
    void OnMovementNotForWin();
    void OnShowEnded();
    void ShowCircleHint(int circleID);
    void HideCircleHint();

    int CurrentLevel() const { return currentLevel; }
    int MaxLevels() const { return maxLevels; }
    LevelP10* LevelController() const { return levelController.Get(); }
    CircleIntreaction* CurrentFocusedPiece() const { return currentFocusedPiece.Get(); }
    bool IsBlocked() const { return isBlocked; }
    bool IsReadyToPlay() const { return readyToPlay; }
    bool IsAlternatePuzzle() const { return isAlternatePuzzle; }
    const Object& CircleHint() const { return *circleHint; }

private:
    static constexpr float LEVEL_WIN_SECONDS = 2;
    static constexpr float REPORT_SECONDS = 2;

    void SetUp() override;
    void OnStart() override;
    void HandleGamepad() override;
    void DoWin() override;

    void CheckForAlternatePuzzle();
    void GetCurrentLevelController();
    void DoLevelWin();
    void MoveFocus(bool leftStick);

    int currentLevel = 0;
    Handle<LevelP10> levelController;
    /// One more than the number of levels; reaching it wins.
    int maxLevels = CIRCLES_LEVELS + 1;
    Handle<CircleIntreaction> currentFocusedPiece;
    Handle<LookForCollider2D> lookForCollider2D;
    bool readyToPlay = false;
    std::array<Handle<Object>, CIRCLES_LEVELS> levelHolders;
    Handle<Object> circleHint;
    bool isBlocked = false;
    /// From a press until the check after its turn; the end of a level's show waits for it.
    bool isTurning = false;
    Handle<SpriteRenderer> background;
    Sprite backgroundAlternateImage;
    bool isAlternatePuzzle = false;
};

} // namespace veyla::puzzles
