/*
 * Sizes the photo puzzle's objects to the screen and turns presses on the background into brick
 * events. FotoBackgroundDragger queues a release at once but a press after a delay, and then under
 * conditions. FotoScalator scales its object once, on creation, so a later change of screen size
 * is not followed.
 */
#include "puzzles/photo/foto_board.h"

#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "puzzles/common/puzzle_events.h"
#include "puzzles/photo/foto_dragger_script.h"
#include "puzzles/zoom/zoom_board.h"

namespace veyla::puzzles {

void FotoBackgroundDragger::OnCreate() {
    const Handle<Collider> collider = GetObject().Get<Collider>();
    collider->pressed.Connect(this, [this] { OnPointerDown(); });
    collider->released.Connect(this, [this] { OnPointerUp(); });
}

void FotoBackgroundDragger::OnStart() {
    GetObject().SetScale({static_cast<float>(Screen::Width() / 2), static_cast<float>(Screen::Height() / 2)});
}

void FotoBackgroundDragger::OnPointerDown() {
    // PressBoard checks for a dragged plate after the delay, so a drag begun meanwhile still holds
    // the press back.
    After(PRESS_DELAY, &FotoBackgroundDragger::PressBoard).Unscaled();
}

void FotoBackgroundDragger::PressBoard() {
    const bool isDragging = FotoDraggerScript::instance && FotoDraggerScript::instance->isPlateDragging();
    if (!isDragging && ZoomPuzzle15::instance && ZoomPuzzle15::instance->IsZoomInScale())
        QueueEvent(BrickInteractionEvent{.type = BrickInteractionType::PRESS});
}

void FotoBackgroundDragger::OnPointerUp() {
    QueueEvent(BrickInteractionEvent{.type = BrickInteractionType::RELEASE});
}

void FotoScalator::OnCreate() {
    scalesUnder += ChooseOverride(overrides).scalesDown;
    GetObject().SetScale(Vec2(Scale()));
}

float FotoScalator::Fits() {
    // The smaller ratio wins, so the picture fits in both directions.
    return std::min(static_cast<float>(Screen::Height()) / PICTURE_SIZE.y,
                    static_cast<float>(Screen::Width()) / PICTURE_SIZE.x);
}

float FotoScalator::Scale() const {
    return Fits() - scalesUnder;
}

} // namespace veyla::puzzles
