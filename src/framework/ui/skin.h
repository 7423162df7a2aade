#pragma once

#include "engine/input/gamepad.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "framework/ui/generic_button_script.h"
#include "framework/ui/localized_text.h"
#include "framework/ui/palette.h"
#include "framework/ui/stage.h"

/// The look that all screens share, as builders for a pixel canvas. Sizes are art pixels.
///
///     Object& canvas = AddPixelCanvas(scene, "Canvas", CanvasOrder::DIALOG).GetObject();
///     const skin::Dialog dialog = skin::AddDialog(canvas, "Leave", {160, 80}, "UI/[EXIT]");
///     auto& yes = skin::AddButton(dialog.body, "Yes", {.anchor = Anchor::BOTTOM}, {.term = "UI/[YES]"});
///     yes.buttonPressedCallback.Connect(&menu, &Menu::Leave);
namespace veyla::skin {

// Frames, which stretch to any size.
/// Dark wood with brass corners; its rim is 3 wide.
inline constexpr const char* PANEL = "ui/skin/panel";
/// The grand one, with scrolled corners; its rim is 6 wide.
inline constexpr const char* DIALOG = "ui/skin/dialog";
/// A sunken well for lists and pictures.
inline constexpr const char* INSET = "ui/skin/inset";
/// A row or card, and the chosen one.
inline constexpr const char* PLATE = "ui/skin/plate";
inline constexpr const char* PLATE_SELECTED = "ui/skin/plate_selected";
inline constexpr const char* PAPER = "ui/skin/paper";

/// An ornament of 65 by 5.
inline constexpr const char* DIVIDER = "ui/skin/divider";

struct TextLook {
    float size;
    Color color;
    bool bold = false;
    Alignment alignment = Alignment::MIDDLE_CENTRE;
    Color shadow = CLEAR;

    constexpr TextLook Sized(float newSize) const { return {newSize, color, bold, alignment, shadow}; }
    constexpr TextLook Colored(Color newColor) const { return {size, newColor, bold, alignment, shadow}; }
    constexpr TextLook Aligned(Alignment newAlignment) const { return {size, color, bold, newAlignment, shadow}; }
};

inline constexpr TextLook TITLE{.size = 12, .color = palette::LAMP, .bold = true, .shadow = palette::INK};
inline constexpr TextLook HEADING{.size = 8, .color = palette::BRASS, .bold = true, .shadow = palette::INK};
inline constexpr TextLook BODY{.size = 6, .color = palette::MOON};
inline constexpr TextLook CAPTION{.size = 4.5f, .color = palette::MIST};
/// Clocks and numbers.
inline constexpr TextLook READING{.size = 8, .color = palette::GLOW};
/// On brass and on paper.
inline constexpr TextLook ENGRAVED{.size = 6, .color = palette::ENGRAVING, .bold = true};

/// A frame that stops the pointer.
Object& AddPanel(Object& parent, std::string name, const Placement& placement, Sprite frame = PANEL);
/// A picture that lets the pointer through, at its own size unless the placement gives one.
Image& AddPicture(Object& parent, std::string name, const Placement& placement, Sprite sprite, Color tint = WHITE);
/// One of `content/art/ui/icons.svg`, 9 by 9: left, right, up, down, close, back, check, plus, minus, menu, hint, lock,
/// power, video, zoom.
Image& AddIcon(Object& parent, std::string_view icon, const Placement& placement, Color tint = palette::BRASS);
/// The picture of a gamepad's control, 11 by 11, which shows only while a pad is connected.
Image& AddPadGlyph(Object& parent, ControlType control, const Placement& placement);

/// A text that follows a term and the language's font, and shrinks to fit its rectangle. With an empty term, the
/// caller sets the text.
Text& AddLabel(Object& parent, std::string name, const Placement& placement, std::string term,
               const TextLook& look = BODY);

enum class ButtonStyle {
    /// What the player most likely wants.
    BRASS,
    /// Everything else.
    WOOD,
};

struct ButtonFace {
    /// Without a term or an icon, the label waits for SetButtonText.
    std::string term;
    /// Alone it is in the middle; with a term, on the left.
    std::string icon;
    ButtonStyle style = ButtonStyle::BRASS;
    std::string sound = BUTTON_SOUND;
    float textSize = ENGRAVED.size;
    /// Gives it a collider on this layer, for LookForCollider2D.
    std::optional<Layer> padLayer;
};

inline constexpr Vec2 BUTTON_SIZE{64, 18};
inline constexpr Vec2 ICON_BUTTON_SIZE{17, 18};

/// Its size is one of the two above unless the placement gives one.
GenericButtonScript& AddButton(Object& parent, std::string name, Placement placement, const ButtonFace& face);

/// Shows or hides the gamepad's focus round any object that has a size.
void ShowFocus(Object& object, bool focused);

/// Best 14 high. A limit of 0 is none.
TextField& AddField(Object& parent, std::string name, const Placement& placement, std::string placeholderTerm = {},
                    int characterLimit = 0);
/// Best 12 high.
Slider& AddSlider(Object& parent, std::string name, const Placement& placement, float min, float max, float value);

/// Darkens all that lies behind it and keeps the pointer from it.
Image& AddDimmer(Object& parent, std::string name = "Dimmer");

struct Dialog {
    /// Covers the parent with a dimmer. Activate it to show the dialog, and fade it by its group.
    Object& root;
    CanvasGroup& group;
    Object& frame;
    /// The room inside the rim and below the title.
    Object& body;
};

/// A dialog in the middle of its parent. A title takes 17 of the height, and the rim and margin 10 on every side.
Dialog AddDialog(Object& parent, std::string name, Vec2 size, std::string titleTerm = {});

} // namespace veyla::skin
