#pragma once

#include "engine/render/sprite.h"
#include "puzzles/teletext/teletext_events.h"

#include <vector>

namespace veyla {
class Image;
class LookForCollider2D;
class TVStaticEffect;
} // namespace veyla

namespace veyla::puzzles {

class TeletextNavigation;

/// The remote, which passes typed digits on to the television until the puzzle is won.
class MandoController : public Singleton<MandoController> {
public:
    explicit MandoController(Handle<TeletextNavigation> teletextNavigation) : teletextNavigation(teletextNavigation) {}

    void Initialization() {}
    void OnNumberButtonClick(int id);

private:
    Handle<TeletextNavigation> teletextNavigation;
};

/// Slides the remote up from the bottom of the screen, or back down, when its handle is pressed.
class ToggleMando : public Component {
public:
    static constexpr float HIDDEN_PEEK = 19;
    /// The part of the remote that stays below the screen when it is up.
    static constexpr float SHOWN_BELOW = 80;
    static constexpr float RIGHT_MARGIN = 20;

    ToggleMando(Handle<Object> mando, Handle<Object> dragger, Handle<Object> mandoBackground, float speed = 0.5f)
        : mando(mando), dragger(dragger), mandoBackground(mandoBackground), SPEED(speed) {}

    void OnPressHandler();
    void UpdatePosition();
    void onMovementComplete(); // NOLINT(readability-identifier-naming)
    void ForceHide();
    bool IsShown() const { return isShown; }
    bool IsMoving() const { return moving.IsActive(); }

private:
    void OnStart() override;

    Handle<Object> mando;
    Handle<Object> dragger;
    Handle<Object> mandoBackground;
    bool isShown = false;
    float SPEED; // NOLINT(readability-identifier-naming)
    float yHide = 0;
    float yShow = 0;
    Tween moving;
};

/// A digit of the remote.
class ButtonNumber : public Component {
public:
    ButtonNumber(int id, Handle<Object> selectedImage) : id(id), selectedImage(selectedImage) {}

    void OnClick();
    void DoSelected();
    void DoUnSelected();
    int Id() const { return id; }

private:
    void OnCreate() override { DoUnSelected(); }

    int id;
    Handle<Object> selectedImage;
};

/// The look of a digit while the pointer holds it. The digit is typed when it is let go.
class ButtonNumberHandler : public Component {
public:
    ButtonNumberHandler(Sprite pressImage, Handle<Object> text) : pressImage(pressImage), text(text) {}

    void OnPressHandler();
    void OnReleaseHandler();

private:
    void OnCreate() override;

    Handle<ButtonNumber> buttonNumber;
    Sprite pressImage;
    Handle<Object> text;
    Sprite standardImage;
    Vec2 originalTextPosition{0, 0};
    Handle<Image> image;
    Vec2 downTextPosition{0, 0};
};

/// A colour button, which answers the riddle on the screen.
class ButtonColor : public Component {
public:
    /// `imageSelected` is the white frame that shows while the gamepad selects the button.
    ButtonColor(BUTTON_COLOR id, Handle<Image> imageSelected, Sprite pressedImage, Sprite releaseImage,
                Handle<Image> image)
        : imageSelected(imageSelected), id(id), pressedImage(pressedImage), releaseImage(releaseImage), image(image) {}

    void DoSelected();
    void DoUnSelected();
    void DoPressed();
    void DoReleased();
    void DoClick();
    BUTTON_COLOR Id() const { return id; }

private:
    void OnCreate() override { DoUnSelected(); }

    Handle<Image> imageSelected;
    BUTTON_COLOR id;
    Sprite pressedImage;
    Sprite releaseImage;
    Handle<Image> image;
};

class ColoresController : public Singleton<ColoresController> {
public:
    explicit ColoresController(std::vector<Handle<ButtonColor>> buttonsColor) : buttonsColor(std::move(buttonsColor)) {}

    /// Sent whatever the page shows; only a riddle listens.
    void DoSelectButton(int colorID);

private:
    std::vector<Handle<ButtonColor>> buttonsColor;
};

struct FilterTimes {
    float min;
    float max;
};

/// Now and then the picture rolls and snows for a moment, as an old set does.
class PuzzleTeletextCameraFiltersController : public Component {
public:
    static constexpr FilterTimes WAIT_FOR_FILTER_TIMES{10, 25};
    static constexpr FilterTimes TIMES_FILTER_ACTIVE{0.75f, 1.25f};

    explicit PuzzleTeletextCameraFiltersController(Handle<TVStaticEffect> cameraFilterTvVcr,
                                                   FilterTimes waitForFilterTimes = WAIT_FOR_FILTER_TIMES,
                                                   FilterTimes timesFilterActive = TIMES_FILTER_ACTIVE)
        : cameraFilterTvVcr(cameraFilterTvVcr), waitForFilterTimes(waitForFilterTimes),
          timesFilterActive(timesFilterActive) {}

    bool IsFilterActive() const { return isFilterActive; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void SetFilter(bool active);

    Handle<TVStaticEffect> cameraFilterTvVcr;
    FilterTimes waitForFilterTimes;
    FilterTimes timesFilterActive;
    float currentWaitTime = 0;
    float maxWaitTime = 0;
    float currentActiveTime = 0;
    float maxActiveTime = 0;
    bool isFilterActive = false;
};

/// The remote by gamepad: the left stick or the pad moves the selection among the buttons, Action1 presses the
/// selected one, and Action3 slides the remote up or down.
class PuzzleTeletextGamepadController : public Component {
public:
    explicit PuzzleTeletextGamepadController(Handle<ToggleMando> toggleMando) : toggleMando(toggleMando) {}

    Handle<Object> Selected() const { return currentButtonNumber; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void CheckInput();

    Handle<Object> currentButtonNumber;
    Handle<LookForCollider2D> lookForCollider2D;
    Handle<ToggleMando> toggleMando;
};

} // namespace veyla::puzzles
