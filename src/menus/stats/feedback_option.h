#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace veyla::menus {

/// Of each fade that brings in the stats.
inline constexpr float REVEAL_SECONDS = 1;

/// One answer of the stats view, with the share of the players who gave it.
class FeedbackOption : public Component {
public:
    static constexpr Vec2 SIZE{140, 14};

    struct Parts {
        Handle<Text> optionText;
        Handle<Text> percentText;
        /// The bar, as wide as the share.
        Handle<Image> statsForeground;
        Handle<Image> statsBackgroundImage;
        Handle<Image> arrowSelectedAnswer;
        Handle<CanvasGroup> canvasGroup;
    };

    explicit FeedbackOption(const Parts& parts) : parts(parts) {}

    void SetText(std::string text) { parts.optionText->SetText(std::move(text)); }
    void SetPercent(double percent);
    void Show(float delay);
    /// Marks the answer that the sentences speak of.
    void Select();
    /// Marks the player's own answer.
    void SetUserSelection();

private:
    void OnCreate() override;

    Parts parts;
};

FeedbackOption& BuildFeedbackOption(Object& parent, std::string name, Vec2 position);

} // namespace veyla::menus
