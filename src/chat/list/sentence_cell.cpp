/*
 * Builds the chat's list of sentences and fits each cell to the sentence it shows. When the list
 * gives a cell an index, ScrollCellIndex fetches the sentence from UserInterfaceController, sets
 * the text and badge, and only then lays out a bubble or a chapter title, whose measurements
 * depend on them. Events addressed by sentence number later change the spinner or replace it with
 * the finished bubble. Cells are reused, so both layouts must set everything that the other
 * changes. The width comes from ChatWidthController on the list's own object, which must exist
 * before a sentence is laid out.
 */
#include "chat/list/sentence_cell.h"

#include "chat/conversation/user_interface_controller.h"
#include "engine/animation/animator.h"
#include "engine/text/unicode.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/language/text_adapters.h"
#include "framework/scaling/perfect_pixel.h"
#include "framework/ui/skin.h"

#include <cmath>

namespace veyla::chat {
namespace {

using story::Sentence;

constexpr float SPINNER_LAG_SECONDS = 0.8f;
constexpr float CLOSE_LINE_SPACING = 0.9f;
constexpr float TITLE_SIZE = 6;
constexpr Color TITLE_COLOR{0.35f, 0.67f, 0.62f, 1};

/// A bubble has a lane that is this much narrower than the list, and this far off its middle towards the speaker.
constexpr float LANE_MARGINS = 16;
constexpr float BUBBLE_X = 6;
// A centred lane would leave 8 on each side; moved 6 towards the speaker, it leaves 2 on the near
// side and 14 on the far one.
constexpr float NEAR_MARGIN = LANE_MARGINS / 2 - BUBBLE_X;
/// From a bubble's edges to its text.
constexpr float TAIL_PADDING = 8;
constexpr float END_PADDING = 5;
/// Between the text and a badge, where there is room.
constexpr float BADGE_GAP = 2;
/// The share of a one-line cell that stays free below its bubble.
constexpr float GAP_SHARE = 0.16f;

struct BubbleLook {
    const char* sprite;
    Color letters;
    bool isOnTheRight = false;
};

// The default covers the player and any owner not named here. Chapter titles do not come this way,
// as LayOutTitle sets their look.
BubbleLook LookOf(Sentence::Owner owner) {
    switch (owner) {
    case Sentence::K_CHARACTER_SENTENCE:
        return {"chat/bubbles/character", {0.14f, 0.86f, 0.74f, 1}};
    case Sentence::K_HACKER_SENTENCE:
        return {"chat/bubbles/hacker", WHITE};
    case Sentence::K_ITEM_SENTENCE:
        return {"chat/bubbles/item", {0, 0.34f, 0.28f, 1}};
    default:
        return {"chat/bubbles/player", WHITE, true};
    }
}

/// Gives the cells their width, and has them laid out afresh when it changes.
class ChatWidthController : public Singleton<ChatWidthController> {
public:
    float GetPanelWidth() const { return GetObject().Size().x; }

private:
    void OnCreate() override { currentWidth = GetPanelWidth(); }

    void OnResized() override {
        // The exchange stores the new width and yields the old one, so a change of height alone
        // refills nothing. The width is stored even while there is no controller to refill the
        // chat.
        if (std::exchange(currentWidth, GetPanelWidth()) != GetPanelWidth() && UserInterfaceController::instance)
            UserInterfaceController::instance->RefillChat();
    }

