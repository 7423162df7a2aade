#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "puzzles/shaturanga/pieza_puzzle_09.h"

#include <optional>

namespace veyla {
class Object;
class SpriteRenderer;
} // namespace veyla

namespace veyla::puzzles {

/// The base under the large piece: whether it faces its army's way, for pawns and for the other kinds.
struct BasePiece {
    Sprite standardRotationBad;
    Sprite standardRotationGood;
    Sprite standardRotationBlocked;
    Sprite pawnRotationBad;
    Sprite pawnRotationGood;
    Sprite pawnRotationBlocked;
};

/// The emblems of the armies, plain and locked.
struct Symbol {
    Sprite up;
    Sprite down;
    Sprite left;
    Sprite right;
    Sprite up_blocked;
    Sprite down_blocked;
    Sprite left_blocked;
    Sprite right_blocked;
};

/// Where the emblem sits on each kind's large picture.
struct SymbolsPositions {
    Vec2 king;
    Vec2 ship;
    Vec2 pawn;
    Vec2 horse;
    Vec2 elephant;
};

/// The rotation at which each kind's large picture shows the emblem.
struct SymbolsRotations {
    int king = 0;
    int ship = 0;
    int pawn = 0;
    int horse = 0;
    int elephant = 0;
};

/// The glow behind the base: small for pawns, big for the rest.
struct GlowImages {
    Sprite smallGlow;
    Vec2 smallPosition;
    Sprite bigGlow;
    Vec2 bigPosition;
};

/// The pictures of the large preview.
struct PreviewArt {
    Pieces yellowBigPieces;
    Pieces shadowBigPieces;
    BasePiece yellowBaseBigPieces;
    BasePiece shadowBaseBigPieces;
    Symbol symbolsSprites;
    SymbolsPositions symbolsPositions;
    SymbolsRotations symbolsRotations;
    GlowImages glowImages;
};

/// The renderers of one preview panel.
struct PreviewView {
    Handle<SpriteRenderer> piezaPreview;
    Handle<SpriteRenderer> piezaShadowPreview;
    Handle<SpriteRenderer> piezaBasePreview;
    Handle<SpriteRenderer> piezaBaseShadowPreview;
    Handle<SpriteRenderer> symbolPreview;
    Handle<SpriteRenderer> glowBase;
    Handle<SpriteRenderer> rotatorClockWise;
    Handle<SpriteRenderer> rotatorCounterClockWise;
};

inline constexpr const char* TWEEN_PIEZA_PREVIEW_ID = "TWEEN_PIEZA_PREVIEW_ID";
inline constexpr const char* TWEEN_PIEZA_SHADOW_PREVIEW_ID = "TWEEN_PIEZA_SHADOW_PREVIEW_ID";
inline constexpr const char* TWEEN_BASE_PIEZA_PREVIEW_ID = "TWEEN_BASE_PIEZA_PREVIEW_ID";
inline constexpr const char* TWEEN_BASE_SHADOW_PIEZA_PREVIEW_ID = "TWEEN_BASE_SHADOW_PIEZA_PREVIEW_ID";
inline constexpr const char* TWEEN_HOLDER_PREVIEW_ID = "TWEEN_HOLDER_PREVIEW_ID";
inline constexpr const char* TWEEN_SYMBOL_PREVIEW_ID = "TWEEN_SYMBOL_PREVIEW_ID";

/// Draws the selected piece large, with its base, glow and emblem. The panel beside the board and the one of the
/// zoomed-in layout share it; the second moves nothing and leaves the emblem's object off when it has none.
class PiezaPreview {
public:
    static constexpr float SHOW_SPEED = 0.5f;

    /// The rest places of the large piece and its shadow; the panel beside the board moves them.
    struct Rest {
        Vec2 piezaPreviewOriginalPosition;
        Vec2 piezaShadowPreviewOriginalPosition;
    };

    PiezaPreview() = default;
    PiezaPreview(const PreviewArt* art, const PreviewView& view, std::optional<Rest> rest)
        : art(art), view(view), rest(rest) {}

    static Sprite GetBigSprite(const Piece& set, int rotation, bool isLocked);

    void SetBigPreview(PiezaType09 type, int rotation, bool isLocked) const;
    /// The glow may show only where `glowAllowed`.
    void SetBase(PiezaType09 type, int rotation, int correctRotation, bool isLocked, bool glowAllowed) const;
    void CheckSymbol(PiezaType09 type, int rotation, SymbolType09 symbol, bool isLocked) const;
    void UpdateSymbolImage(SymbolType09 symbol, bool isLocked) const;
    void ShowRotators() const;
    void HideRotators() const;
    /// All three draws for one piece.
    void Draw(const PiezaPuzzle09& pieza, bool glowAllowed) const;

    const PreviewView& View() const { return view; }
    Vec2 GetPrevieworiginalPosition() const { return rest->piezaPreviewOriginalPosition; }
    Vec2 GetPreviewSidePosition() const { return rest->piezaPreviewOriginalPosition - Vec2(1, 0); }
    Vec2 GetShadowPreviewOriginalPosition() const { return rest->piezaShadowPreviewOriginalPosition; }
    Vec2 GetShadowPreviewSidePosition() const { return rest->piezaShadowPreviewOriginalPosition - Vec2(1, 0); }

private:
    const PreviewArt* art = nullptr;
    PreviewView view;
    std::optional<Rest> rest;
};

/// Opacity 0 or 1, colour kept.
void SetSpriteAlpha(const Handle<SpriteRenderer>& sprite, int alpha);

} // namespace veyla::puzzles
