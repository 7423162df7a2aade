#pragma once

#include "engine/core/component.h"
#include "engine/core/placement.h"
#include "engine/render/sprite.h"
#include "framework/events/event_manager.h"
#include "puzzles/common/puzzle_events.h"

#include <string_view>
#include <type_traits>

namespace veyla {
class Image;
}

namespace veyla::puzzles {

// The boards of four puzzles can be shown at twice their size and panned with one finger. A tap on the zoom button
// toggles the zoom, a quick pinch zooms at once, and a slow pinch scales the board with the fingers until they lift.
//
// A scene builder adds both halves with AddZoomBoard. The events below are queued, never triggered.

/// The zoom state that the boards are to take now.
struct ZoomChangedEvent : GameStandardEvent {
    bool isZoomedIn = false;
};

/// The progress of a slow pinch, from -1 to 1: positive while the fingers are closer than at its start (towards
/// zooming out), negative while they are further apart (towards zooming in).
struct ZoomUpdateEvent : GameStandardEvent {
    float porcentaje = 0;
};

/// A slow pinch has ended.
struct ZoomUpdateEndedEvent : GameStandardEvent {};

/// The zoom button's icon at rest and while the finger is down on it.
struct ZoomImage {
    Sprite releaseImage;
    Sprite pressImage;
};

/// The puzzles that have a zoom board.
enum class ZoomBoardKind {
    PLATES,     ///< "puzzle_03_POST"
    WALL,       ///< "puzzle_06"
    SHATURANGA, ///< "puzzle_09"
    PHOTO,      ///< "puzzle_15"
};

/// How one board differs from the others.
struct ZoomBoardRow {
    ZoomBoardKind kind;
    /// The scene that the board belongs to; the zoom button works only in these.
    std::string_view scene;
    /// The board's size in its own units when zoomed out; none means the screen in art pixels.
    Vec2 size;
    /// Taken off the pan limits' top and bottom, in the board's own units.
    float kTop;
    float kBottom;
    /// A second board of the same kind destroys itself.
    bool onePerScene;
    bool hearsUpdateEnded;
    /// A zoom takes a share of SPEED by the way left, and its tweens are kept so that a pinch can stop them. Otherwise
    /// it always takes SPEED, always moves to the zoomed-out position, and a pinch pulls the board towards the origin.
    bool tweensStored;
};

inline constexpr ZoomBoardRow ZOOM_BOARDS[] = {
    {ZoomBoardKind::PLATES, "puzzle_03_POST", {0, 0}, 0.0001f, 0.00011f, true, true, false},
    {ZoomBoardKind::WALL, "puzzle_06", {504, 262}, 40, 40, false, true, true},
    {ZoomBoardKind::SHATURANGA, "puzzle_09", {486, 264}, 0.0001f, 0.00011f, true, false, true},
    {ZoomBoardKind::PHOTO, "puzzle_15", {504, 262}, 40, 40, true, true, true},
};

constexpr const ZoomBoardRow& RowOf(ZoomBoardKind kind) {
    return ZOOM_BOARDS[static_cast<int>(kind)];
}

/// Whether the scene of that name has a zoom board.
bool IsZoomScene(std::string_view scene);

/// The fingers on the screen, not counting a pressed mouse.
int CountTouches();

/// Reads the zoom button, a quick pinch and a slow pinch, and tells the boards. Outside the zoom scenes it switches
/// its object off.
class ZoomMobileButton : public Component {
public:
    static constexpr float QUICK_ZOOM_IN = 1.2f;
    static constexpr float QUICK_ZOOM_OUT = 0.6f;
    /// Between the end of a slow pinch and the zoom that it decides.
    static constexpr float END_DELAY = 0.1f;
    static constexpr const char* TAP_SOUND = "itemMenu_Select";

    ZoomMobileButton(Image& image, ZoomImage zoomInImages, ZoomImage zoomOutImages, bool isBlocked = false);

    /// The pointer went down on the button.
    void DoPress();
    /// A click on the button.
    void DoClick();
    /// The spread of the fingers in this frame over that in the last.
    void OnPinch(float scale);
    void UpdateImage();
    /// Decides the zoom from the end of a slow pinch.
    void CheckCurrentPercent();
    void SendEventWithDelay();

