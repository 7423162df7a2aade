/*
 * Turns taps, pinches and one-finger drags into the zoom and pan of a puzzle board.
 * ZoomMobileButton reads the fingers and queues events; ZoomBoard hears them and scales and moves
 * its object. Both have an isZoomedIn of their own: the button's is the state asked for, while the
 * board's becomes true only once a zoom-in tween has ended. During a slow pinch the board follows
 * ZoomUpdateEvent directly, and the ZoomChangedEvent sent afterwards settles it with a tween.
 * AddZoomBoard builds and connects the two ends.
 */
#include "puzzles/zoom/zoom_board.h"

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/scaling/perfect_pixel.h"

#include <fmt/core.h>

#include <algorithm>

namespace veyla::puzzles {
namespace {

/// A slow pinch that has gone less than this share of the way falls back.
constexpr float SETTLING_SHARE = 0.5f;
constexpr Ease ZOOM_EASE = Ease::OUT_QUINT;

ZoomImage IconsOf(std::string_view icon) {
    const std::string name = fmt::format("puzzles/zoom/button/{}", icon);
    return {.releaseImage = name, .pressImage = name + "_pressed"};
}

// A touch in its ENDED phase no longer counts, so a pinch is over in the frame that reports a
// finger as lifted.
bool IsFinger(const Touch& touch) {
    return touch.finger != input::MOUSE_FINGER && touch.phase != TouchPhase::ENDED;
}

} // namespace

bool IsZoomScene(std::string_view scene) {
    return std::ranges::count(ZOOM_BOARDS, scene, &ZoomBoardRow::scene) > 0;
}

int CountTouches() {
    return static_cast<int>(std::ranges::count_if(Input::Touches(), IsFinger));
}

// The button

ZoomMobileButton::ZoomMobileButton(Image& image, ZoomImage zoomInImages, ZoomImage zoomOutImages, bool isBlocked)
    : isBlocked(isBlocked), zoomInImages(zoomInImages), zoomOutImages(zoomOutImages), image(image) {}

void ZoomMobileButton::OnCreate() {
    if (!IsZoomScene(Scenes::ActiveName())) {
        GetObject().SetActive(false);
        return;
    }
    if (const Handle<PinchRecognizer> pinch = GetObject().Get<PinchRecognizer>())
        pinch->pinched.Connect(this, &ZoomMobileButton::OnPinch);
    UpdateImage();
}

void ZoomMobileButton::DoPress() {
    // The icon shows what a tap would do, so a zoomed-in board has the zoom-out icon.
    image->SetSprite(isZoomedIn ? zoomOutImages.pressImage : zoomInImages.pressImage);
}

void ZoomMobileButton::DoClick() {
    if (isBlocked)
        return;
    PlaySound(TAP_SOUND);
    isZoomedIn = !isZoomedIn;
    ShowChange();
}

// Fingers going from 100 to 130 pixels apart in one frame give 1.3 and zoom in; from 100 to 50
// they give 0.5 and zoom out. A change between the thresholds, or towards the state already held,
// queues nothing.
void ZoomMobileButton::OnPinch(float scale) {
    if (scale > QUICK_ZOOM_IN && !isZoomedIn)
        isZoomedIn = true;
    else if (scale < QUICK_ZOOM_OUT && isZoomedIn)
        isZoomedIn = false;
    else
        return;
    ShowChange();
}

void ZoomMobileButton::UpdateImage() {
    image->SetSprite(isZoomedIn ? zoomOutImages.releaseImage : zoomInImages.releaseImage);
}

void ZoomMobileButton::ShowChange() {
    UpdateImage();
    QueueEvent(ZoomChangedEvent{.isZoomedIn = isZoomedIn});
}

// The first frame with two fingers only stores their distance, and later ones report progress
// against it. Any other count, a third finger included, settles the pinch, and clearing isTouching
// makes that happen once.
void ZoomMobileButton::OnUpdate() {
    if (CountTouches() != 2) {
        if (isTouching)
            CheckCurrentPercent();
        isTouching = false;
        return;
    }

    // CountTouches uses the same filter, so exactly two positions are gathered and both indices
    // below exist.
    std::vector<Vec2> fingers;
    for (const Touch& touch : Input::Touches())
        if (IsFinger(touch))
            fingers.push_back(touch.position);
    touchOneOriginalPosition = fingers[0];
    touchTwoOriginalPosition = fingers[1];
    const float distance = glm::distance(touchOneOriginalPosition, touchTwoOriginalPosition);
    if (!isTouching) {
        isTouching = true;
        originalDistance = distance;
        return;
    }
    // Divided by the pixel scale, a pinch is measured in art pixels. At a scale of 2 and a limit
    // of 100, fingers closing from 400 to 280 screen pixels give 120 / 2 / 100 = 0.6.
    const float closer = (originalDistance - distance) / static_cast<float>(PerfectPixel::Scale());
    currentPercent = std::clamp(closer / maxPinchDistance, -1.0f, 1.0f);
    QueueEvent(ZoomUpdateEvent{.porcentaje = currentPercent});
}

void ZoomMobileButton::CheckCurrentPercent() {
    // Short of half the way, the board goes back to where the pinch would have taken it from.
    if (currentPercent > 0)
        isZoomedIn = currentPercent <= SETTLING_SHARE;
    else
        isZoomedIn = currentPercent < -SETTLING_SHARE;
    UpdateImage();
    After(END_DELAY, &ZoomMobileButton::SendEventWithDelay).Unscaled();
    QueueEvent(ZoomUpdateEndedEvent{});
}

// Reads isZoomedIn when the delay is over, so a tap made meanwhile decides what is sent.
void ZoomMobileButton::SendEventWithDelay() {
    QueueEvent(ZoomChangedEvent{.isZoomedIn = isZoomedIn});
}

// The boards

ZoomBoard::ZoomBoard(ZoomBoardKind kind) : row(RowOf(kind)) {
    // After whatever scales the board as the scene starts.
    SetOrder(1);
}

// Takes the board's present scale and position as its zoomed-out state, so both must be final by
// now. The pan limits are worked out here once, for the screen size of this moment.
void ZoomBoard::OnStart() {
    Object& board = GetObject();
    originalScale = board.Scale().x;
    zoomInScale = ZOOM_FACTOR * originalScale;
    zooomOutPosition = board.WorldPosition();

    const Vec2 screen = Screen::Size();
    const int pixel = PerfectPixel::Scale();
    const Vec2 size = row.size == Vec2(0) ? Vec2(Screen::Width() / pixel, Screen::Height() / pixel) : row.size;
    // World units are treated as screen pixels here. For a 504 x 262 board at an original scale of
    // 2, on a 1136 x 640 screen, the zoomed size is 2016 x 1048. That gives x limits of -440 and
    // 440, and, with kTop and kBottom at 40, y limits of -284 and 124.
    puzzleW = size.x * zoomInScale;
    puzzleH = size.y * zoomInScale;
    leftX = (puzzleW - screen.x) * 0.5f;
    rightX = (puzzleW - screen.x) * -0.5f;
    topY = (puzzleH - screen.y) * -0.5f - row.kTop * originalScale;
    bottomY = (puzzleH - screen.y) * 0.5f - row.kBottom * originalScale;

    Listen(&ZoomBoard::OnZoomChangedEvent);
    Listen(&ZoomBoard::OnZoomUpdateEvent);
    if (row.hearsUpdateEnded)
        Listen(&ZoomBoard::OnZoomUpdateEndedEvent);
    Listen(&ZoomBoard::OnBrickInteractionEvent);
}

// Keeps the pace of a zoom that starts part of the way. Between scales 2 and 4, zooming in from 3
// takes 1 / 2 * 0.75 = 0.375 seconds.
float ZoomBoard::CalcSpeedAdjustment(bool isZoomedInDest) const {
    const float target = isZoomedInDest ? zoomInScale : originalScale;
    return std::abs(GetObject().Scale().x - target) / (zoomInScale - originalScale) * SPEED;
}

void ZoomBoard::CancelTween(Tween& tween) {
    tween.Kill();
    tween = {};
}

void ZoomBoard::OnZoomChangedEvent(const ZoomChangedEvent& event) {
    const bool zoomIn = event.isZoomedIn;
    const float scale = zoomIn ? zoomInScale : originalScale;
    // A zoom's end settles the state only while no later zoom has begun: two quick taps would otherwise leave a board
    // that is shrinking, or small again, marked as zoomed in. A pinch kills the tweens, and so their ends.
    const int zoom = ++zoomsBegun;

    if (!row.tweensStored) {
        initialPositionRegistered = false;
        if (!zoomIn)
            isZoomedIn = false;
        ScaleTo(GetObject(), Vec2(scale), SPEED).Eased(ZOOM_EASE).OnComplete({this, [this, zoom, zoomIn] {
                                                                                  if (zoomIn && zoom == zoomsBegun)
                                                                                      isZoomedIn = true;
                                                                              }});
        MoveTo(GetObject(), zooomOutPosition, SPEED, Space::WORLD).Eased(ZOOM_EASE);
        return;
    }

    // A pinch that falls back to zoomed in returns the board to where it was panned when the pinch
    // began; otherwise it goes to its resting place.
    const Vec2 position = zoomIn && initialPositionRegistered ? originalDragPosition : zooomOutPosition;
    // Cleared at the start of the zoom out, so that OnUpdate stops panning a board that the tween
    // is moving.
    if (!zoomIn)
        isZoomedIn = false;
    const float seconds = CalcSpeedAdjustment(zoomIn);
    scaleTween = ScaleTo(GetObject(), Vec2(scale), seconds).Eased(ZOOM_EASE).OnComplete({this, [this, zoom, zoomIn] {
                                                                                             if (zoom != zoomsBegun)
                                                                                                 return;
                                                                                             // Past the check above, the handles still belong to
                                                                                             // this zoom; a later one would have put its own
                                                                                             // tweens in them.
                                                                                             isZoomedIn = zoomIn;
                                                                                             scaleTween = {};
                                                                                             moveTween = {};
                                                                                         }});
    moveTween = MoveTo(GetObject(), position, seconds, Space::WORLD).Eased(ZOOM_EASE);
    initialPositionRegistered = false;
}

// Scales the board with the fingers but leaves isZoomedIn alone, which ZoomChangedEvent settles
// later. Any pan is dropped, and stored tweens are cancelled because they would write the same
// scale and position.
void ZoomBoard::OnZoomUpdateEvent(const ZoomUpdateEvent& event) {
    const float p = event.porcentaje;
    isMouseDown = false;
    if (row.tweensStored) {
        CancelTween(scaleTween);
        CancelTween(moveTween);
    }

    const float range = zoomInScale - originalScale;
    if (p > 0) {
        if (!isZoomedIn)
            return;
        // Taken once per pinch: the board moves with each event, so reading its position again
        // would shift the start of the Lerp.
        if (!initialPositionRegistered) {
            originalDragPosition = GetObject().WorldPosition();
            initialPositionRegistered = true;
        }
        // Between scales 2 and 4, a progress of 0.6 gives 4 - 0.6 * 2 = 2.8.
        SetUniformScale(zoomInScale - p * range);
        // From where the pinch began to where the board rests; for a board that rests on the origin this is (1 - p)
        // times the start.
        GetObject().SetWorldPosition(Lerp(originalDragPosition, zooomOutPosition, p));
    } else if (!isZoomedIn) {
        // Here p is zero or negative, so subtracting it enlarges the board: -0.6 gives 2 + 0.6 * 2
        // = 3.2. The position stays as it is.
        SetUniformScale(originalScale - p * range);
    }
}

void ZoomBoard::SetUniformScale(float scale) {
    GetObject().SetScale(Vec2(scale));
}

void ZoomBoard::OnBrickInteractionEvent(const BrickInteractionEvent& event) {
    switch (event.type) {
    case BrickInteractionType::PRESS:
        DoPress();
        break;
    case BrickInteractionType::RELEASE:
        DoRelease();
        break;
    // OnUpdate queues this type itself, so the board hears its own message and must not act on it.
    case BrickInteractionType::MOVE:
        break;
    }
}

void ZoomBoard::DoPress() {
    originalPosition = GetObject().WorldPosition();
    originalMousePosition = Input::PointerPosition();
    allowDrag = false;
    isMouseDown = true;
}

void ZoomBoard::OnUpdate() {
    const Vec2 pointer = Input::PointerPosition();
    if (isMouseDown && isZoomedIn && allowDrag && CountTouches() == 1) {
        // Worked out from the start of the pan, not from the last frame. After a drag beyond a
        // limit, the pointer has to come back by the excess before the board moves again.
        Vec2 position = originalPosition + (pointer - originalMousePosition);
        if (position.x < rightX)
            position.x = rightX;
        else if (position.x > leftX)
            position.x = leftX;
        if (position.y < topY)
            position.y = topY;
        else if (position.y > bottomY)
            position.y = bottomY;
        GetObject().SetWorldPosition(position);
    } else if (isMouseDown && !allowDrag && glm::distance(pointer, originalMousePosition) > minDistance) {
        // Measuring the pan from here keeps the board from jumping by the distance already
        // covered. MOVE goes out once per press, whether the board is zoomed or not.
        originalMousePosition = pointer;
        allowDrag = true;
        QueueEvent(BrickInteractionEvent{.type = BrickInteractionType::MOVE});
    }
}

// The builder

ZoomBoardParts AddZoomBoard(Object& canvas, Object& board, ZoomBoardKind kind, const ZoomButtonSettings& settings) {
    const ZoomImage zoomIn = IconsOf("in");
    Button& button =
        AddButton(canvas, "ZoomButton", settings.placement, {.sprite = zoomIn.releaseImage, .type = ImageType::SIMPLE});
    Object& holder = button.GetObject();
    Image& image = *holder.Get<Image>();
    if (settings.placement.size == Vec2(0))
        image.SetNativeSize();
    // Has to be on the object before ZoomMobileButton, whose OnCreate looks for it and connects
    // only if it is found.
    holder.Add<PinchRecognizer>();
    auto& zoom = holder.Add<ZoomMobileButton>(image, zoomIn, IconsOf("out"), settings.isBlocked);
    zoom.maxPinchDistance = settings.maxPinchDistance;
    button.onDown.Connect(&zoom, &ZoomMobileButton::DoPress);
    // A press that is let go of outside the button shows the icon at rest again.
    button.onUp.Connect(&zoom, &ZoomMobileButton::UpdateImage);
    button.onClick.Connect(&zoom, &ZoomMobileButton::DoClick);

    ZoomBoard* component = nullptr;
    // Each kind needs a case here, since the pointer is dereferenced below, and a row in
    // ZOOM_BOARDS at the index of its enum value.
    switch (kind) {
    case ZoomBoardKind::PLATES:
        component = &board.Add<ZoomPuzzle03>();
        break;
    case ZoomBoardKind::WALL:
        component = &board.Add<ZoomPuzzle06>();
        break;
    case ZoomBoardKind::SHATURANGA:
        component = &board.Add<ZoomPuzzle09>();
        break;
    case ZoomBoardKind::PHOTO:
        component = &board.Add<ZoomPuzzle15>();
        break;
    }
    return {.button = zoom, .board = *component};
}

} // namespace veyla::puzzles
