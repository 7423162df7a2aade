/*
 * Builds the credits dialog on a canvas of its own and turns between its two pages.
 * BuildImageCredits takes the names from a JSON table, lays both pages over each other in one
 * frame, and hands them to the controller together with the arrows. A click on an arrow goes
 * through the controller's instance to OnChangeContent. That moves the page index at once and
 * leaves the fading to the TurnPage routine, so the index already names the new page while the old
 * one is still fading out.
 */
#include "menus/start_menu/image_credits.h"

#include "engine/core/screen.h"
#include "engine/resources/content.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/ui/localized_text.h"
#include "framework/ui/skin.h"
#include "framework/utilities/small_components.h"
#include "menus/common/menu_style.h"

namespace veyla::menus {
namespace {

/// The panel is laid out for this many lines, at which an art pixel is this large.
constexpr float FULL_HEIGHT = 1080;
constexpr float ART_PIXEL = 6;
constexpr Vec2 PAGE_SIZE{220, 130};
/// Of the frame with an arrow on either side.
constexpr float PANEL_WIDTH = 280;

// `page` also settles the side: 0 puts the arrow at x = -130, any other page at 130. With `side`
// as "left" the sprites are "screens/keys/left_off" and "screens/keys/left". The image must have
// its unlit sprite before the button is added, because the button's constructor reads that sprite
// back as its inactive look.
Credits2ArrowButton& AddArrow(Object& frame, std::string name, int page, const std::string& side, ControlType bumper) {
    constexpr float FROM_MIDDLE = 130;
    const Placement placement{.position = {page == 0 ? -FROM_MIDDLE : FROM_MIDDLE, 0}};
    Image& image = AddImage(frame, std::move(name), placement, {.sprite = "screens/keys/" + side + "_off"});
    Object& object = image.GetObject();
    skin::AddPadGlyph(object, bumper, {.position = {0.5f, -18.5f}});
    auto& arrow = object.Add<Credits2ArrowButton>(page, image, "screens/keys/" + side);
    PointerTarget::Of(object).onClick.Connect(&arrow, &Credits2ArrowButton::OnClick);
    return arrow;
}

CanvasGroup& AddPage(Object& frame, std::string name, Sprite picture) {
    return skin::AddPicture(frame, std::move(name), {.size = PAGE_SIZE}, picture).GetObject().Add<CanvasGroup>();
}

// For text that comes from the JSON, callers give no term and set the text on the label that this
// returns.
Text& AddLine(const CanvasGroup& page, Vec2 position, Vec2 size, std::string term, const skin::TextLook& look) {
    return skin::AddLabel(page.GetObject(), "Line", {.position = position, .size = size}, std::move(term), look);
}

/// Where the publisher's name goes in its line.
constexpr std::string_view PUBLISHER_NAME = "NAME";

CanvasGroup& AddTeamPage(Object& frame, const Json& credits) {
    constexpr float X = 54;
    constexpr float WIDTH = 104;
    CanvasGroup& page = AddPage(frame, "TeamPage", "screens/credit_pages/team");
    AddLine(page, {X, 20}, {WIDTH, 10}, "Credits/[GAME_BY]", skin::BODY.Colored(palette::MIST));
    AddLine(page, {X, 8}, {WIDTH, 12}, {}, skin::HEADING.Colored(palette::GLOW))
        .SetText(credits.Require("team").String());
    AddLine(page, {X, -7}, {WIDTH, 16}, "Credits/[ROLES]", skin::BODY.Colored(palette::PAPER));
    AddLine(page, {X, -26}, {WIDTH, 16}, "Credits/[DEDICATION]", skin::BODY.Colored(palette::MIST));
    // The mark on the splash is the publisher's, and says so here.
    std::string published = Localize("Credits/[PUBLISHED_BY]");
    // A translation may put the name anywhere. In "Published by NAME" it is found at 13 and its
    // four characters are replaced. Only the first match is replaced, and a translation without
    // the mark is shown as it is.
    if (const std::size_t at = published.find(PUBLISHER_NAME); at != std::string::npos)
        published.replace(at, PUBLISHER_NAME.size(), credits.Require("publisher").String());
    AddLine(page, {X, -44}, {WIDTH, 10}, {}, skin::CAPTION.Sized(5).Colored(palette::BRASS)).SetText(published);
    return page;
}

CanvasGroup& AddLibrariesPage(Object& frame, const Json& credits) {
    constexpr float COLUMN_WIDTH = 72;
    CanvasGroup& page = AddPage(frame, "LibrariesPage", "screens/credit_pages/libraries");
    AddLine(page, {0, 53}, {200, 14}, "Credits/[BORROWED]", skin::HEADING.Sized(9));
    // Three columns land at -72, 0 and 72. The start does not depend on their number, so a fourth
    // would be centred at 144, beyond the page's half width of 110.
    float x = -COLUMN_WIDTH;
    for (const Json& column : credits.Require("libraries").Items()) {
        AddLine(page, {x, 33}, {COLUMN_WIDTH, 10}, column.Require("term").String(), skin::READING.Sized(7));
        AddLine(page, {x, 13}, {COLUMN_WIDTH, 28}, {}, skin::BODY.Colored(palette::PAPER))
            .SetText(column.Require("names").String());
        x += COLUMN_WIDTH;
    }
    AddLine(page, {0, -17}, {210, 20}, {}, skin::BODY.Colored(palette::MIST))
        .SetText(credits.Require("otherLibraries").String());
    // Matches currentContent, which starts at 0, the team page. TurnPage activates this page
    // before it fades it in from here.
    page.SetAlpha(0);
    page.GetObject().SetActive(false);
    return page;
}

} // namespace

void Credits2ArrowButton::OnClick() const {
    PlaySound(BUTTON_SOUND);
    Credits2Controller::instance->OnChangeContent(id);
}

void Credits2Controller::OnChangeContent(int page) {
    // Refusing while a turn runs also keeps currentContent steady for TurnPage, which reads it
    // again after its wait.
    if (page == currentContent || turning.IsRunning() || page < 0 || page >= std::ssize(parts.contentImages))
        return;
    // The exchange hands over the old page and stores the new one: going from 0 to 1 starts
    // TurnPage(0) with currentContent at 1. SetArrows needs the new value, so it comes after.
    turning = Start(TurnPage(std::exchange(currentContent, page)));
    SetArrows();
}

// Page 0 lights the right arrow and page 1 the left. This holds for two pages; with a third, the
// middle one would light only the left.
void Credits2Controller::SetArrows() {
    parts.leftButton->SetLit(currentContent != 0);
    parts.rightButton->SetLit(currentContent == 0);
}

Routine Credits2Controller::TurnPage(int oldPage) {
    // The old page is deactivated only once it is fully faded, or it would vanish at a stroke.
    co_await FadeTo(parts.contentImages[oldPage], 0, SPEED);
    parts.contentImages[oldPage]->GetObject().SetActive(false);
    parts.contentImages[currentContent]->GetObject().SetActive(true);
    FadeTo(parts.contentImages[currentContent], 1, SPEED);
}

Credits2Controller& BuildImageCredits(Object& scene) {
    // Shrinks on low screens but never grows: a height of 540 gives 0.5, and 2160 stays at 1.
    const CanvasSettings settings{.sortingOrder = static_cast<int>(CanvasOrder::DIALOG),
                                  .scaleFactor = std::min(Screen::Size().y / FULL_HEIGHT, 1.0f)};
    Object& canvas = AddCanvas(scene, "CreditsCanvas", settings).GetObject();
    // Through the camera's effects, as the rest of the menu is.
    canvas.Add<LoadMainCamera>(true, true);
    Object& holder = skin::AddDimmer(canvas, "Holder").GetObject();
    // Narrow canvases get smaller art pixels so that the arrows still fit: a width of 1400 gives
    // 5, and from 1680 upwards it stays at 6.
    const Vec2 scale{std::min(ART_PIXEL, canvas.Size().x / PANEL_WIDTH)};
    Object& frame = skin::AddPanel(holder, "Frame", {.size = PAGE_SIZE + 16.0f, .scale = scale}, skin::DIALOG);

    const Json& names = Content::Table("ScriptedData/Credits.json");
    // The order of contentImages must agree with the pages given to the arrows: the team is 0, the
    // libraries are 1.
    auto& credits = canvas.Add<Credits2Controller>(
        Credits2Controller::Parts{.dialog = FadingDialog(holder.Add<CanvasGroup>()),
                                  .contentImages = {AddTeamPage(frame, names), AddLibrariesPage(frame, names)},
                                  .leftButton = AddArrow(frame, "PreviousPage", 0, "left", ControlType::LeftBumper),
                                  .rightButton = AddArrow(frame, "NextPage", 1, "right", ControlType::RightBumper)});
    skin::AddButton(frame, "CloseCredits", {.position = {130.5f, 64}},
                    {.icon = "close", .style = skin::ButtonStyle::WOOD, .sound = "close_button"})
        .buttonPressedCallback.Connect(&credits, &Credits2Controller::DoHide);
    return credits;
}

} // namespace veyla::menus
