#pragma once

#include "framework/events/event_manager.h"
#include "puzzles/common/puzzle_controller.h"
#include "puzzles/shaturanga/pieza_preview.h"
#include "puzzles/shaturanga/tablero.h"
#include "puzzles/zoom/zoom_board.h"

#include <functional>

namespace veyla::puzzles {

/// A piece has been selected.
struct PiezaShaturangaSelectedEvent : GameStandardEvent {
    Handle<PiezaPuzzle09> pieza;
};

/// The selected piece has turned.
struct PiezaShaturangaRotatedEvent : GameStandardEvent {
    Handle<PiezaPuzzle09> pieza;
};

/// A piece has become right by the player's move or turn.
struct PiezaShaturangaCorrectEvent : GameStandardEvent {
    Handle<PiezaPuzzle09> pieza;
};

/// The four emblems drawn on the board, unseen until their armies are sealed.
struct BoardSymbols {
    Handle<SpriteRenderer> upSymbol;
    Handle<SpriteRenderer> downSymbol;
    Handle<SpriteRenderer> leftSymbol;
    Handle<SpriteRenderer> rightSymbol;
};

struct ShaturangaParts {
    /// Makes one piece under the board; the controller gives it its kind and place.
    std::function<PiezaPuzzle09&(Object& tablero, int index)> pieza;
    Handle<Object> tablero;
    Pieces yellowSmallPieces;
    Pieces yellowSmallHighlightPieces;
    PreviewArt preview;
    BoardSymbols boardSymbols;
    PreviewView view;
    Handle<Object> holderPreview;
    Handle<Object> holderRotators;
    /// Over the board, unseen until it is solved.
    Handle<SpriteRenderer> winPieza;
};

/// The Shaturanga board: the deal, the drops and turns, the sealing of armies and the win, and the large preview of
/// the selected piece beside the board.
class ControllerPuzzle09 : public Singleton<ControllerPuzzle09, PuzzleController> {
public:
    static constexpr int PUZZLE_ID = 9;
    /// The fade of a sealed army's emblem.
    static constexpr float SPEED = 1.5f;
    static constexpr float SHOW_SPEED = PiezaPreview::SHOW_SPEED;
    static constexpr float WIN_DELAY = 3;
    static constexpr int IMAGES_PER_PIECE = 5;
    /// Where the panel starts its slide, from its rest.
    static constexpr float PREVIEW_SLIDE = 20;

    explicit ControllerPuzzle09(ShaturangaParts parts);

    void OnPiezaPressed(Object& pieza, bool comingFromZoom);
    void OnPiezaStartDragging(PiezaPuzzle09& pieza);
    void OnPiezaReleased(Object& pieza);
    void OnRotation(DIRECTION direction);
    /// The board's zoom has changed.
    void OnZoomChanged(bool zoomedIn);

    const Tablero09& Board() const { return tablero; }
    /// Sets a piece's right flag, and nothing else.
    void MarkCorrect(int index) { tablero.SetCorrect(index); }
    const std::vector<Handle<PiezaPuzzle09>>& piezas() const { return piezasList; }
    Handle<PiezaPuzzle09> SelectedPieza() const { return selectedPieza; }
    bool IsZoomedIn() const { return isZoomedIn; }
    const ShaturangaParts& Parts() const { return parts; }

    Vec2 GetPrevieworiginalPosition() const { return preview.GetPrevieworiginalPosition(); }
    Vec2 GetPreviewSidePosition() const { return preview.GetPreviewSidePosition(); }
    Vec2 GetShadowPreviewOriginalPosition() const { return preview.GetShadowPreviewOriginalPosition(); }
    Vec2 GetShadowPreviewSidePosition() const { return preview.GetShadowPreviewSidePosition(); }

private:
    static constexpr float MIN_SLIDE_SECONDS = 0.1f;
    static constexpr float MAX_SLIDE_SECONDS = 0.35f;
    static constexpr float SWOOSH_SECONDS = 0.3f;
    static constexpr float SECONDS_PER_UNIT = 0.01f;
    static constexpr int FIRST_DRAG_ORDER = 9000;

    void OnStart() override;
    void DoWin() override { Report(); }
    void OnZoomChangedEvent(const ZoomChangedEvent& event) { OnZoomChanged(event.isZoomedIn); }

    PiezaPuzzle09& Pieza(int index) const { return *piezasList.at(index); }
    void SetToPosTablero(PiezaPuzzle09& pieza, int i, int j, bool isMovement);
    void SetDepth(PiezaPuzzle09& pieza);
    /// Shows what a check has decided, and plays what follows from a piece becoming right.
    void CheckPieza(PiezaPuzzle09& pieza, bool fromInteraction);
    void ShowBorder(PiezaPuzzle09& pieza);
    void OnChange(const Tablero09::Change& change);
    void Seal(SymbolType09 symbol);
    Handle<SpriteRenderer> BoardSymbol(SymbolType09 symbol) const;
    void CheckWin();
    void OnPiezaFinishMove();

    void Show();
    void Hide();
    void SlidePreviewIn();

    ShaturangaParts parts;
    Tablero09 tablero;
    std::vector<Handle<PiezaPuzzle09>> piezasList;
    PiezaPreview preview;
    Handle<PiezaPuzzle09> selectedPieza;
    Vec2 previewInitialPosition{0, 0};
    Vec2 previewDestinyPosition{0, 0};
    int orderInLayer = 1000;
    bool isZoomedIn = false;
    bool hasWon = false;
};

} // namespace veyla::puzzles
