/*
 * Lays out one answer row of the stats view and changes its look as results arrive.
 * BuildFeedbackOption makes the pictures and labels and hands them to a FeedbackOption, whose
 * canvas group starts at alpha 0, so text and percentage can be filled in unseen. Show then fades
 * the whole row in through that group, while Select and SetUserSelection recolour single parts to
 * mark an answer.
 */
#include "menus/stats/feedback_option.h"

#include "framework/ui/skin.h"

#include <fmt/format.h>

namespace veyla::menus {
namespace {

constexpr float BACKDROP_ALPHA = 0.05f;
constexpr float BAR_ALPHA = 0.2f;
constexpr float PERCENT_WIDTH = 24;
constexpr float MARGIN = 4;

} // namespace

void FeedbackOption::OnCreate() {
    parts.canvasGroup->SetAlpha(0);
    parts.arrowSelectedAnswer->SetAlpha(0);
    parts.percentText->SetAlpha(0);
    parts.statsBackgroundImage->SetAlpha(BACKDROP_ALPHA);
    parts.statsForeground->SetAlpha(BAR_ALPHA);
}

// The number is printed unrounded, and the bar takes the same share of the row's width: 45 gives
// 0.45 * 140 = 63. The bar's y delta is passed back unchanged, so its height stays as built.
void FeedbackOption::SetPercent(double percent) {
    constexpr double WHOLE = 100;
    parts.percentText->SetText(fmt::format("{}%", percent));
    Object& bar = parts.statsForeground->GetObject();
    bar.SetSizeDelta({static_cast<float>(percent / WHOLE) * SIZE.x, bar.SizeDelta().y});
}

void FeedbackOption::Show(float delay) {
    parts.percentText->SetAlpha(1);
    FadeTo(parts.canvasGroup, 1, REVEAL_SECONDS).Delayed(delay);
}

// The bar is built disabled, and this is what turns it on. Its colour is given with BAR_ALPHA,
// because plain white would lose the faint look set in OnCreate.
void FeedbackOption::Select() {
    parts.statsForeground->SetEnabled(true);
    parts.statsForeground->SetColor(WHITE.WithAlpha(BAR_ALPHA));
    parts.optionText->SetColor(WHITE);
    parts.percentText->SetColor(WHITE);
}

void FeedbackOption::SetUserSelection() {
    parts.statsForeground->SetColor(WHITE.WithAlpha(BAR_ALPHA));
    parts.optionText->SetColor(WHITE);
    // OnCreate left the arrow at alpha 0, so setting opaque white is what makes it appear.
    parts.arrowSelectedAnswer->SetColor(WHITE);
    parts.percentText->SetAlpha(1);
}

FeedbackOption& BuildFeedbackOption(Object& parent, std::string name, Vec2 position) {
    constexpr skin::TextLook LOOK = skin::BODY.Colored(palette::MIST);
    constexpr Vec2 SIZE = FeedbackOption::SIZE;
    Object& row = parent.AddChild(std::move(name), {.position = position, .size = SIZE});
    Image& backdrop = skin::AddPicture(row, "Backdrop", Placement::Fill(), {});
    Image& bar = skin::AddPicture(row, "Bar", {.anchor = Anchor::LEFT_EDGE, .size = {1, 0}}, {});
    bar.SetEnabled(false);
    // The label gets what the percentage and the margins leave: 140 - 24 - 2 * 4 = 108.
    const Placement words{
        .anchor = Anchor::LEFT_EDGE, .position = {MARGIN, 0}, .size = {SIZE.x - PERCENT_WIDTH - 2 * MARGIN, 0}};
    const Placement share{.anchor = Anchor::RIGHT_EDGE, .position = {-MARGIN, 0}, .size = {PERCENT_WIDTH, 0}};
    // The pivot is the arrow's own right middle, so it hangs outside the row's left edge and takes
    // no room from the text.
    const Placement beside{.anchor = Anchor::LEFT, .position = {-1, 0.5f}, .pivot = Vec2{1, 0.5f}};
    return row.Add<FeedbackOption>(FeedbackOption::Parts{
        .optionText = skin::AddLabel(row, "Option", words, {}, LOOK.Aligned(Alignment::MIDDLE_LEFT)),
        .percentText = skin::AddLabel(row, "Percent", share, {}, LOOK.Aligned(Alignment::MIDDLE_RIGHT)),
        .statsForeground = bar,
        .statsBackgroundImage = backdrop,
        .arrowSelectedAnswer = skin::AddPicture(row, "Arrow", beside, "screens/stats/hand"),
        .canvasGroup = row.Add<CanvasGroup>()});
}

} // namespace veyla::menus
