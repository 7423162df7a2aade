#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace veyla {
class CanvasGroup;
class GenericButtonScript;
class Text;
} // namespace veyla

namespace veyla::puzzles {

class HintImageSlider;

struct HintsPanelParts {
    Handle<GenericButtonScript> adsButton;
    Handle<GenericButtonScript> hintsButton;
    Handle<GenericButtonScript> bypassPuzzleButton;
    Handle<Text> videoRewardTimesText;
    Handle<CanvasGroup> hintCanvasGroup;
    Handle<HintImageSlider> hintImageSlider;
};

/// The panel beside a puzzle: one rewarded video unlocks its hint pictures, and a second one the bypass.
class HintsController : public Singleton<HintsController> {
public:
    HintsController(const HintsPanelParts& parts, std::vector<Sprite> images)
        : parts(parts), images(std::move(images)) {}

    bool IsHintShown() const { return isHintShown; }

    void OnClickAdsButton();
    void OnClickShowHintButton();
    void OnClickCloseHint() { SetHintShown(false); }
    void OnClickBypassPuzzleButton();
    static void SetPositionY(Object& element, float y);

private:
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr int VIDEOS_FOR_HINTS = 1;
    static constexpr int VIDEOS_FOR_BYPASS = 2;

    void OnCreate() override;
    void OnUpdate() override;
    void OnRewarded();
    /// Videos are offered for as long as they unlock something.
    void CheckIfThereIsVideoRewardsAvailable();
    void ShowCounter();
    void SetHintShown(bool shown);

    HintsPanelParts parts;
    std::vector<Sprite> images;
    int adsShown = 0;
    bool isHintShown = false;
    Tween fade;
};

/// Puts the buttons in the top left corner of `holder`, which covers a pixel canvas, and the hint window over them.
HintsController& BuildHintsPanel(Object& holder, std::vector<Sprite> images);

/// How far the keys reach in from the left edge of the screen, with a margin after them, in screen pixels. They stand
/// on the exit dialog's canvas, and so grow with it.
float HintKeysReach();

} // namespace veyla::puzzles
