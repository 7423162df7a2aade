/*
 * Builds the speech bubbles of both speakers and animates them. A bubble starts transparent and
 * with no height; setting its text gives it its height, and the show and hide calls then move and
 * fade it. Its resting height is fixed when it is built, so one bubble can be shown again and
 * again from the same place.
 */
#include "puzzles/finalbattle/bubble_text.h"

#include "engine/ui/text.h"
#include "framework/ui/skin.h"

namespace veyla::puzzles {
namespace {

struct BubbleLook {
    const char* name;
    const char* frame;
    float width;
    skin::TextLook text;
};

constexpr BubbleLook VEYLA_BUBBLE{"VeylaText", "puzzles/battle/speech/veyla", 126,
                                  skin::BODY.Colored(palette::ENGRAVING).Aligned(Alignment::MIDDLE_LEFT)};
constexpr BubbleLook PLAYER_BUBBLE{"UserText", "puzzles/battle/speech/player", 150,
                                   skin::BODY.Sized(7).Colored(palette::GLOW)};
constexpr float FRAME_OUTSET = 2;
constexpr float SIDE_MARGIN = 3;
// Pivoted on its top edge, so it hangs below the bubble, 14 to the left of the middle.
constexpr Placement TAIL_PLACE{.anchor = Anchor::BOTTOM, .position = {-14, 0}, .pivot = Vec2{0.5f, 1}};

} // namespace

// The text goes in first because the height is measured from it. The bubble's pivot is on its
// lower edge, so a longer sentence makes it grow upwards.
void FinalBattleBubbleText::SetText(std::string sentence) {
    text->SetText(std::move(sentence));
    GetObject().SetSize({GetObject().Size().x, text->PreferredHeight() + TEXT_MARGIN});
}

void FinalBattleBubbleText::DoShow(float delay) {
    // The drop below the resting height happens at once, even when the rise and the fade are
    // delayed. It goes unseen as long as the bubble is still transparent.
    GetObject().SetLocalPosition({GetObject().LocalPosition().x, yShow - SHOW_RISE});
    MoveYTo(GetObject(), yShow, SECONDS).Delayed(delay);
    FadeTo(canvasGroup, 1, SECONDS).Delayed(delay);
}

void FinalBattleBubbleText::DoRemove() {
    FadeTo(canvasGroup, 0, SECONDS);
}

void FinalBattleBubbleText::MoveAndFade(float y, float alpha) {
    MoveYTo(GetObject(), y, SECONDS);
    FadeTo(canvasGroup, alpha, SECONDS);
}

FinalBattleBubbleText& BuildBubble(Object& parent, Speaker speaker, Vec2 position) {
    const BubbleLook& look = speaker == Speaker::VEYLA ? VEYLA_BUBBLE : PLAYER_BUBBLE;
    Object& bubble =
        parent.AddChild(look.name, {.position = position, .size = {look.width, 0}, .pivot = Vec2{0.5f, 0}});
    skin::AddPicture(bubble, "Frame", Placement::Fill(-FRAME_OUTSET), look.frame);
    if (speaker == Speaker::VEYLA)
        skin::AddPicture(bubble, "Tail", TAIL_PLACE, "puzzles/battle/speech/tail");
    // The margin is taken from both sides: Veyla's 126 leaves 120 for the text, the player's 150
    // leaves 144.
    Text& text = skin::AddLabel(bubble, "Text", {.anchor = Anchor::FILL, .size = {-2 * SIDE_MARGIN, 0}}, "", look.text);
    auto& group = bubble.Add<CanvasGroup>(CanvasGroupSettings{.alpha = 0, .blocksPointer = false});
    return bubble.Add<FinalBattleBubbleText>(text, group, position.y);
}

} // namespace veyla::puzzles
