#pragma once

#include "engine/core/component.h"

#include <vector>

namespace veyla::puzzles {

/// A piece that takes its place from where the scene put it, and that may be fixed there from the start: the photo's
/// slices are such pieces. The saucers' are not.
class SelfPlacedPiece {
public:
    virtual ~SelfPlacedPiece() = default;

    /// Remembers the present position as the piece's place.
    virtual void StoreSolutionPosition() = 0;
    virtual bool IsBlocked() const = 0;
    /// Sends a fixed piece to its place, from wherever it has just been put.
    virtual void MoveToSolutionBlockedPiece() = 0;
};

struct PositionPiecesSettings {
    std::vector<Handle<Object>> platePieces;
    /// Half the size, in world units, of the middle that no loose piece covers.
    int minWidth = 0;
    int minHeight = 0;
    /// The photo's fixed slice, which the others keep away from.
    Handle<Object> itemBlocked;
    /// Whose horizontal scale divides the distances to the fixed slice.
    Handle<Object> gameHolder;
    /// World rectangles, such as those under the screen's corner buttons, that a loose piece avoids as it avoids
    /// the others.
    std::vector<Rect> keptClear;
};

/// The places of a puzzle's controls, as world rectangles for `keptClear`: the hints panel in the top left corner,
/// the exit in the top right, the zoom button in the bottom right, each with room for half a piece, and the
/// instruction. While a pad is connected, the gamepad's picture too. The two areas are in the scene's art pixels from
/// the middle, of which a screen pixel has `sceneScale`: the scene's camera is not yet sized while it is built.
std::vector<Rect> ControlsKeptClear(int sceneScale, const Rect& instructionArea, Vec2 gamepadHintPosition,
                                    Vec2 gamepadHintSize);

/// Scatters the pieces of a puzzle over the screen when it starts, leaving the middle free.
class PositionPieces : public Component {
public:
    static constexpr float piezaInicialSafeDistance = 50; // NOLINT(readability-identifier-naming)

    explicit PositionPieces(PositionPiecesSettings settings) : settings(std::move(settings)) {}

    const std::vector<Handle<Object>>& Pieces() const { return settings.platePieces; }
    int PieceCount() const { return static_cast<int>(settings.platePieces.size()); }

    void DoPlacePieces();
    void CheckProximityWithSafePiece();

    /// Where the loose pieces were left, once they are all placed.
    std::vector<Vec2> piecePositionList;

private:
    static constexpr int SECURITY_DISTANCE = 50;
    static constexpr int MAX_REDRAWS = 10;

    void OnStart() override;

    PositionPiecesSettings settings;
    int areaWidthPieces = 0;
    int areaHeightPieces = 0;
    float securityDistanceBetweenPieces = 0;
};

} // namespace veyla::puzzles
