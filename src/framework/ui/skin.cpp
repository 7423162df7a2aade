/*
 * Builds the shared widgets by adding objects, images and texts under a parent, and gives back the
 * part that callers go on to use. The larger builders are made of the smaller ones: a key's top
 * takes an icon and a label, a dialog takes a dimmer, a panel, a title and a divider. Labels and
 * placeholders get their words through SetTerm, so they follow the language.
 */
#include "framework/ui/skin.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"

namespace veyla::skin {
namespace {

// The floor for shrinking a label. A look smaller than this has its own size as the floor, so the
// minimum stays within the size.
constexpr float SMALLEST_TEXT = 3;
constexpr Color DIMMED = palette::INK.WithAlpha(0.78f);

// A button style's two pictures and the colour of its letters and icon. A new style needs a row in
// KEYS at its own number, or the lookup in AddButton throws.
struct KeyArt {
    const char* raised;
    const char* pressed;
    Color letters;
};

/// By ButtonStyle.
constexpr std::array<KeyArt, 2> KEYS{{
    {"ui/skin/button", "ui/skin/button_pressed", palette::ENGRAVING},
    {"ui/skin/wood_button", "ui/skin/wood_button_pressed", palette::LAMP},
}};

/// A key's top lies above the middle of its picture, which includes the base.
constexpr Placement KEY_TOP{.anchor = Anchor::FILL, .position = {0, 1}, .size = {-6, -4}};
constexpr float ICON_WIDTH = 9;

// Gives the last entry that does not come after the control, so the table has to stay in the order
// of ControlType. A control between DPadLeft and LeftStickButton, for one, gives "dpad".
const char* GlyphOf(ControlType control) {
    using enum ControlType;
    // Each glyph stands for the controls from its own up to the next one's.
    constexpr std::pair<ControlType, const char*> GLYPHS[] = {
        {Action1, "action1"},
        {Action2, "action2"},
        {Action3, "action3"},
        {Action4, "action4"},
        {LeftBumper, "left_bumper"},
        {RightBumper, "right_bumper"},
        {LeftTrigger, "left_trigger"},
        {RightTrigger, "right_trigger"},
        {DPadLeft, "dpad"},
        {LeftStickButton, "left_stick"},
        {RightStickButton, "right_stick"},
        {Start, "menu"},
        {LeftStickX, "left_stick"},
        {RightStickX, "right_stick"},
    };
    const char* glyph = nullptr;
    for (const auto& [first, name] : GLYPHS)
        if (first <= control)
            glyph = name;
    return glyph;
}

// Sets the image on creation, then at each change in the connected pads. It needs an Image on its
// own object, and switches that alone, so the object's active flag is left to others.
class ShownWithPad : public Component {
    void OnCreate() override {
        Input::PadConnectionChanged().Connect(this, &ShownWithPad::Refresh);
        Refresh();
    }

