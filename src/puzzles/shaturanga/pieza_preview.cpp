/*
 * Draws the large picture of a piece: its body and shadow, its base with a glow, and its emblem.
 * Draw runs these three steps from the piece's kind, rotation and lock, and each writes straight
 * to the renderers in `view`. No piece is remembered, so a caller has to draw again after a turn
 * or a lock. `rest`, where it is set, gives the places from which the body and its shadow are
 * shifted; without it they stay where they are.
 */
#include "puzzles/shaturanga/pieza_preview.h"

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"

namespace veyla::puzzles {
namespace {

// A negative x scale flips a picture left to right.
constexpr Vec2 MIRRORED{-1, 1};
constexpr Vec2 UPRIGHT{1, 1};
/// A ship's picture is wider on its bow's side.
constexpr float SHIP_MIRRORED_SHIFT = 1;
// Applied to a ship that is not mirrored, in the direction of negative x.
constexpr float SHIP_SHIFT = -2;

// Only the elephant's place depends on the emblem. If its table height is 10, DOWN gives 13, UP
// gives 9, and LEFT and RIGHT leave 10.
Vec2 SymbolPlace(const SymbolsPositions& positions, PiezaType09 type, SymbolType09 symbol) {
    switch (type) {
    case PiezaType09::KING:
        return positions.king;
    case PiezaType09::SHIP:
        return positions.ship;
    case PiezaType09::PAWN:
        return positions.pawn;
    case PiezaType09::HORSE:
        return positions.horse;
    case PiezaType09::ELEPHANT: {
        // The howdah's banner hangs at another height on each side.
        const float rise = symbol == SymbolType09::DOWN ? 3 : symbol == SymbolType09::UP ? -1 : 0;
        return positions.elephant + Vec2(0, rise);
    }
    }
    return {};
}

// The one rotation, in degrees, at which a kind shows its emblem. CheckSymbol hides the emblem at
// the others.
int SymbolRotation(const SymbolsRotations& rotations, PiezaType09 type) {
    switch (type) {
    case PiezaType09::KING:
        return rotations.king;
    case PiezaType09::SHIP:
        return rotations.ship;
    case PiezaType09::PAWN:
        return rotations.pawn;
    case PiezaType09::HORSE:
        return rotations.horse;
    case PiezaType09::ELEPHANT:
        return rotations.elephant;
    }
    return 0;
}

} // namespace

// Takes a whole number, so it serves for fully hidden or fully shown; values between come from
// FadeTo.
void SetSpriteAlpha(const Handle<SpriteRenderer>& sprite, int alpha) {
    sprite->SetAlpha(static_cast<float>(alpha));
}

// Matches exact quarter turns only: 0, and any value other than 90, 180 and 270, gives the front.
Sprite PiezaPreview::GetBigSprite(const Piece& set, int rotation, bool isLocked) {
    // The large pictures are drawn from the other side than the pieces on the board.
    switch (rotation) {
    case 90:
        return isLocked ? set.left_blocked : set.left;
    case 180:
        return isLocked ? set.back_blocked : set.back;
    case 270:
        return isLocked ? set.right_blocked : set.right;
    default:
        return isLocked ? set.front_blocked : set.front;
    }
}

void PiezaPreview::SetBigPreview(PiezaType09 type, int rotation, bool isLocked) const {
    view.piezaPreview->SetSprite(GetBigSprite(art->yellowBigPieces.Of(type), rotation, isLocked));
    // Passes false whatever the lock, so a locked piece keeps the plain shadow and the shadow
    // set's blocked pictures are not used.
    view.piezaShadowPreview->SetSprite(GetBigSprite(art->shadowBigPieces.Of(type), rotation, false));
    Object& pieza = view.piezaPreview->GetObject();
    Object& shadow = view.piezaShadowPreview->GetObject();
    // At 270 degrees every kind but the pawn is flipped, on top of the right-hand picture that
    // GetBigSprite has picked.
    const bool mirrored = type != PiezaType09::PAWN && rotation == 270;
    pieza.SetScale(mirrored ? MIRRORED : UPRIGHT);
    shadow.SetScale(mirrored ? MIRRORED : UPRIGHT);
    // The scales are set before this return, so a preview without resting places is still
    // mirrored.
    if (!rest)
        return;
    // A ship is shifted from its resting place in both cases: from an x of 40 it goes to 41 when
    // mirrored and to 38 when not. Other kinds go to the side position when mirrored and to the
    // resting place otherwise.
    const bool isShip = type == PiezaType09::SHIP;
    if (mirrored) {
        const Vec2 shift{SHIP_MIRRORED_SHIFT, 0};
        pieza.SetLocalPosition(isShip ? GetPrevieworiginalPosition() + shift : GetPreviewSidePosition());
        shadow.SetLocalPosition(isShip ? GetShadowPreviewOriginalPosition() + shift : GetShadowPreviewSidePosition());
    } else {
        const Vec2 shift{isShip ? SHIP_SHIFT : 0, 0};
        pieza.SetLocalPosition(GetPrevieworiginalPosition() + shift);
        shadow.SetLocalPosition(GetShadowPreviewOriginalPosition() + shift);
    }
}

void PiezaPreview::SetBase(PiezaType09 type, int rotation, int correctRotation, bool isLocked, bool glowAllowed) const {
    const bool isPawn = type == PiezaType09::PAWN;
    const BasePiece& base = art->yellowBaseBigPieces;
    const bool facesItsWay = rotation == correctRotation;
    const Sprite blocked = isPawn ? base.pawnRotationBlocked : base.standardRotationBlocked;
    const Sprite good = isPawn ? base.pawnRotationGood : base.standardRotationGood;
    const Sprite bad = isPawn ? base.pawnRotationBad : base.standardRotationBad;
    // The lock outranks the direction: a locked piece gets the blocked base even when it faces its
    // way. The glow below depends on the direction and on glowAllowed, not on the lock.
    view.piezaBasePreview->SetSprite(isLocked ? blocked : facesItsWay ? good : bad);
    Object& glow = view.glowBase->GetObject();
    glow.SetActive(facesItsWay && glowAllowed);
    // Picture and place are left as they were when the piece faces wrongly, because the glow is
    // inactive then.
    if (facesItsWay) {
        view.glowBase->SetSprite(isPawn ? art->glowImages.smallGlow : art->glowImages.bigGlow);
        glow.SetLocalPosition(isPawn ? art->glowImages.smallPosition : art->glowImages.bigPosition);
    }
    const BasePiece& shadow = art->shadowBaseBigPieces;
    // The shadow uses the "good" picture for every state, so only the pawn's smaller base makes a
    // difference.
    view.piezaBaseShadowPreview->SetSprite(isPawn ? shadow.pawnRotationGood : shadow.standardRotationGood);
}

void PiezaPreview::CheckSymbol(PiezaType09 type, int rotation, SymbolType09 symbol, bool isLocked) const {
    // Must come before the alpha is cleared for good: a fade still running from the last drawing
    // would bring the emblem back.
    Tweens::Kill(TWEEN_SYMBOL_PREVIEW_ID);
    SetSpriteAlpha(view.symbolPreview, 0);
    Object& emblem = view.symbolPreview->GetObject();
    if (rotation != SymbolRotation(art->symbolsRotations, type)) {
        // With resting places the zero alpha alone hides the emblem. Without them its object is
        // switched off as well, and the next matching rotation switches it on again.
        if (!rest)
            emblem.SetActive(false);
        return;
    }
    emblem.SetActive(true);
    FadeTo(view.symbolPreview, 1, SHOW_SPEED).Named(TWEEN_SYMBOL_PREVIEW_ID);
    // The picture and place are set in the same call that starts the fade, while the alpha is
    // still 0, so the former emblem is not seen in passing.
    UpdateSymbolImage(symbol, isLocked);
    emblem.SetLocalPosition(SymbolPlace(art->symbolsPositions, type, symbol));
}

void PiezaPreview::UpdateSymbolImage(SymbolType09 symbol, bool isLocked) const {
    const Symbol& emblems = art->symbolsSprites;
    switch (symbol) {
    case SymbolType09::UP:
        view.symbolPreview->SetSprite(isLocked ? emblems.up_blocked : emblems.up);
        break;
    case SymbolType09::DOWN:
        view.symbolPreview->SetSprite(isLocked ? emblems.down_blocked : emblems.down);
        break;
    case SymbolType09::LEFT:
        view.symbolPreview->SetSprite(isLocked ? emblems.left_blocked : emblems.left);
        break;
    case SymbolType09::RIGHT:
        view.symbolPreview->SetSprite(isLocked ? emblems.right_blocked : emblems.right);
        break;
    }
}

void PiezaPreview::ShowRotators() const {
    FadeTo(view.rotatorClockWise, 1, SHOW_SPEED);
    FadeTo(view.rotatorCounterClockWise, 1, SHOW_SPEED);
}

void PiezaPreview::HideRotators() const {
    FadeTo(view.rotatorClockWise, 0, SHOW_SPEED);
    FadeTo(view.rotatorCounterClockWise, 0, SHOW_SPEED);
}

// For example, an unlocked king at 270 degrees whose correct rotation is 270 gets the right-hand
// picture mirrored, the good standard base and, if allowed, the big glow. Its emblem appears only
// if the rotation table also gives 270 for kings.
void PiezaPreview::Draw(const PiezaPuzzle09& pieza, bool glowAllowed) const {
    SetBigPreview(pieza.type(), pieza.currentRotation(), pieza.IsLocked());
    SetBase(pieza.type(), pieza.currentRotation(), pieza.GetCorrectRotation(), pieza.IsLocked(), glowAllowed);
    CheckSymbol(pieza.type(), pieza.currentRotation(), pieza.GetSymbol(), pieza.IsLocked());
}

} // namespace veyla::puzzles