    float currentWidth = 0;
};

Object& AddBadge(Object& bubble) {
    constexpr skin::TextLook LABEL{.size = 4.5f, .color = palette::PAPER, .bold = true};
    const Placement place{
        .anchor = Anchor::RIGHT, .position = {-1.5f, 0.5f}, .size = ChatMetrics::Current().itemMarker.size};
    Object& badge = skin::AddPicture(bubble, "Badge", place, "chat/bubbles/badge").GetObject();
    skin::AddLabel(badge, "Label", Placement::Fill(1), "UI/[NEW_ITEM]", LABEL);
    return badge;
}

Object& BuildSentenceCell(Object& parent) {
    Object& cell = parent.AddChild("Cell");
    Image& bubble = skin::AddPicture(cell, "Bubble", {}, {});
    Text& text = AddText(bubble.GetObject(), "Text", {}, {.colorTags = false});
    text.GetObject().Add<AdaptChatSentenceToLanguage>();
    // A sibling of the bubble rather than its child, so that it can show while the bubble is
    // inactive.
    Image& spinner = skin::AddPicture(cell, "Spinner", {.anchor = Anchor::TOP_LEFT, .position = {NEAR_MARGIN, 0}},
                                      "chat/bubbles/stopped");
    cell.Add<SentenceIndexCallback>(
        SentenceIndexCallback::Parts{.cellLayout = cell.Add<LayoutElement>(),
                                     .bubble = bubble,
                                     .text = text,
                                     .newItemMarker = AddBadge(bubble.GetObject()),
                                     .spinner = spinner.GetObject().Add<Animator>("chat/spinner")});
    return cell;
}

} // namespace

void SentenceIndexCallback::OnCreate() {
    // Kept because a title overwrites the text's size, and the same cell may show an ordinary
    // sentence next.
    fontSize = parts.text->FontSize();
    if (metrics.hasCloseLines)
        parts.text->SetLineSpacing(CLOSE_LINE_SPACING);
    Listen(&SentenceIndexCallback::OnChangeSpinnerEvent);
    Listen(&SentenceIndexCallback::OnSentenceShowFinalEvent);
}

// Needs a living UserInterfaceController. An index outside the sentences still renames the cell
// and becomes its `cellIndex`, but leaves what it shows as it was.
void SentenceIndexCallback::ScrollCellIndex(int index) {
    cellIndex = index;
    GetObject().SetName("Cell " + std::to_string(index));
    const UserInterfaceController& chat = *UserInterfaceController::instance;
    if (index < 0 || index >= std::ssize(chat.sentenceList))
        return;

    const Sentence& sentence = chat.sentenceList[index];
    const bool isTitle = sentence.owner == Sentence::K_CHAPTER_TITLE;
    parts.text->SetText(isTitle ? unicode::ToUpper(sentence.text) : sentence.text);
    parts.text->SetFontSize(isTitle ? TITLE_SIZE : fontSize);
    parts.text->SetBestFit(isTitle);
    parts.text->SetAlignment(isTitle ? Alignment::LOWER_CENTRE : Alignment::MIDDLE_LEFT);
    // Must come before the layout, since LayOutSentence reads this flag to make room for the
    // badge.
    parts.newItemMarker->SetActive(sentence.owner == Sentence::K_ITEM_SENTENCE);
    if (isTitle)
        LayOutTitle();
    else
        LayOutSentence(sentence.owner);
    // Only the sentence at `addedCellIndex` is being typed; any other shows its bubble at once,
    // which also clears a spinner left from the cell's last use.
    SetTyping(index == chat.addedCellIndex);
}

int SentenceIndexCallback::LineCount() const {
    return parts.text->LineCount();
}

void SentenceIndexCallback::LayOutSentence(Sentence::Owner owner) {
    const BubbleLook look = LookOf(owner);
    const bool hasBadge = parts.newItemMarker->IsActiveSelf();
    const float padding = TAIL_PADDING + (hasBadge ? metrics.itemMarker.textInset : END_PADDING);
    // In a list 100 wide, a bubble without a badge has a padding of 8 + 5 = 13, which leaves the
    // text 100 - 16 - 13 = 71.
    const float room = ChatWidthController::instance->GetPanelWidth() - LANE_MARGINS - padding;
    Text& text = *parts.text;
    text.SetColor(look.letters);
    // The text gets its full width before its lines are counted, because the width decides where
    // they break.
    text.GetObject().Place({.anchor = Anchor::LEFT,
                            .position = {look.isOnTheRight ? END_PADDING : TAIL_PADDING, 0},
                            .size = {room, metrics.cellHeight}});

    const float height = metrics.cellHeight + metrics.lineHeight * static_cast<float>(text.LineCount() - 1);
    parts.cellLayout->SetPreferredHeight(height);
    // A text 40.3 wide counts as 41, which makes a bubble of 54 with a padding of 13. Long texts
    // stop at `room`, so no bubble is wider than the lane.
    const float textWidth = std::min(std::ceil(text.Bounds().Size().x) + (hasBadge ? BADGE_GAP : 0), room);
    // The gap is a share of the one-line height, so it stays the same however many lines the
    // bubble has.
    const Vec2 size(textWidth + padding, height - Round(metrics.cellHeight * GAP_SHARE));
    // Only the height changes here. Narrowing the text to `textWidth` could break its lines anew,
    // after they have been counted.
    text.GetObject().SetSize({room, size.y});
    parts.bubble->SetSprite(look.sprite);
    parts.bubble->GetObject().Place({.anchor = look.isOnTheRight ? Anchor::TOP_RIGHT : Anchor::TOP_LEFT,
                                     .position = {look.isOnTheRight ? -NEAR_MARGIN : NEAR_MARGIN, 0},
                                     .size = size});
}

void SentenceIndexCallback::LayOutTitle() {
    constexpr Vec2 PLAQUE{150, 19};
    constexpr Placement TEXT{.position = {0, 2.5f}, .size = {130, 13}};
    // A title takes two plain cells' height whatever its length; its plaque is fixed, and the text
    // is fitted to it instead.
    parts.cellLayout->SetPreferredHeight(2 * metrics.cellHeight);
    parts.bubble->SetSprite("chat/bubbles/chapter");
    parts.bubble->GetObject().Place({.position = {0, 0.5f}, .size = PLAQUE});
    parts.text->SetColor(TITLE_COLOR);
    parts.text->GetObject().Place(TEXT);
}

void SentenceIndexCallback::SetTyping(bool isTyping) {
    // Bubble and spinner are always switched together, so exactly one of them is active. Hiding
    // the bubble hides its text and badge too.
    parts.bubble->GetObject().SetActive(!isTyping);
    parts.spinner->GetObject().SetActive(isTyping);
    if (isTyping)
        parts.spinner->Play("Loading");
}

void SentenceIndexCallback::OnChangeSpinnerEvent(const ChangeSpinnerEvent& event) {
    // Every cell hears every event, so each must pick out its own by the index it shows now.
    if (event.sentenceID == cellIndex)
        Start(ChangeSpinner(event.type));
}

Routine SentenceIndexCallback::ChangeSpinner(ChangeSpinnerEvent::Type type) {
    co_await Seconds(SPINNER_LAG_SECONDS);
    // The sentence may have been finished during the wait, which hides the spinner; there is
    // nothing left to play then.
    if (parts.spinner->IsRunning())
        parts.spinner->Play(type == ChangeSpinnerEvent::Type::PAUSE ? "Stopped" : "Loading");
}

void SentenceIndexCallback::OnSentenceShowFinalEvent(const SentenceShowFinalEvent& event) {
    if (event.sentenceID == cellIndex)
        SetTyping(false);
}

RecyclingScrollRect& BuildSentenceList(Object& parent, const Placement& placement) {
    // The gamepad's stick then scrolls as many lines a second on any screen.
    const auto speed = static_cast<float>(StandardPixelScale());
    RecyclingScrollRect& list =
        BuildRecyclingList(parent, "ChatScroll", placement,
                           {.cell = BuildSentenceCell, .reverseDirection = true, .manualScrollSpeed = speed});
    list.GetObject().Add<ChatWidthController>();
    return list;
}

} // namespace veyla::chat
