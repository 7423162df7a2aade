#pragma once

#include "engine/core/component.h"
#include "puzzles/shaturanga/controller_puzzle_09.h"

namespace veyla {
class BoardScaler;
class BoxCollider;
class ShowHideSpriteRenderer;
class SpriteAlphaOscillator;
} // namespace veyla

namespace veyla::puzzles {

struct MobilePreviewParts {
    /// The scene's puzzle scaler, whose scale the panel takes once it is known.
    Handle<BoardScaler> scalePuzzle;
    std::vector<Handle<ShowHideSpriteRenderer>> piecesToShowHide;
    Handle<SpriteAlphaOscillator> glowAlphaOscillator;
    PreviewView view;
    Symbol symbolsSprites;
    Handle<BoxCollider> backgroundBoxCollider;
    Handle<Object> rotatorsHolder;
    /// A backing for the exit button, over the enlarged board.
    Handle<Object> safeAreaGO;
    Handle<Object> backgroundGO;
    Handle<Object> holderPreviewGO;
};

/// While the board is zoomed in, the selected piece is shown large on the right half of the screen instead of beside
/// the board. It follows the board controller's piece events.
class PreviewShaturangaMobile : public Component {
public:
    static constexpr float SHOW_SPEED = PiezaPreview::SHOW_SPEED;

    explicit PreviewShaturangaMobile(MobilePreviewParts parts) : parts(std::move(parts)) {}

    void Show();
    void Hide();
    /// At once, and without leaving anything to come.
    void AutoHide();
    void UpdatePreview();
    void OnZoomChanged(bool zoomedIn);

    bool IsShown() const { return isShown; }
    float Scale() const { return scale; }

private:
    void OnStart() override;
    Routine GetScale();
    void PositionSafeArea();
    void RescaleBackground();
    void PositionHolder();
    void Init();

    void OnZoomChangedEvent(const ZoomChangedEvent& event) { OnZoomChanged(event.isZoomedIn); }
    void OnPiezaShaturangaSelectedEvent(const PiezaShaturangaSelectedEvent& event);
    void OnPiezaShaturangaRotatedEvent(const PiezaShaturangaRotatedEvent& event);
    void OnPiezaShaturangaCorrectEvent(const PiezaShaturangaCorrectEvent& event);

    MobilePreviewParts parts;
    PreviewArt art;
    PiezaPreview preview;
    float scale = -1;
    int totalElements = 0;
    bool isInitialised = false;
    bool isPiezaSelected = false;
    Handle<PiezaPuzzle09> piezaSelected;
    bool isZoomedIn = false;
    bool isShown = false;
};

} // namespace veyla::puzzles
