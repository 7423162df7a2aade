#pragma once

#include "engine/core/component.h"

#include <string>

namespace veyla {
class CanvasGroup;
class Text;
} // namespace veyla

namespace veyla::puzzles {

/// A speech bubble, unseen at first. It keeps its width and is as high as its text.
class FinalBattleBubbleText : public Component {
public:
    /// `yShow` is the height at which it rests when shown.
    FinalBattleBubbleText(Handle<Text> text, Handle<CanvasGroup> canvasGroup, float yShow)
        : text(text), canvasGroup(canvasGroup), yShow(yShow) {}

    void SetText(std::string sentence);
    float GetBubbleHeight() const { return GetObject().Size().y; }

    /// Rises into place as it fades in.
    void DoShow(float delay);
    /// Rises by `amount` and fades to a half.
    void DoHide(float amount) { MoveAndFade(yShow + amount, HALF_HIDDEN_ALPHA); }
    /// Moves to that height and fades out.
    void DoHideY(float yDest) { MoveAndFade(yDest, 0); }
    /// Fades out where it is.
    void DoRemove();

private:
    static constexpr float SECONDS = 1;
    static constexpr float TEXT_MARGIN = 3.5f;
    static constexpr float SHOW_RISE = 15;
    static constexpr float HALF_HIDDEN_ALPHA = 0.5f;

    void MoveAndFade(float y, float alpha);

    Handle<Text> text;
    Handle<CanvasGroup> canvasGroup;
    float yShow;
};

enum class Speaker { VEYLA, PLAYER };

/// `position` is where the middle of its lower edge rests.
FinalBattleBubbleText& BuildBubble(Object& parent, Speaker speaker, Vec2 position);

} // namespace veyla::puzzles
