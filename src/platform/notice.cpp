/*
 * Builds the dialogs of the platform code from the parts of the skin: a message with an emblem, a
 * row of buttons below it, and looping or still art. AddNotice leaves the bottom row free, and
 * AddDialogButton fills it, so the two share the sizes below.
 */
#include "platform/notice.h"

#include "engine/animation/flipbook.h"

namespace veyla::platform {
namespace {

constexpr Vec2 BUTTON_SIZE{80, skin::BUTTON_SIZE.y};
constexpr float BUTTON_ROW = 22;
constexpr float EMBLEM_COLUMN = 44;
constexpr float SLOT_OFFSET = 44;

} // namespace

Notice AddNotice(Object& parent, std::string name, std::string titleTerm, std::string_view emblem, std::string textTerm,
                 Vec2 size) {
    const skin::Dialog dialog = skin::AddDialog(parent, std::move(name), size, std::move(titleTerm));
    // The message fills the body except for the button row. It is 22 shorter and its centre moves
    // up by 11, so the top edge stays put and the bottom edge rises by 22. The text below clears
    // the emblem column in the same way, 44 narrower and moved right by 22.
    Object& message = dialog.body.AddChild(
        "Message", {.anchor = Anchor::FILL, .position = {0, BUTTON_ROW / 2}, .size = {0, -BUTTON_ROW}});
    skin::AddPicture(message, "Emblem", {.anchor = Anchor::LEFT, .position = {20, 0}, .pivot = Vec2{0.5f}},
                     Sprite("platform/emblems/" + std::string(emblem)));
    Text& text = skin::AddLabel(
        message, "Text", {.anchor = Anchor::FILL, .position = {EMBLEM_COLUMN / 2, 0}, .size = {-EMBLEM_COLUMN, 0}},
        std::move(textTerm), skin::BODY.Aligned(Alignment::MIDDLE_LEFT));
    return {dialog, text};
}

GenericButtonScript& AddDialogButton(Object& body, std::string name, std::string term, Slot slot) {
    // Slots whose numbers differ by 2 sit 88 apart, which leaves a gap of 8 between buttons 80
    // wide.
    const Vec2 position{SLOT_OFFSET * static_cast<float>(slot), 0};
    const auto style = slot == Slot::LEFT ? skin::ButtonStyle::WOOD : skin::ButtonStyle::BRASS;
    return skin::AddButton(body, std::move(name), {.anchor = Anchor::BOTTOM, .position = position, .size = BUTTON_SIZE},
                           {.term = std::move(term), .style = style});
}

Image& AddMovingPicture(Object& parent, std::string name, const Placement& placement, std::string_view sprite,
                        float framesPerSecond) {
    Image& image = skin::AddPicture(parent, std::move(name), placement, Sprite(sprite));
    // The one name serves both the still picture and the clip, so a sprite passed here needs
    // frames as well.
    image.GetObject().Add<Flipbook>(Clip::Of(sprite, framesPerSecond, true)).Play();
    return image;
}

void AddDoorstep(Object& body) {
    Object& frame = skin::AddPanel(body, "Frame", {.anchor = Anchor::LEFT, .size = {88, 136}}, skin::INSET);
    AddMovingPicture(frame, "Doorstep", {}, "platform/doorstep", 3);
}

} // namespace veyla::platform
