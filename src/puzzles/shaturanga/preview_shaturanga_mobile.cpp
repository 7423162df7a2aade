/*
 * Shows the selected piece large while the board is zoomed in, driven by zoom and piece events.
 * Setup has to wait for the puzzle's scale, so events may arrive before the panel can draw. Show
 * then just records that it is wanted, and Init makes the missed drawing.
 */
#include "puzzles/shaturanga/preview_shaturanga_mobile.h"

#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/effects/alpha_oscillators.h"
#include "framework/effects/faders.h"
#include "framework/scaling/canvas_scalers.h"
#include "framework/scaling/object_scalers.h"

namespace veyla::puzzles {

void PreviewShaturangaMobile::OnStart() {
    totalElements = static_cast<int>(parts.piecesToShowHide.size());
    Listen(&PreviewShaturangaMobile::OnZoomChangedEvent);
    Listen(&PreviewShaturangaMobile::OnPiezaShaturangaSelectedEvent);
    Listen(&PreviewShaturangaMobile::OnPiezaShaturangaRotatedEvent);
    Listen(&PreviewShaturangaMobile::OnPiezaShaturangaCorrectEvent);
    parts.rotatorsHolder->SetActive(false);
    // Hidden before the wait begins, so the panel does not show while the scale is unknown.
    AutoHide();
    Start(GetScale());
}

Routine PreviewShaturangaMobile::GetScale() {
    // A scaleDest of -1 means not ready yet. The layout below needs the real value, since
    // RescaleBackground divides by it.
    while (!parts.scalePuzzle || parts.scalePuzzle->scaleDest == -1)
        co_await NextFrame();
    scale = parts.scalePuzzle->scaleDest;
    GetObject().SetScale({scale, scale});
    GetObject().SetWorldPosition({0, static_cast<float>(Screen::Height()) / 2});
    PositionSafeArea();
    RescaleBackground();
    PositionHolder();
    Init();
}

// World units here are screen pixels from the centre. On 1920 by 1080 with s at 1, the margin is
// 10, the place (-915, 495) and the size 106 by 66.
void PreviewShaturangaMobile::PositionSafeArea() {
    const float s = ExitCanvasScalator::GetScale();
    const float margin = 10 * s;
    const Vec2 screen = Screen::Size();
    Object& safeArea = *parts.safeAreaGO;
    safeArea.SetWorldPosition({50 * s - screen.x / 2 - margin / 2, screen.y / 2 - 50 * s + margin / 2});
    safeArea.SetScale({96 * s + margin, 56 * s + margin});
    safeArea.SetActive(false);
}

void PreviewShaturangaMobile::RescaleBackground() {
    const Vec2 screen = Screen::Size();
    // Dividing offsets the panel's own scale: 1920 by 1080 at scale 2 gives 480 by 540, which
    // doubled is half the width and the full height.
    parts.backgroundGO->SetScale({screen.x * 0.5f / scale, screen.y / scale});
}

void PreviewShaturangaMobile::PositionHolder() {
    // A quarter of the width right of centre is the middle of the right half.
    parts.holderPreviewGO->SetWorldPosition({static_cast<float>(Screen::Width()) * 0.25f, 0});
}

void PreviewShaturangaMobile::Init() {
    if (!ControllerPuzzle09::instance)
        return;
    // Copied because the emblems are replaced for this panel alone. The preview keeps a pointer to
    // this member, so it must outlive the preview's use. Having no rest places, this preview must
    // not be asked for its positions.
    art = ControllerPuzzle09::instance->Parts().preview;
    art.symbolsSprites = parts.symbolsSprites;
    preview = PiezaPreview(&art, parts.view, std::nullopt);
    isInitialised = true;
    if (isShown)
        UpdatePreview();
}

void PreviewShaturangaMobile::OnZoomChanged(bool zoomedIn) {
    isZoomedIn = zoomedIn;
    if (isPiezaSelected) {
        if (zoomedIn)
            Show();
        else
            Hide();
    }
    // Comes after Hide, which turns the backing off. It follows the zoom even when no piece is
    // selected.
    parts.safeAreaGO->SetActive(zoomedIn);
}

void PreviewShaturangaMobile::OnPiezaShaturangaSelectedEvent(const PiezaShaturangaSelectedEvent& event) {
    isPiezaSelected = true;
    // Remembered when zoomed out too, so that zooming in later can show it.
    piezaSelected = event.pieza;
    if (isZoomedIn)
        Show();
}

void PreviewShaturangaMobile::OnPiezaShaturangaRotatedEvent(const PiezaShaturangaRotatedEvent&) {
    // Show also serves as the redraw for a panel already open.
    if (isZoomedIn)
        Show();
    else
        Hide();
}

void PreviewShaturangaMobile::OnPiezaShaturangaCorrectEvent(const PiezaShaturangaCorrectEvent& event) {
    piezaSelected = event.pieza;
    if (isZoomedIn)
        Show();
}

void PreviewShaturangaMobile::Show() {
    // Set before drawing, so that Init can catch up if setup is not finished.
    isShown = true;
    parts.rotatorsHolder->SetActive(true);
    parts.glowAlphaOscillator->SetEnabled(true);
    for (const Handle<ShowHideSpriteRenderer>& fader : parts.piecesToShowHide)
        fader->Show();
    UpdatePreview();
    parts.backgroundBoxCollider->SetEnabled(true);
}

void PreviewShaturangaMobile::UpdatePreview() {
    if (!isInitialised || !piezaSelected)
        return;
    preview.Draw(*piezaSelected, true);
    // A locked piece can no longer be turned, so its rotators are hidden.
    if (piezaSelected->IsLocked())
        preview.HideRotators();
    else
        preview.ShowRotators();
}

void PreviewShaturangaMobile::Hide() {
    isShown = false;
    parts.glowAlphaOscillator->SetEnabled(false);
    parts.safeAreaGO->SetActive(false);
    for (const Handle<ShowHideSpriteRenderer>& fader : parts.piecesToShowHide)
        fader->Hide();
    parts.backgroundBoxCollider->SetEnabled(false);
    // The holder stays active for 0.5 seconds after the faders start, so the rotators do not
    // vanish at once.
    After(SHOW_SPEED, [this] { parts.rotatorsHolder->SetActive(false); }).Unscaled();
}

void PreviewShaturangaMobile::AutoHide() {
    isShown = false;
    parts.glowAlphaOscillator->SetEnabled(false);
    parts.rotatorsHolder->SetActive(false);
    for (const Handle<ShowHideSpriteRenderer>& fader : parts.piecesToShowHide)
        fader->AutoHide();
    parts.backgroundBoxCollider->SetEnabled(false);
}

} // namespace veyla::puzzles
