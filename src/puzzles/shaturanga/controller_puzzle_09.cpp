/*
 * Joins the rules in Tablero09 to the piece objects, the large preview and the sounds. A drop or a
 * turn is put to the rules first; if they accept it, the piece is moved or redrawn and CheckPieza
 * runs, whose change leads through OnChange to Seal and CheckWin. OnStart has to deal before it
 * sets up the pieces, since it reads each one's kind, cell and border at once. The selected piece
 * and the zoom flag are shared by the input methods and decide what the preview shows and whether
 * it is visible.
 */
#include "puzzles/shaturanga/controller_puzzle_09.h"

#include "engine/render/sprite_renderer.h"
#include "framework/audio/general_audio_holder.h"

namespace veyla::puzzles {
namespace {

constexpr const char* PICK_SOUND = "puzzle_shaturanga_piece_pick";
constexpr const char* ROTATION_SOUND = "puzzle_shaturanga_rotation";
constexpr SoundFamily SWOOSH_SOUNDS{"puzzle_shaturanga_swoosh_", 4};
constexpr const char* LANDING_SOUND = "puzzle_shaturanga_piece_1";

} // namespace

ControllerPuzzle09::ControllerPuzzle09(ShaturangaParts parts) : Singleton(PUZZLE_ID), parts(std::move(parts)) {}

void ControllerPuzzle09::OnStart() {
    const PreviewView& view = parts.view;
    preview = PiezaPreview(&parts.preview, view,
                           PiezaPreview::Rest{view.piezaPreview->GetObject().LocalPosition(),
                                              view.piezaShadowPreview->GetObject().LocalPosition()});
    orderInLayer = FIRST_DRAG_ORDER;
    // Read before any slide moves the holder. SlidePreviewIn puts it 20 units further along x and
    // brings it back to this place.
    previewDestinyPosition = parts.holderPreview->LocalPosition();
    previewInitialPosition = previewDestinyPosition + Vec2(PREVIEW_SLIDE, 0);
    for (const Handle<SpriteRenderer>& hidden :
         {parts.winPieza, parts.boardSymbols.upSymbol, parts.boardSymbols.downSymbol, parts.boardSymbols.leftSymbol,
          parts.boardSymbols.rightSymbol, view.rotatorClockWise, view.rotatorCounterClockWise,
          view.piezaBaseShadowPreview})
        SetSpriteAlpha(hidden, 0);
    view.glowBase->GetObject().SetActive(false);

    tablero.Deal();
    for (int k = 0; k < Tablero09::TOTAL_PIEZAS_TO_WIN; ++k) {
        PiezaPuzzle09& pieza = parts.pieza(*parts.tablero, k);
        pieza.GetObject().SetScale({1, 1});
        auto* peon = pieza.GetObject().Get<PiezaPeonData>();
        // The pawn data stays enabled only on a piece whose state holds a segment, and takes a
        // copy of the segment's ends.
        if (const std::optional<PeonInformation>& segment = pieza.State().peon; segment && peon) {
            peon->isColumn = segment->isCols;
            peon->fromI = segment->fromI;
            peon->fromJ = segment->fromJ;
            peon->toI = segment->toI;
            peon->toJ = segment->toJ;
        } else if (peon) {
            peon->SetEnabled(false);
        }
        pieza.SetPiece(parts.yellowSmallPieces.Of(pieza.type()));
        pieza.SetHighlightPiece(parts.yellowSmallHighlightPieces.Of(pieza.type()));
        SetToPosTablero(pieza, pieza.i(), pieza.j(), false);
        SetDepth(pieza);
        // Pieces are added in index order, so a piece's place in this list is its index on the
        // board. Pieza() relies on that to find the piece of a change.
        piezasList.emplace_back(&pieza);
    }
    if (GamepadShaturangaController::instance)
        GamepadShaturangaController::instance->piezas = piezasList;
    // The deal has locked five pieces and checked all; the pieces show what it decided.
    for (const Handle<PiezaPuzzle09>& pieza : piezasList)
        ShowBorder(*pieza);
    // Has to follow the loop that fills piezasList, where OnChange looks up the piece and Seal
    // searches for the army. Going straight to OnChange also means that the deal queues no event
    // for a right piece.
    for (const Tablero09::Change& change : tablero.dealt)
        OnChange(change);
    for (const Handle<SpriteRenderer>& hidden :
         {view.piezaPreview, view.piezaShadowPreview, view.piezaBasePreview, view.symbolPreview})
        SetSpriteAlpha(hidden, 0);
    Listen(&ControllerPuzzle09::OnZoomChangedEvent);
}

void ControllerPuzzle09::SetToPosTablero(PiezaPuzzle09& pieza, int i, int j, bool isMovement) {
    const Vec2 centre = Tablero09::CellCentre(i, j);
    Object& object = pieza.GetObject();
    if (!isMovement) {
        object.SetLocalPosition(centre);
        return;
    }
    // A hundredth of a second per unit, held between 0.1 and 0.35. A slide of 5 units takes 0.1
    // seconds instead of 0.05, one of 32 takes 0.32 and is long enough for the swoosh, and one of
    // 80 stops at 0.35.
    const float seconds = std::clamp(glm::distance(object.LocalPosition(), centre) * SECONDS_PER_UNIT,
                                     MIN_SLIDE_SECONDS, MAX_SLIDE_SECONDS);
    if (seconds > SWOOSH_SECONDS)
        PlaySound(SWOOSH_SOUNDS.Pick());
    MoveTo(object, centre, seconds).Eased(Ease::OUT_CIRC).OnComplete({this, &ControllerPuzzle09::OnPiezaFinishMove});
}

void ControllerPuzzle09::OnPiezaFinishMove() {
    PlaySound(LANDING_SOUND);
}

void ControllerPuzzle09::SetDepth(PiezaPuzzle09& pieza) {
    // Here j is the row, so a piece in row 3 starts from order 3000. The gap of 1000 leaves room
    // for a piece's own images between two rows.
    pieza.DoSortingOrder(pieza.j() * 1000);
}

void ControllerPuzzle09::ShowBorder(PiezaPuzzle09& pieza) {
    switch (pieza.State().border) {
    case PiezaBorder::CORRECT:
        pieza.LockPieza();
        break;
    case PiezaBorder::IN_ZONE:
        pieza.SetInZone();
        break;
    case PiezaBorder::OUT:
        pieza.SetOutOfZone();
        break;
    }
}

void ControllerPuzzle09::CheckPieza(PiezaPuzzle09& pieza, bool fromInteraction) {
    const std::optional<Tablero09::Change> change = tablero.CheckPieza(pieza.Index());
    // Shown even when the check reports no change, because a move can take a piece into its zone
    // or out of it without making it right.
    ShowBorder(pieza);
    if (!change)
        return;
    OnChange(*change);
    preview.HideRotators();
    if (fromInteraction) {
        // Drawn again because the lock may have changed since the last drawing, and a locked piece
        // has other pictures.
        preview.Draw(pieza, !isZoomedIn);
        QueueEvent(PiezaShaturangaCorrectEvent{.pieza = &pieza});
    }
}

void ControllerPuzzle09::OnChange(const Tablero09::Change& change) {
    // A pawn's check looks at the board before its army.
    const bool isPawn = Pieza(change.pieza).type() == PiezaType09::PAWN;
    if (isPawn && change.won)
        CheckWin();
    if (change.sealed)
        Seal(*change.sealed);
    // The two tests exclude each other, so a change that both wins and seals calls CheckWin once:
    // before the seal for a pawn, after it for another kind.
    if (!isPawn && change.won)
        CheckWin();
}

Handle<SpriteRenderer> ControllerPuzzle09::BoardSymbol(SymbolType09 symbol) const {
    switch (symbol) {
    case SymbolType09::UP:
        return parts.boardSymbols.upSymbol;
    case SymbolType09::DOWN:
        return parts.boardSymbols.downSymbol;
    case SymbolType09::LEFT:
        return parts.boardSymbols.leftSymbol;
    case SymbolType09::RIGHT:
        return parts.boardSymbols.rightSymbol;
    }
    return {};
}

void ControllerPuzzle09::Seal(SymbolType09 symbol) {
    // The rules have already decided which pieces are super locked; this brings the objects of the
    // sealed army into line with them.
    for (const Handle<PiezaPuzzle09>& pieza : piezasList)
        if (pieza->IsSuperLocked() && pieza->GetSymbol() == symbol)
            pieza->SuperLockPieza();
    FadeTo(BoardSymbol(symbol), 1, SPEED);
    // The piece loses its selected look, but selectedPieza keeps pointing at it, so a later zoom
    // out still has a piece to preview.
    if (selectedPieza)
        selectedPieza->UnSelectPieza();
    if (GamepadShaturangaController::instance)
        GamepadShaturangaController::instance->OnQuadrantComplete();
    PlaySound(WIN_SOUND);
}

void ControllerPuzzle09::CheckWin() {
    // More than one change can report a win, as when the deal's changes are played in turn. Only
    // the first shows the picture and starts the delay.
    if (std::exchange(hasWon, true))
        return;
    SetSpriteAlpha(parts.winPieza, 1);
    SetDelayedPuzzleWin(WIN_DELAY);
}

void ControllerPuzzle09::OnPiezaPressed(Object& object, bool comingFromZoom) {
    const Handle<PiezaPuzzle09> pieza = object.Get<PiezaPuzzle09>();
    // OnZoomChanged passes the piece that is already selected. Without the flag the return below
    // would end the call before the preview is redrawn.
    if (selectedPieza && !comingFromZoom) {
        if (selectedPieza == pieza)
            return;
        selectedPieza->UnSelectPieza();
    }
    selectedPieza = pieza;
    PlaySound(PICK_SOUND);
    QueueEvent(PiezaShaturangaSelectedEvent{.pieza = pieza});
    preview.Draw(*pieza, !isZoomedIn);
    // No slide is started under the zoom, where the panel is hidden. Zooming out calls this method
    // again, and the slide runs then.
    if (isZoomedIn) {
        Hide();
        return;
    }
    if (pieza->IsLocked())
        preview.HideRotators();
    else
        preview.ShowRotators();
    SlidePreviewIn();
}

void ControllerPuzzle09::SlidePreviewIn() {
    const PreviewView& view = parts.view;
    for (const Handle<SpriteRenderer>& sprite : {view.piezaPreview, view.piezaShadowPreview, view.piezaBasePreview})
        SetSpriteAlpha(sprite, 0);
    // After a quick second selection the former tweens may still be running and would pull the
    // same alphas and position against the new ones. The names are what lets them be found and
    // stopped.
    for (const char* id : {TWEEN_PIEZA_PREVIEW_ID, TWEEN_PIEZA_SHADOW_PREVIEW_ID, TWEEN_BASE_PIEZA_PREVIEW_ID,
                           TWEEN_BASE_SHADOW_PIEZA_PREVIEW_ID, TWEEN_HOLDER_PREVIEW_ID})
        Tweens::Kill(id);
    FadeTo(view.piezaPreview, 1, SHOW_SPEED).Named(TWEEN_PIEZA_PREVIEW_ID);
    FadeTo(view.piezaShadowPreview, 1, SHOW_SPEED).Named(TWEEN_PIEZA_SHADOW_PREVIEW_ID);
    FadeTo(view.piezaBasePreview, 1, SHOW_SPEED).Named(TWEEN_BASE_PIEZA_PREVIEW_ID);
    FadeTo(view.piezaBaseShadowPreview, 1, SHOW_SPEED).Named(TWEEN_BASE_SHADOW_PIEZA_PREVIEW_ID);
    parts.holderPreview->SetLocalPosition(previewInitialPosition);
    MoveXTo(parts.holderPreview, previewDestinyPosition.x, SHOW_SPEED)
        .Eased(Ease::OUT_CUBIC)
        .Named(TWEEN_HOLDER_PREVIEW_ID);
}

void ControllerPuzzle09::OnPiezaStartDragging(PiezaPuzzle09& pieza) {
    if (pieza.IsLocked())
        return;
    pieza.DoSortingOrder(orderInLayer);
    // The counter only grows, so the piece dragged last lies over those dragged before it: the
    // first starts at 9000, the second at 9005. SetDepth returns a piece to its row's order on
    // release.
    orderInLayer += IMAGES_PER_PIECE;
}

void ControllerPuzzle09::OnPiezaReleased(Object& object) {
    PiezaPuzzle09& pieza = *object.Get<PiezaPuzzle09>();
    const auto [column, row] = Tablero09::DropCell(object.LocalPosition());
    if (tablero.Drop(pieza.Index(), column, row)) {
        SetToPosTablero(pieza, column, row, true);
        SetDepth(pieza);
        CheckPieza(pieza, true);
    } else {
        // A refused drop slides the piece back to the cell that it still holds, and no check is
        // needed.
        SetToPosTablero(pieza, pieza.i(), pieza.j(), true);
        SetDepth(pieza);
    }
}

void ControllerPuzzle09::OnRotation(DIRECTION direction) {
    if (!selectedPieza)
        return;
    // Plays before the rules are asked, so a refused turn is heard too, though nothing is redrawn.
    PlaySound(ROTATION_SOUND);
    PiezaPuzzle09& pieza = *selectedPieza;
    if (!tablero.Rotate(pieza.Index(), direction))
        return;
    pieza.UpdateImage();
    pieza.UpdateHighLightImage();
    // Shows the turn itself. If the turn makes the piece right, CheckPieza draws the preview a
    // second time with its new state.
    preview.Draw(pieza, !isZoomedIn);
    CheckPieza(pieza, true);
    QueueEvent(PiezaShaturangaRotatedEvent{.pieza = &pieza});
}

void ControllerPuzzle09::OnZoomChanged(bool zoomedIn) {
    // Stored even without a selection, because the next press reads it to choose between hiding
    // the panel and sliding it in.
    isZoomedIn = zoomedIn;
    if (!selectedPieza)
        return;
    if (zoomedIn) {
        Hide();
    } else {
        // The flag is already false here; otherwise OnPiezaPressed would hide the panel instead of
        // preparing its slide.
        OnPiezaPressed(selectedPieza->GetObject(), true);
        Show();
    }
}

void ControllerPuzzle09::Show() {
    parts.holderPreview->SetActive(true);
    parts.holderRotators->SetActive(true);
}

void ControllerPuzzle09::Hide() {
    parts.holderPreview->SetActive(false);
    parts.holderRotators->SetActive(false);
}

} // namespace veyla::puzzles
