/*
 * Runs the popup for one object. SetupItemDescription activates it, fills in the contents and fits
 * them to the screen; HideElements puts the parts at the start of their entrance, and
 * ShowElements, 0.1 seconds later, animates them in. HideDescription closes the popup and emits
 * hidden, which lets a routine that gave an object go on. BuildItemDescription creates the parts,
 * but the widths of the texts are settled on each opening.
 */
#include "chat/inventory/item_description_controller.h"

#include "engine/core/screen.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/scaling/perfect_pixel.h"
#include "framework/ui/skin.h"

namespace veyla::chat {
namespace {

constexpr float SPEED_TEXT_ALPHA = 0.5f;
constexpr float SPEED_LINE_SEPARATOR = 0.75f;
constexpr float REVEAL_DELAY = 0.1f;
// These delays count from ShowElements, itself 0.1 seconds after the opening. The name fades from
// 0.3 to 0.8, the description from 0.45 to 0.95, and the separator grows from 0.6 to 1.35.
constexpr float PICTURE_DELAY = 0.1f;
constexpr float NAME_DELAY = 0.3f;
constexpr float DESCRIPTION_DELAY = 0.45f;
constexpr float SEPARATOR_DELAY = 0.6f;
constexpr float DESCRIPTION_ALPHA = 0.5f;

/// The texts hang from the middle of their top edges.
constexpr Vec2 TOP_PIVOT{0.5f, 1};
constexpr float TEXT_X = 49;
constexpr float TEXT_SLIDE = 5;
constexpr float NAME_Y = 51;
constexpr float NAME_HEIGHT = 16;
// 51 - (16 + 2) = 33, which leaves 2 between the name and the description. The separator's top is
// at the same height.
constexpr float DESCRIPTION_Y = NAME_Y - (NAME_HEIGHT + 2);
constexpr float DESCRIPTION_HEIGHT = 80;
constexpr float SEPARATOR_GAP = 5;
constexpr float MARGIN_TO_SUBSTRACT = 40;

/// As strong as can be, since it shows at half strength.
constexpr skin::TextLook DESCRIPTION_LOOK{
    .size = 8.5f, .color = WHITE, .bold = true, .alignment = Alignment::UPPER_LEFT};

constexpr int NARROW_SCREEN_WIDTH = 960;
constexpr float NARROW_PICTURE_X = -60;
constexpr float PICTURE_INSET = 10;

Text& AddColumnText(Object& frame, std::string name, float y, float height, const skin::TextLook& look) {
    return skin::AddLabel(frame, std::move(name), {.position = {TEXT_X, y}, .size = {0, height}, .pivot = TOP_PIVOT},
                          "", look);
}

} // namespace

void ItemDescriptionController::SetupItemDescription(std::string name, std::string description, Sprite bigImage) {
    GetObject().SetActive(true);
    parts.name->SetText(std::move(name));
    parts.description->SetText(std::move(description));
    parts.picture->SetSprite(bigImage);
    FitToScreen();
    // This has to come before the delayed reveal, which animates from whatever values it finds:
    // without it a second object would appear at once in its final place.
    HideElements();
    After(REVEAL_DELAY, &ItemDescriptionController::ShowElements);
}

void ItemDescriptionController::HideDescription() {
    GetObject().SetActive(false);
    hidden.Emit();
    PlaySound("close_button");
}

void ItemDescriptionController::FitToScreen() {
    // TEXT_X is the middle of the text column. With a popup 240 wide the texts are 120 - 40 = 80
    // wide and span 9 to 89, and the separator stands at 49 - 40 - 5 = 4.
    const float textWidth = GetObject().Size().x / 2 - MARGIN_TO_SUBSTRACT;
    parts.name->GetObject().SetSize({textWidth, NAME_HEIGHT});
    parts.description->GetObject().SetSize({textWidth, DESCRIPTION_HEIGHT});
    parts.lineSeparator->SetLocalPosition({std::floor(TEXT_X - textWidth / 2 - SEPARATOR_GAP), DESCRIPTION_Y});
    // A wider screen places the picture's cushion by its width: 1920 pixels at a scale of 4 are
    // 480 art pixels, which gives 10 - 120 = -110. At 960 or less this step leaves the cushion
    // where it is, which is -60 as built.
    if (Screen::Width() > NARROW_SCREEN_WIDTH) {
        const int artWidth = Screen::Width() / StandardPixelScale();
        parts.picture->GetObject().Parent()->SetAnchoredPosition({PICTURE_INSET - static_cast<float>(artWidth) / 4, 0});
    }
}

// Fades are started on the text components and slides on their objects, so the list names both; a
// tween left out could go on changing its part after the reset below.
void ItemDescriptionController::HideElements() {
    // Whatever is left of the last object's entrance.
    for (const Owner& target :
         std::initializer_list<Owner>{this, parts.name, parts.description, parts.picture, parts.lineSeparator,
                                      &parts.name->GetObject(), &parts.description->GetObject()})
        Tweens::KillOn(target);

    parts.name->SetAlpha(0);
    parts.name->GetObject().SetLocalPosition({TEXT_X - TEXT_SLIDE, NAME_Y});
    parts.description->SetAlpha(0);
    parts.description->GetObject().SetLocalPosition({TEXT_X - TEXT_SLIDE, DESCRIPTION_Y});
    parts.picture->SetAlpha(0);
    parts.lineSeparator->SetSize({1, 0});
}

void ItemDescriptionController::ShowElements() {
    const auto slideIn = [](Handle<Text> text, float alpha, float delay) {
        FadeTo(text, alpha, SPEED_TEXT_ALPHA).Delayed(delay);
        MoveXTo(text->GetObject(), TEXT_X, SPEED_TEXT_ALPHA).Delayed(delay);
    };
    FadeTo(parts.picture, 1, SPEED_TEXT_ALPHA).Delayed(PICTURE_DELAY);
    slideIn(parts.name, 1, NAME_DELAY);
    slideIn(parts.description, DESCRIPTION_ALPHA, DESCRIPTION_DELAY);
    // The separator's pivot is its top left corner, so it grows downwards from the top of the
    // description until it is as tall as the text box, 80.
    SizeDeltaTo(parts.lineSeparator, {1, DESCRIPTION_HEIGHT}, SPEED_LINE_SEPARATOR)
        .Delayed(SEPARATOR_DELAY)
        .Eased(Ease::OUT_FLASH);
}

ItemDescriptionController& BuildItemDescription(Object& parent) {
    Object& popup = parent.AddChild("ItemDescription", Placement::Fill());
    popup.SetActive(false);
    skin::AddDimmer(popup);
    Object& frame = skin::AddPanel(popup, "Frame", {.anchor = Anchor::ACROSS, .size = {-36, 132}}, skin::DIALOG);
    Object& cushion =
        skin::AddPicture(frame, "Cushion", {.position = {NARROW_PICTURE_X, 0}}, "inventory/cabinet/spotlight")
            .GetObject();

    auto& controller = popup.Add<ItemDescriptionController>(ItemDescriptionController::Parts{
        .name =
            AddColumnText(frame, "Name", NAME_Y, NAME_HEIGHT, skin::TITLE.Sized(10).Aligned(Alignment::MIDDLE_LEFT)),
        .description = AddColumnText(frame, "Description", DESCRIPTION_Y, DESCRIPTION_HEIGHT, DESCRIPTION_LOOK),
        .picture = skin::AddPicture(cushion, "Picture", {.size = {96, 96}}, {}),
        .lineSeparator = AddImage(frame, "Separator", {.pivot = Vec2{0, 1}}, {.color = palette::BRASS}).GetObject(),
    });
    auto& close = skin::AddButton(frame, "CloseDescription", {.anchor = Anchor::TOP_RIGHT, .position = {5, 5}},
                                  {.icon = "close", .sound = ""});
    close.buttonPressedCallback.Connect(&controller, &ItemDescriptionController::HideDescription);
    skin::AddPadGlyph(frame, ControlType::Action1, {.anchor = Anchor::TOP_RIGHT, .position = {-14, 2}});
    // Only the close button closes it: the dimmer swallows the taps aimed at the keys it covers, such as a
    // fast-forward tapped just as a given object comes up.
    return controller;
}

} // namespace veyla::chat