    void Refresh() { GetObject().Get<Image>()->SetEnabled(Input::PadCount() > 0); }
};

// An icon without a term stands alone, with no text object. With neither of them an empty label is
// still added, for SetButtonText to find.
void FillKeyTop(Object& top, const ButtonFace& face, Color letters) {
    const bool hasIcon = !face.icon.empty();
    if (hasIcon) {
        // Half a pixel up, to put an icon of odd height on the grid of a key of even height.
        const Anchor anchor = face.term.empty() ? Anchor::CENTRE : Anchor::LEFT;
        AddIcon(top, face.icon, {.anchor = anchor, .position = {face.term.empty() ? 0 : 1, 0.5f}}, letters);
        if (face.term.empty())
            return;
    }
    // Beside an icon the text's box is 10 narrower and its middle lies 5 further right, so it
    // gives up room on the left only.
    const float indent = hasIcon ? ICON_WIDTH + 1 : 0;
    AddLabel(top, "Text", {.anchor = Anchor::FILL, .position = {indent / 2, 0}, .size = {-indent, 0}}, face.term,
             ENGRAVED.Sized(face.textSize).Colored(letters));
}

} // namespace

Object& AddPanel(Object& parent, std::string name, const Placement& placement, Sprite frame) {
    return AddImage(parent, std::move(name), placement, {.sprite = frame}).GetObject();
}

Image& AddPicture(Object& parent, std::string name, const Placement& placement, Sprite sprite, Color tint) {
    return AddImage(parent, std::move(name), placement, {.sprite = sprite, .color = tint, .blocksPointer = false});
}

Image& AddIcon(Object& parent, std::string_view icon, const Placement& placement, Color tint) {
    return AddPicture(parent, "Icon", placement, std::string("ui/icons/").append(icon), tint);
}

Image& AddPadGlyph(Object& parent, ControlType control, const Placement& placement) {
    Image& glyph = AddPicture(parent, "PadGlyph", placement, std::string("ui/pad/") + GlyphOf(control));
    glyph.GetObject().Add<ShownWithPad>();
    return glyph;
}

Text& AddLabel(Object& parent, std::string name, const Placement& placement, std::string term, const TextLook& look) {
    Text& text = AddText(parent, std::move(name), placement,
                         {.size = look.size,
                          .color = look.color,
                          .alignment = look.alignment,
                          .font = {.bold = look.bold},
                          .bestFit = true,
                          .minSize = std::min(look.size, SMALLEST_TEXT),
                          .shadow = look.shadow});
    // This sets the font's region and keeps the boldness given above.
    SetTerm(text, std::move(term));
    return text;
}

GenericButtonScript& AddButton(Object& parent, std::string name, Placement placement, const ButtonFace& face) {
    constexpr Color HOVERED{1, 0.95f, 0.85f, 1};
    // A default size is put in only where the anchor is a single point, since on a stretched one a
    // size of 0 means the exact span of the anchor. An icon alone gets 17 by 18, any other face 64
    // by 18.
    if (placement.size == Vec2{0, 0} && placement.anchor.min == placement.anchor.max)
        placement.size = face.term.empty() && !face.icon.empty() ? ICON_BUTTON_SIZE : BUTTON_SIZE;
    const KeyArt& key = KEYS.at(static_cast<std::size_t>(face.style));
    Button& button = veyla::AddButton(parent, std::move(name), placement, {.sprite = key.raised},
                                      {.hovered = {.tint = HOVERED},
                                       .pressed = {.sprite = key.pressed},
                                       .disabled = {.sprite = "ui/skin/button_disabled"}});
    Object& object = button.GetObject();
    Object& top = object.AddChild("Label", KEY_TOP);
    FillKeyTop(top, face, key.letters);
    if (face.padLayer) {
        object.SetLayer(*face.padLayer);
        object.Add<BoxCollider>();
    }
    // The whole top is handed over as the label, so that icon and text sink together.
    return object.Add<GenericButtonScript>(button, top, face.sound);
}

// The frame is added at the first showing and looked up by its name after that; hiding one that
// was never shown adds nothing. It lies 2 outside the object on every side.
void ShowFocus(Object& object, bool focused) {
    constexpr const char* NAME = "PadFocus";
    constexpr float OUTSET = 2;
    if (const Handle<Object> focus = object.Find(NAME))
        focus->SetActive(focused);
    else if (focused)
        AddPicture(object, NAME, Placement::Fill(-OUTSET), "ui/skin/focus");
}

TextField& AddField(Object& parent, std::string name, const Placement& placement, std::string placeholderTerm,
                    int characterLimit) {
    TextField& field = AddTextField(parent, std::move(name), placement,
                                    {.background = {.sprite = "ui/skin/field"},
                                     .text = {.size = BODY.size, .color = BODY.color},
                                     .characterLimit = characterLimit,
                                     .margin = 4});
    SetTerm(field.Placeholder(), std::move(placeholderTerm));
    return field;
}

Slider& AddSlider(Object& parent, std::string name, const Placement& placement, float min, float max, float value) {
    constexpr float TRACK_HEIGHT = 6;
    Object& object = parent.AddChild(std::move(name), placement);
    Object& track =
        AddPicture(object, "Track", {.anchor = Anchor::ACROSS, .size = {0, TRACK_HEIGHT}}, "ui/skin/slider_track")
            .GetObject();
    // Lies 1 inside the track all round, which leaves the fill 4 of the track's 6 in height.
    Object& groove = track.AddChild("Groove", Placement::Fill(1));
    Image& fill = AddPicture(groove, "Fill", Placement::Fill(), "ui/skin/slider_fill");
    Image& knob = AddPicture(groove, "Knob", {}, "ui/skin/slider_handle");
    return object.Add<Slider>(
        SliderSettings{.min = min, .max = max, .value = value, .fill = fill.GetObject(), .knob = knob.GetObject()});
}

Image& AddDimmer(Object& parent, std::string name) {
    return AddImage(parent, std::move(name), Placement::Fill(), {.color = DIMMED});
}

Dialog AddDialog(Object& parent, std::string name, Vec2 size, std::string titleTerm) {
    constexpr float MARGIN = 10;
    constexpr float TITLE_HEIGHT = 12;
    constexpr float DIVIDER_HEIGHT = 5;

    Object& root = AddDimmer(parent, std::move(name)).GetObject();
    Object& frame = AddPanel(root, "Frame", {.size = size}, DIALOG);
    Placement body = Placement::Fill(MARGIN);
    if (!titleTerm.empty()) {
        constexpr float TITLE_TOP = 8;
        AddLabel(frame, "Title",
                 {.anchor = Anchor::TOP_EDGE, .position = {0, -TITLE_TOP}, .size = {-3 * MARGIN, TITLE_HEIGHT}},
                 std::move(titleTerm), HEADING);
        // The ornament is 65 wide, so half a pixel aside puts it on the grid of a frame of even
        // width.
        AddPicture(frame, "Divider", {.anchor = Anchor::TOP, .position = {0.5f, -TITLE_TOP - TITLE_HEIGHT}}, DIVIDER);
        // The body gives up height at the top only: it loses 17 and its middle drops by 8.5, so
        // its lower edge stays put. A titled dialog of 160 by 80 has a body of 140 by 43, where
        // one without a title has 140 by 60.
        body.size.y -= TITLE_HEIGHT + DIVIDER_HEIGHT;
        body.position.y -= (TITLE_HEIGHT + DIVIDER_HEIGHT) / 2;
    }
    // The group is on the root, so a fade takes the dimmer and the frame together.
    return {root, root.Add<CanvasGroup>(), frame, frame.AddChild("Body", body)};
}

} // namespace veyla::skin
