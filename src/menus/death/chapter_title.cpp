/*
 * Fits a plate to each new title. UpdateText shrinks the plate and hides the text at once, and a
 * routine measures the text a frame later, widens the plate and fades the text in over the second
 * half of that slide.
 */
#include "menus/death/chapter_title.h"

#include "framework/ui/skin.h"
#include "menus/common/menu_style.h"

namespace veyla::menus {
namespace {

constexpr Vec2 INITIAL_SIZE{100, 18 / MENU_UNIT};
constexpr float RIGHT_MARGIN = 25;
constexpr float WIDEST_TEXT = 195 / MENU_UNIT;
constexpr const char* PLATE = "screens/keys/title_plate";

} // namespace

void ChapterTitle::UpdateText(std::string newText) {
    // Slides still running from the last title would overwrite the size and alpha set below.
    Tweens::KillOn(text);
    Tweens::KillOn(Plate());
    text->SetText(std::move(newText));
    text->SetAlpha(0);
    Plate().SetSizeDelta(INITIAL_SIZE);
    Restart(fitting, FitPlate());
}

void ChapterTitle::ShowGlow(bool glows) {
    background->SetSprite(glows ? "screens/keys/title_plate_glow" : PLATE);
    // Keeps the present alpha, so that a change of glow does not reveal a title still fading in.
    text->SetColor((glows ? BLACK : palette::GLOW).WithAlpha(text->Alpha()));
}

Routine ChapterTitle::FitPlate() {
    co_await NextFrame();
    // In whole pairs of art pixels, which keep a centred plate on the grid.
    constexpr float GRID = 2 / MENU_UNIT;
    // A pair of art pixels is 8 units. A text 101 wide is rounded up to 104 and gets 4 more, and
    // with the plate's own 100 that makes 208, or 26 whole pairs.
    const float width = std::min(std::ceil(text->PreferredWidth() / GRID) * GRID + GRID / 2, WIDEST_TEXT);
    text->GetObject().SetSizeDelta({width, 0});
    SizeDeltaTo(Plate(), INITIAL_SIZE + Vec2{width, 0}, SPEED);
    FadeTo(text, 1, SPEED / 2).Delayed(SPEED / 2);
}

ChapterTitle& BuildChapterTitle(Object& parent, Vec2 position) {
    Image& plate =
        AddImage(parent, "ChapterTitle", {.position = position, .size = INITIAL_SIZE, .scale = Vec2{MENU_UNIT}},
                 {.sprite = PLATE, .pixelSize = 1 / MENU_UNIT});
    Object& window = plate.GetObject().AddChild("Window", Placement::Fill());
    window.Add<Mask>();
    Text& text = skin::AddLabel(window, "Text", {.anchor = Anchor::RIGHT_EDGE, .position = {-RIGHT_MARGIN, 0}}, {},
                                skin::READING.Sized(7 / MENU_UNIT));
    return plate.GetObject().Add<ChapterTitle>(text, plate);
}

} // namespace veyla::menus