    /// Taps do nothing while it is set; pinches still work.
    bool isBlocked;
    bool isZoomedIn = false;
    ZoomImage zoomInImages;
    ZoomImage zoomOutImages;
    Handle<Image> image;
    /// A slow pinch is being followed.
    bool isTouching = false;
    /// In the latest frame with exactly two touches, in screen pixels.
    Vec2 touchOneOriginalPosition{0, 0};
    Vec2 touchTwoOriginalPosition{0, 0};
    /// Between the fingers as the pinch began, in screen pixels.
    float originalDistance = 0;
    /// The change of the fingers' distance, in art pixels, that is a whole pinch.
    float maxPinchDistance = 100;
    /// Of the latest pinch; a new one starts from it.
    float currentPercent = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ShowChange();
};

/// Zooms and pans the object that it is on: the root of all that belongs to a board.
class ZoomBoard : public Component {
public:
    /// For a whole zoom, in seconds.
    static constexpr float SPEED = 0.75f;
    static constexpr float ZOOM_FACTOR = 2;

    explicit ZoomBoard(ZoomBoardKind kind);

    const ZoomBoardRow& Row() const { return row; }

    void OnZoomChangedEvent(const ZoomChangedEvent& event);
    void OnZoomUpdateEvent(const ZoomUpdateEvent& event);
    void OnZoomUpdateEndedEvent(const ZoomUpdateEndedEvent&) {}
    void OnBrickInteractionEvent(const BrickInteractionEvent& event);

    /// Starts a press that may become a pan.
    void DoPress();
    void DoRelease() { isMouseDown = false; }
    bool IsZoomInScale() const { return isZoomedIn; }
    /// The length of a zoom tween from the scale now.
    float CalcSpeedAdjustment(bool isZoomedInDest) const;
    static void CancelTween(Tween& tween);

    float originalScale = 1;
    float zoomInScale = ZOOM_FACTOR;
    bool isMouseDown = false;
    Vec2 originalPosition{0, 0};
    /// Where the pan is measured from, in screen pixels.
    Vec2 originalMousePosition{0, 0};
    /// Where the board rests while zoomed out.
    Vec2 zooomOutPosition{0, 0};
    /// False from the start of a zoom out, true at the end of a zoom in.
    bool isZoomedIn = false;
    /// The press has gone far enough to be a pan.
    bool allowDrag = false;
    /// In screen pixels.
    float minDistance = 20;
    /// Zoomed in, in world units.
    float puzzleW = 0;
    float puzzleH = 0;
    /// The pan's bounds: rightX and topY are the lowest, leftX and bottomY the highest.
    float leftX = 0;
    float rightX = 0;
    float topY = 0;
    float bottomY = 0;
    /// Where the board was when a pinch began to shrink it.
    Vec2 originalDragPosition{0, 0};
    bool initialPositionRegistered = false;
    Tween scaleTween;
    Tween moveTween;

private:
    void OnStart() override;
    void OnUpdate() override;
    void SetUniformScale(float scale);

    const ZoomBoardRow& row;
    /// Counts the zoom changes heard, so that only the latest one's end settles the state.
    int zoomsBegun = 0;
};

template <ZoomBoardKind KIND>
class ZoomPuzzle;

template <ZoomBoardKind KIND>
using ZoomPuzzleBase = std::conditional_t<RowOf(KIND).onePerScene, Singleton<ZoomPuzzle<KIND>, ZoomBoard>, ZoomBoard>;

/// The board of one puzzle. Those that are one per scene have a static `instance`.
template <ZoomBoardKind KIND>
class ZoomPuzzle final : public ZoomPuzzleBase<KIND> {
public:
    ZoomPuzzle() : ZoomPuzzleBase<KIND>(KIND) {}
};

using ZoomPuzzle03 = ZoomPuzzle<ZoomBoardKind::PLATES>;
using ZoomPuzzle06 = ZoomPuzzle<ZoomBoardKind::WALL>;
using ZoomPuzzle09 = ZoomPuzzle<ZoomBoardKind::SHATURANGA>;
using ZoomPuzzle15 = ZoomPuzzle<ZoomBoardKind::PHOTO>;

struct ZoomButtonSettings {
    /// On the canvas that the button is put on, in its units.
    Placement placement{.anchor = Anchor::BOTTOM_RIGHT, .position = {-4, 4}};
    bool isBlocked = false;
    /// In art pixels.
    float maxPinchDistance = 100;
};

struct ZoomBoardParts {
    ZoomMobileButton& button;
    ZoomBoard& board;
};

/// Puts the zoom button on `canvas` (a pixel canvas of the scene) and the board of `kind` on `board`, whose scale and
/// position as the scene starts are those of the zoomed-out board. Presses on the board are announced by whatever
/// the scene puts over it (BasicDragInteraction, for instance).
ZoomBoardParts AddZoomBoard(Object& canvas, Object& board, ZoomBoardKind kind, const ZoomButtonSettings& settings = {});

} // namespace veyla::puzzles
