#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "puzzles/common/basic_drag_interaction.h"
#include "puzzles/shaturanga/tablero.h"

namespace veyla {
class SpriteAlphaOscillator;
class SpriteRenderer;
} // namespace veyla

namespace veyla::puzzles {

/// The eight looks of one kind of piece: a view for each way it can face, plain and locked.
struct Piece {
    Sprite front;
    Sprite back;
    Sprite left;
    Sprite right;
    Sprite front_blocked;
    Sprite back_blocked;
    Sprite left_blocked;
    Sprite right_blocked;
};

/// One set of looks for each kind.
struct Pieces {
    Piece pawnsImages;
    Piece shipsImages;
    Piece horsesImages;
    Piece kingsImages;
    Piece elephantsImages;

    const Piece& Of(PiezaType09 type) const;
};

/// A shape of cells on a small grid, kept as a configuration of its own. The board does not read it.
struct PieceData {
    static constexpr int DEFAULT_GRID_SIZE = 3;

    struct CellRow {
        std::vector<bool> row = std::vector<bool>(DEFAULT_GRID_SIZE);
    };

    int gridSize = DEFAULT_GRID_SIZE;
    std::vector<CellRow> cells = std::vector<CellRow>(DEFAULT_GRID_SIZE);

    /// [i][j] is `row` j of `cells` i; what the rows leave out is false.
    std::vector<std::vector<bool>> GetCells() const;
    int GetCountActiveCells() const;
};

/// The segment on which a pawn is right. Other kinds have it disabled.
class PiezaPeonData : public Component {
public:
    bool isColumn = false;
    int fromI = 0;
    int fromJ = 0;
    int toI = 0;
    int toJ = 0;
};

/// The renderers and border looks of a piece, as its builder made them.
struct PiezaParts {
    Sprite bordeCorrecto;
    Sprite bordeIncorrecto;
    Sprite bordeOut;
    Handle<SpriteRenderer> spBorder;
    Handle<SpriteRenderer> spBackground;
    Handle<SpriteRenderer> spBorderSelected;
    Handle<SpriteRenderer> spSombraPieza;
    Handle<SpriteRenderer> spHighlightPieza;
};

/// One piece of the board: it draws itself for its kind and rotation, and takes presses, drags and releases from the
/// pointer on its collider or from the gamepad. The board controller decides where it goes and whether it is right.
class PiezaPuzzle09 : public Component {
public:
    /// In screen pixels, after which a press becomes a drag.
    static constexpr float MIN_DISTANCE = 15;

    PiezaPuzzle09(int index, const PiezaParts& parts) : index(index), parts(parts) {}

    int Index() const { return index; }
    /// The board's record of it.
    const PiezaState& State() const;
    PiezaType09 type() const { return State().type; }
    int i() const { return State().i; }
    int j() const { return State().j; }
    int currentRotation() const { return State().currentRotation; }
    int GetCorrectI() const { return State().correctI; }
    int GetCorrectJ() const { return State().correctJ; }
    int GetCorrectRotation() const { return State().correctRotation; }
    SymbolType09 GetSymbol() const { return State().symbol; }
    bool IsLocked() const { return State().isPiezaEnPosicionCorrecta; }
    bool isPiezaCorrect() const { return IsLocked(); }
    bool IsSuperLocked() const { return State().isPiezaSuperLocked; }
    bool IsPressed() const { return isMousePressed; }
    bool IsDragging() const { return allowDrag; }
    /// The border look that its state has chosen; it is kept, though never shown.
    Sprite Border() const;

    void SetPiece(const Piece& set);
    void SetHighlightPiece(const Piece& set);
    void SetImage(Sprite sprite);
    void UpdateImage();
    void UpdateHighLightImage() { SetHighlightImage(highlightPiece); }
    void SetHighlightImage(const Piece& set);

    /// These show what the board has decided.
    void LockPieza();
    void SuperLockPieza() { LockPieza(); }
    void SetInZone();
    void SetOutOfZone();
    /// Marks it right without locking it. Nothing calls it.
    void SetCorrect();
    void UnSelectPieza();
    /// The five drawing orders from `base`: shadow, border, selection frame, image, highlight.
    void DoSortingOrder(int base);
    /// Available to the scene; nothing calls them.
    void OnRollOver();
    void OnRollOut() {}

    void GrabFromGamepad() { OnPress(true); }
    void MoveFromGamepad() { DoDragging(true); }
    void ReleaseFromGamepad() { OnRelease(); }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void OnPress(bool fromGamepad);
    void DoDragging(bool fromGamepad);
    void OnRelease();
    void ShowSelected();
    /// What the pointer or the pad is at: screen pixels, or the piece's world position.
    Vec2 PressPoint(bool fromGamepad) const;
    void TakePressValues(bool fromGamepad);

    int index;
    PiezaParts parts;
    Piece piece;
    Piece highlightPiece;
    Handle<SpriteAlphaOscillator> borderSelectedoscillator;
    Vec2 offset{0, 0};
    Vec2 originalMousePosition{0, 0};
    bool allowDrag = false;
    bool isMousePressed = false;
};

/// One of the two buttons that turn the selected piece.
class RotateButtonPuzzle09 : public Component {
public:
    RotateButtonPuzzle09(DIRECTION direction, Sprite downImage) : direction(direction), downImage(downImage) {}

private:
    void OnCreate() override;
    void OnStart() override;

    DIRECTION direction;
    Sprite downImage;
    Sprite upImage;
    Handle<SpriteRenderer> sp;
};

/// Tells the zoom board when the player presses and releases the surface under the pieces.
class Puzzle09Dragger : public BasicDragInteraction {};

/// The gamepad: the right stick moves a focus from piece to piece, Action1 grabs the focused piece, the left stick
/// carries it and the bumpers turn it.
class GamepadShaturangaController : public Singleton<GamepadShaturangaController> {
public:
    /// The pieces in index order, from the board controller once it has dealt them.
    std::vector<Handle<PiezaPuzzle09>> piezas;
    Handle<PiezaPuzzle09> CurrentPieza() const { return currentPieza; }
    bool IsGrabbing() const { return grabbedUsingGamepad; }

    /// An army has been sealed: the focus lets go.
    void OnQuadrantComplete();

private:
    void OnStart() override;
    void OnUpdate() override;
    void MoveFocus();

    Handle<PiezaPuzzle09> currentPieza;
    Handle<Object> piezaToDrag;
    bool grabbedUsingGamepad = false;
};

} // namespace veyla::puzzles
