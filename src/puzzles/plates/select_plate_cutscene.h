#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "framework/scene_change/fade_controller.h"

#include <array>

namespace veyla {
class Image;
}

namespace veyla::puzzles {

/// A saucer of the choice, which pulses until it is switched off.
class PlateButtonController : public Component {
public:
    static constexpr float K_FADE_TIME = 1;
    static constexpr float K_UNSELECTED_ALPHA = 0.5f;

    PlateButtonController(Handle<Image> normalImage, Handle<Image> highlightedImage)
        : highlightedImage(highlightedImage), normalImage(normalImage) {}

    void SetPlateHighlighted();
    void SetPlateOff();

private:
    Handle<Image> highlightedImage;
    Handle<Image> normalImage;
    Tween currentTweener;
};

struct PlateChoiceParts {
    /// Over the whole screen.
    Handle<Image> blackImage;
    Handle<Image> characterHeadImage;
    /// Her head turned to each saucer, left to right.
    std::array<Sprite, 3> characterHeadSpritesArray;
    std::array<Handle<PlateButtonController>, 3> plateButtonArray;
};

/// Five seconds in which she looks from one broken saucer to the next, before the player chooses in the chat. It
/// takes no input, and ends in black.
class SelectPlateCutsceneScript : public Component {
public:
    using EndFadeCallback = Callback<>;

    static constexpr float sceneTimeToEnd = 5;   // NOLINT(readability-identifier-naming)
    static constexpr float maxMoveHeadTime = 2;  // NOLINT(readability-identifier-naming)
    static constexpr float minMoveHeadTime = 1;  // NOLINT(readability-identifier-naming)
    static constexpr float fadeDuration = 0.35f; // NOLINT(readability-identifier-naming)

    explicit SelectPlateCutsceneScript(const PlateChoiceParts& parts) : parts(parts) {}

    void StartFade(FadeDirection direction, EndFadeCallback callback);
    void TriggerPuzzleEnded();

private:
    void OnCreate() override;
    void OnUpdate() override;

    void StartHeadWait();
    void MoveHead();
    void Fade();

    PlateChoiceParts parts;
    int currentPlate = 1;
    float moveHeadTime = 0;
    float currentHeadTime = 0;
    bool isAutoMovementActive = false;
    bool isFading = false;
    float fadeProgress = 0;
    Color fadeStartColor = CLEAR;
    Color fadeEndColor = BLACK;
    EndFadeCallback endFadeCallback;
    float sceneTimeCounter = 0;
    bool sceneDidEnd = false;
};

} // namespace veyla::puzzles
