/*
 * Scatters the pieces over the screen at the start, away from the middle, the controls and each
 * other. OnStart works out the distances first, because both later passes use them. DoPlacePieces
 * then gives each piece its place, and CheckProximityWithSafePiece moves those that landed too
 * near the blocked item. World positions have their origin at the middle of the screen, with y
 * pointing up.
 */
#include "puzzles/plates/position_pieces.h"

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "framework/scaling/perfect_pixel.h"
#include "puzzles/plates/plate_rules.h"

#include <algorithm>

namespace veyla::puzzles {
namespace {

/// The hints panel's corner and the exit's, in art pixels from the top corners, and the zoom button's from the
/// bottom right, each with room for half a piece.
constexpr float HALF_PIECE = 12;
constexpr Vec2 HINTS_CORNER{62 + HALF_PIECE, 60 + HALF_PIECE};
constexpr Vec2 EXIT_CORNER{44 + HALF_PIECE, 24 + HALF_PIECE};
constexpr Vec2 ZOOM_CORNER{28 + HALF_PIECE, 28 + HALF_PIECE};

SelfPlacedPiece* SelfPlaced(const Handle<Object>& piece) {
    return piece ? piece->Get<SelfPlacedPiece>() : nullptr;
}

} // namespace

std::vector<Rect> ControlsKeptClear(int sceneScale, const Rect& instructionArea, Vec2 gamepadHintPosition,
                                    Vec2 gamepadHintSize) {
    const float scale = static_cast<float>(StandardPixelScale());
    const Vec2 topLeft = Screen::Size() * Vec2(-0.5f, 0.5f);
    const Vec2 topRight = Screen::Size() * 0.5f;
    const Vec2 bottomRight = Screen::Size() * Vec2(0.5f, -0.5f);
    // Each rectangle runs from its lower left to its upper right corner. At 1920 by 1080 and a
    // scale of 4 the hints corner is 296 by 288, from (-960, 252) to (-664, 540).
    std::vector<Rect> keptClear{
        Rect{topLeft - Vec2(0, HINTS_CORNER.y * scale), topLeft + Vec2(HINTS_CORNER.x * scale, 0)},
        Rect{topRight - EXIT_CORNER * scale, topRight},
        Rect{instructionArea.min * static_cast<float>(sceneScale),
             instructionArea.max * static_cast<float>(sceneScale)},
        Rect{bottomRight - Vec2(ZOOM_CORNER.x * scale, 0), bottomRight + Vec2(0, ZOOM_CORNER.y * scale)},
    };
    // The pad is looked for once, when the list is built, and one connected later does not change
    // it.
    if (Input::PadCount() > 0)
        keptClear.push_back(Rect::Around(gamepadHintPosition * scale, gamepadHintSize * scale));
    return keptClear;
}

void PositionPieces::OnStart() {
    securityDistanceBetweenPieces = static_cast<float>(PerfectPixel::Scale() * SECURITY_DISTANCE);
    // This leaves a tenth of the screen free at each side: a width of 1920 gives 960 - 192 = 768
    // either way from the middle.
    areaWidthPieces = Screen::Width() / 2 - Screen::Width() / 10;
    areaHeightPieces = Screen::Height() / 2 - Screen::Height() / 10;
    DoPlacePieces();
    CheckProximityWithSafePiece();
}

// A loose piece keeps its distance from those put before it and out of the areas kept clear, unless ten draws find
// no such place.
void PositionPieces::DoPlacePieces() {
    const Vec2 area(static_cast<float>(areaWidthPieces), static_cast<float>(areaHeightPieces));
    const Vec2 freeArea(static_cast<float>(settings.minWidth), static_cast<float>(settings.minHeight));
    std::vector<Vec2> placed;
    const auto isCrowded = [&](Vec2 point) {
        // The first piece has no others to avoid, so only the areas kept clear can turn its place
        // down.
        return std::ranges::any_of(
                   placed, [&](Vec2 other) { return glm::distance(point, other) < securityDistanceBetweenPieces; }) ||
               std::ranges::any_of(settings.keptClear, [&](const Rect& area) { return area.Contains(point); });
    };
    for (const Handle<Object>& piece : settings.platePieces) {
        if (!piece)
            continue;
        SelfPlacedPiece* selfPlaced = SelfPlaced(piece);
        // This must come before any move, while the piece still lies where the scene put it.
        if (selfPlaced)
            selfPlaced->StoreSolutionPosition();
        if (selfPlaced && selfPlaced->IsBlocked()) {
            // A blocked piece may start anywhere in the area, even in the middle. It is not added
            // to the placed ones, so the others keep no distance from it.
            piece->SetWorldPosition({static_cast<float>(Random::Range(-areaWidthPieces, areaWidthPieces)),
                                     static_cast<float>(Random::Range(-areaHeightPieces, areaHeightPieces))});
            selfPlaced->MoveToSolutionBlockedPiece();
            continue;
        }
        Vec2 point = DrawScatterPoint(area, freeArea);
        for (int redraw = 0; redraw < MAX_REDRAWS && isCrowded(point); ++redraw)
            point = DrawScatterPoint(area, freeArea);
        // The last draw is taken even if it is crowded, so a full screen cannot hold up the start.
        placed.push_back(point);
        piece->SetWorldPosition(point);
    }
}

void PositionPieces::CheckProximityWithSafePiece() {
    for (const Handle<Object>& piece : settings.platePieces) {
        SelfPlacedPiece* selfPlaced = SelfPlaced(piece);
        // Pieces without a SelfPlacedPiece, such as those BuildPlate makes, are passed over and do
        // not enter piecePositionList.
        if (!selfPlaced || selfPlaced->IsBlocked())
            continue;
        if (settings.itemBlocked && settings.gameHolder) {
            // Dividing by the holder's scale measures in the board's own units: 120 world units at
            // a scale of 4 count as 30.
            const float distance = glm::distance(piece->WorldPosition(), settings.itemBlocked->WorldPosition()) /
                                   settings.gameHolder->Scale().x;
            if (distance < piezaInicialSafeDistance)
                piece->SetWorldPosition(
                    {static_cast<float>(Random::Range(-areaWidthPieces, 0)), piece->WorldPosition().y});
        }
        // Stored after the possible move, so the list holds the final place.
        piecePositionList.push_back(piece->WorldPosition());
    }
}

} // namespace veyla::puzzles
