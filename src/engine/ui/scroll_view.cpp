/*
 * Scrolls one content object by changing its anchored position inside its parent, the view. Drags,
 * wheel turns and gliding each work out a position, bring it back by what `Correction` reports,
 * and hand it to `MoveContentTo`, which drops the axes that do not scroll. The bounds behind this
 * come from the layout, so `UpdateBounds` has to settle it after a move before they are read
 * again. With inertia, a drag leaves its speed in `velocity`, and `Glide` uses that up once the
 * drag is over.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/clock.h"
#include "engine/ui/canvas.h"

namespace veyla {
namespace {

constexpr float UNITS_PER_NOTCH = 12;
/// In units a second. Anything slower is at rest.
constexpr float SLOWEST_SPEED = 1;
/// Smaller distances count as none.
constexpr float NEGLIGIBLE = 0.01f;
/// How readily content follows a drag past its end.
constexpr float RUBBER_GIVE = 0.55f;
/// How fast the remembered speed follows that of the finger, per second.
constexpr float SPEED_RESPONSE = 10;
constexpr float SHORTEST_THUMB = 0.1f;

/// How far content goes when pulled `overshoot` past its end: never as far as the view is long.
float Stretch(float overshoot, float viewSize) {
    // With a view of 100, an overshoot of 100 gives a pull of 55 and a stretch of 5500 / 155,
    // about 35. Testing for a pull also avoids 0 / 0 when the view has no size.
    const float pull = std::abs(overshoot) * RUBBER_GIVE;
    return pull > 0 ? std::copysign(viewSize * pull / (pull + viewSize), overshoot) : 0;
}

} // namespace

ScrollView::ScrollView(const ScrollSettings& settings) : settings(settings) {
    onDown.Connect(this, &ScrollView::StopMovement);
    onDragStart.Connect(this, &ScrollView::BeginDrag);
    onDrag.Connect(this, &ScrollView::Drag);
    // The velocity is left alone here, since `Glide` takes it over in the next late update.
    onDragEnd.Connect(this, [this] { dragging = false; });
    onWheel.Connect(this, &ScrollView::TurnWheel);
}

Rect ScrollView::ViewBounds() const {
    return Content().Parent()->LocalRect();
}

Rect ScrollView::ContentBounds() const {
    const Object& content = Content();
    return Affine::From(content.LocalPosition(), 0, content.Scale()).Bounds(content.LocalRect());
}

float ScrollView::NormalizedPosition(int axis) const {
    const Rect view = ViewBounds();
    const Rect content = PaddedContentBounds();
    const float hidden = content.Size()[axis] - view.Size()[axis];
    return hidden > NEGLIGIBLE ? (view.min[axis] - content.min[axis]) / hidden : 0;
}

void ScrollView::SetNormalizedPosition(float value, int axis) {
    UpdateBounds();
    const Rect view = ViewBounds();
    const Rect content = PaddedContentBounds();
    const float hidden = content.Size()[axis] - view.Size()[axis];
    Vec2 shift(0);
    // Solves `NormalizedPosition` for the content's lower edge. With a view from 0 to 100 and
    // content from 0 to 300, 200 are hidden; a value of 0.25 wants that edge at -50, so the shift
    // is -50.
    shift[axis] = view.min[axis] - value * hidden - content.min[axis];
    if (std::abs(shift[axis]) <= NEGLIGIBLE)
        return;
    Content().SetAnchoredPosition(Content().AnchoredPosition() + shift);
    velocity[axis] = 0;
    UpdateBounds();
}

void ScrollView::ScrollBy(Vec2 delta) {
    if (!IsRunning())
        return;
    UpdateBounds();
    delta.y = -delta.y;
    // Puts the greater part into both components, so a vertical wheel also turns a view that only
    // scrolls sideways; `MoveContentTo` ignores the component of the other axis.
    if (settings.horizontal != settings.vertical)
        delta = Vec2(std::abs(delta.x) > std::abs(delta.y) ? delta.x : delta.y);
    Vec2 position = Content().AnchoredPosition() + delta * settings.scrollSensitivity;
    if (settings.movementType == MovementType::CLAMPED)
        position += Correction(position);
    MoveContentTo(position);
}

void ScrollView::BeginDrag(const PointerEvent& event) {
    if (!IsInteractable())
        return;
    UpdateBounds();
    dragging = true;
    velocity = {0, 0};
    // Measured in the content's parent, which stays put while the content moves. Starting from the
    // press, not the current position, counts the way the pointer went before the drag was
    // recognised.
    pointerAtDragStart = ScreenToLocal(*Content().Parent(), event.pressPosition);
    contentAtDragStart = Content().AnchoredPosition();
    previousPosition = contentAtDragStart;
}

void ScrollView::Drag(const PointerEvent& event) {
    if (!dragging || !IsInteractable())
        return;
    // Worked out afresh from the start of the drag, not added to the last position, so the stretch
    // below does not build up from event to event.
    Vec2 position = contentAtDragStart + ScreenToLocal(*Content().Parent(), event.position) - pointerAtDragStart;
    const Vec2 correction = Correction(position);
    position += correction;
    // The position now lies exactly at the end. The correction points back into the view, so
    // subtracting its stretch lets the content out again by the reduced amount.
    if (settings.movementType == MovementType::ELASTIC)
        for (const int axis : {HORIZONTAL, VERTICAL})
            position[axis] -= Stretch(correction[axis], ViewBounds().Size()[axis]);
    MoveContentTo(position);
}

// The exact motion of a critically damped spring.
float ScrollView::PullBack(float position, float target, float& speed, float seconds) const {
    if (settings.elasticity <= 0) {
        speed = 0;
        return target;
    }
    // With an elasticity of 0.1 the frequency is 20. Content at rest 10 units out has a drift of
    // 20 after 0.1 seconds and a decay of about 0.135, which leaves it (10 + 20) * 0.135, about 4
    // units out.
    const float frequency = 2 / settings.elasticity;
    const float decay = std::exp(-frequency * seconds);
    const float distance = position - target;
    const float drift = (speed + frequency * distance) * seconds;
    speed = (speed - frequency * drift) * decay;
    return target + (distance + drift) * decay;
}

void ScrollView::UpdateBounds() {
    Layout::UpdateNow();
    if (UpdateItems(ViewBounds(), ContentBounds()))
        Layout::UpdateNow();
}

void ScrollView::ShiftContent(Vec2 offset) {
    Content().SetAnchoredPosition(Content().AnchoredPosition() + offset);
    // The remembered positions move along; otherwise the next `Drag` would undo the shift, and
    // `OnLateUpdate` would take it for a burst of speed.
    contentAtDragStart += offset;
    previousPosition += offset;
}

void ScrollView::OnLateUpdate() {
    const float seconds = Clock::UnscaledDelta();
    if (!settings.content || seconds <= 0)
        return;
    UpdateBounds();
    // During a drag the speed is only measured. At 60 frames a second it goes a sixth of the way
    // to the finger's speed each frame, so holding still before letting go lets it fade.
    if (!dragging)
        Glide(seconds);
    else if (settings.inertia)
        velocity = Lerp(velocity, (Content().AnchoredPosition() - previousPosition) / seconds,
                        Clamp01(seconds * SPEED_RESPONSE));
    // Taken after `Glide` has moved the content, so that the next difference holds only what
    // happened since this frame.
    previousPosition = Content().AnchoredPosition();
    PlaceThumb();
}

void ScrollView::OnDisable() {
    dragging = false;
    StopMovement();
}

Rect ScrollView::PaddedContentBounds() const {
    const Rect bounds = ContentBounds();
    // For a view of 100 and content of 60 with its pivot at the top, all 40 missing units go
    // below. Short content thus rests against its pivot's side, and the hidden length is never
    // negative.
    const Vec2 missing = glm::max(ViewBounds().Size() - bounds.Size(), Vec2(0));
    const Vec2 pivot = Content().Pivot();
    return {bounds.min - missing * pivot, bounds.max + missing * (1.0f - pivot)};
}

Vec2 ScrollView::Correction(Vec2 position) const {
    Vec2 correction(0);
    if (settings.movementType == MovementType::UNRESTRICTED)
        return correction;
    const Rect view = ViewBounds();
    const Rect content = PaddedContentBounds();
    const Vec2 shift = position - Content().AnchoredPosition();
    for (const int axis : {HORIZONTAL, VERTICAL}) {
        // A positive gap is a strip of view left uncovered. As the padded content is at least as
        // long as the view, both gaps cannot be positive. If a shift would put the lower edge at
        // 10 in a view from 0, the correction is -10.
        const float gapBefore = content.min[axis] + shift[axis] - view.min[axis];
        const float gapAfter = view.max[axis] - content.max[axis] - shift[axis];
        if (Scrolls(axis) && std::max(gapBefore, gapAfter) > NEGLIGIBLE)
            correction[axis] = gapBefore > gapAfter ? -gapBefore : gapAfter;
    }
    return correction;
}

void ScrollView::MoveContentTo(Vec2 position) {
    const Vec2 old = Content().AnchoredPosition();
    const Vec2 allowed(settings.horizontal ? position.x : old.x, settings.vertical ? position.y : old.y);
    if (allowed == old)
        return;
    Content().SetAnchoredPosition(allowed);
    UpdateBounds();
}

void ScrollView::TurnWheel(const PointerEvent& event) {
    if (!IsInteractable())
        return;
    // Speed left from an earlier drag would otherwise carry on after the turn.
    StopMovement();
    ScrollBy({0, event.wheel * UNITS_PER_NOTCH});
    // A wheel has nothing to let go of, so it does not stretch the content.
    const Vec2 position = Content().AnchoredPosition();
    MoveContentTo(position + Correction(position));
}

void ScrollView::Glide(float seconds) {
    Vec2 position = Content().AnchoredPosition();
    const Vec2 correction = Correction(position);
    for (const int axis : {HORIZONTAL, VERTICAL}) {
        float& speed = velocity[axis];
        // Content that glides past its end comes here in the next frame with its speed intact, so
        // it swings out a little before the spring returns it.
        if (settings.movementType == MovementType::ELASTIC && correction[axis] != 0) {
            position[axis] = PullBack(position[axis], position[axis] + correction[axis], speed, seconds);
            continue;
        }
        // The power makes the slowing independent of the frame rate: at a rate of 0.135, a speed
        // of 100 is 13.5 after one second, in however many frames. It never reaches zero by
        // itself, hence the cut-off.
        speed = settings.inertia ? speed * std::pow(settings.decelerationRate, seconds) : 0;
        if (std::abs(speed) < SLOWEST_SPEED)
            speed = 0;
        position[axis] += speed * seconds;
    }
    if (settings.movementType == MovementType::CLAMPED)
        position += Correction(position);
    MoveContentTo(position);
}

void ScrollView::PlaceThumb() {
    if (!settings.scrollbarThumb)
        return;
    const int axis = settings.vertical ? VERTICAL : HORIZONTAL;
    const float viewSize = ViewBounds().Size()[axis];
    const float contentSize = ContentBounds().Size()[axis];
    const bool isNeeded = contentSize > viewSize + NEGLIGIBLE;
    settings.scrollbarThumb->SetActive(isNeeded);
    if (!isNeeded)
        return;
    // For a view of 100 and content of 400 the share is 0.25; halfway along, the thumb spans 0.375
    // to 0.625. The position is clamped because stretched content goes beyond 0 and 1, and the
    // thumb must stay on its track.
    const float share = std::max(viewSize / contentSize, SHORTEST_THUMB);
    Anchor anchor = Anchor::FILL;
    anchor.min[axis] = Clamp01(NormalizedPosition(axis)) * (1 - share);
    anchor.max[axis] = anchor.min[axis] + share;
    settings.scrollbarThumb->SetAnchor(anchor);
}

} // namespace veyla
