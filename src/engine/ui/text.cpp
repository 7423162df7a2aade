/*
 * Keeps a text's shape and layout in two caches that are filled on demand. The shape depends on
 * the text, the font and the tag switch; the layout is built from it with the style and the size
 * of the rectangle. Setters drop just the stage they affect, and measuring and drawing go through
 * `Shaped` and `LaidOut`, which rebuild what is gone. Shadow, outline and sampling are read only
 * when drawing, so changing them drops nothing.
 */
#include "engine/ui/text.h"

#include "engine/render/draw_list.h"
#include "engine/text/text_painter.h"
#include "engine/text/unicode.h"
#include "engine/ui/layout.h"

#include <array>
#include <limits>

namespace veyla {
namespace {

constexpr std::array<Vec2, 8> AROUND{{{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

const CharacterPlace& PlaceOf(const TextLayout& layout, int index) {
    // Relies on the layout having at least one place and ending with that of the text's end, which
    // is what an index past the last character gets. A negative index gets the first place.
    return layout.characters[std::clamp(index, 0, static_cast<int>(layout.characters.size()) - 1)];
}

} // namespace

Text::Text(const TextSettings& settings)
    : Graphic(settings.color), text(settings.text), style{.font = settings.font,
                                                          .size = settings.size,
                                                          .alignment = settings.alignment,
                                                          .lineSpacing = settings.lineSpacing,
                                                          .wrap = settings.wrap,
                                                          .bestFit = settings.bestFit,
                                                          .minSize = settings.minSize},
      colorTags(settings.colorTags), shadow(settings.shadow), shadowOffset(settings.shadowOffset),
      outline(settings.outline), outlineWidth(settings.outlineWidth) {}

// Defined here because the header only declares `ShapedText` and `TextLayout`, and a `unique_ptr`
// needs the complete type to delete it.
Text::~Text() = default;

void Text::SetText(std::string newText) {
    if (text == newText)
        return;
    text = std::move(newText);
    ForgetShape();
}

std::string Text::ShownText() const {
    const MarkedText& marked = Shaped().marked;
    std::u16string shown;
    // Goes by tag colours alone: a character without one counts as white and so as shown, even if
    // the text's own colour is transparent.
    for (size_t unit = 0; unit < marked.characters.size(); ++unit)
        if (marked.colors[unit].value_or(WHITE).a > 0)
            shown += marked.characters[unit];
    return unicode::ToUtf8(shown);
}

void Text::SetFont(Font font) {
    if (std::exchange(style.font, font) != font)
        ForgetShape();
}

void Text::SetColorTags(bool value) {
    if (std::exchange(colorTags, value) != value)
        ForgetShape();
}

int Text::LineCount() const {
    return LaidOut().lineCount;
}

float Text::PreferredWidth() const {
    // With no limit to the width, no line has to wrap.
    return MeasureText(Shaped(), style, std::numeric_limits<float>::infinity()).x;
}

float Text::PreferredHeight() const {
    return MeasureText(Shaped(), style, GetObject().Size().x).y;
}

float Text::FittedSize() const {
    return LaidOut().size;
}

Vec2 Text::CharacterPosition(int index) const {
    return TopLeft() + PlaceOf(LaidOut(), index).position;
}

float Text::CharacterWidth(int index) const {
    return PlaceOf(LaidOut(), index).width;
}

Rect Text::Bounds() const {
    const Vec2 corner = TopLeft() + LaidOut().topLeft;
    const Vec2 extent = LaidOut().extent;
    // The y axis points up, so the lines extend downwards from the corner: with the corner at 8
    // and a height of 6, they span 2 to 8.
    return {{corner.x, corner.y - extent.y}, {corner.x + extent.x, corner.y}};
}

bool Text::HasMissingGlyphs() const {
    return Shaped().HasMissingGlyphs();
}

bool Text::Overflows() const {
    return LaidOut().overflows;
}

void Text::Draw(DrawList& list, Color tint) const {
    if (text.empty() || tint.a <= 0)
        return;
    const TextLayout& laidOut = LaidOut();
    const Texture::Filter sampling = pointSampling ? Texture::Filter::NEAREST : Texture::Filter::SMOOTH;
    // Painted from back to front: shadow, outline, letters. Only the letters take tag colours, so
    // the other passes keep a single colour.
    PaintText(list, laidOut, TopLeft(),
              {.color = shadow.WithAlpha(shadow.a * tint.a), .offset = shadowOffset, .sampling = sampling});
    // The passes of an outline overlap, so each must fade faster than the letters for the whole to keep pace.
    const Color rim = outline.WithAlpha(outline.a * tint.a * tint.a);
    for (const Vec2 direction : AROUND)
        PaintText(list, laidOut, TopLeft(), {.color = rim, .offset = direction * outlineWidth, .sampling = sampling});
    PaintText(list, laidOut, TopLeft(), {.color = tint, .takesTagColors = true, .sampling = sampling});
}

// The layout is built from the shape and cannot outlive it. References from `Shaped` and `LaidOut`
// end here too, so do not hold them across a setter.
void Text::ForgetShape() {
    shaped.reset();
    ForgetLayout();
}

void Text::ForgetLayout() {
    layout.reset();
    // The preferred size may have changed with the text, so the layout system must look at this
    // object again.
    Layout::MarkChanged(GetObject());
}

const ShapedText& Text::Shaped() const {
    if (!shaped)
        shaped = std::make_unique<ShapedText>(ShapeText(text, style.font, colorTags));
    return *shaped;
}

const TextLayout& Text::LaidOut() const {
    const Vec2 box = GetObject().Size();
    // The rectangle can change without any setter of this class being called, so its size is
    // compared at each use. A resize rebuilds only the layout and reuses the shape.
    if (!layout || layoutBox != box) {
        layout = std::make_unique<TextLayout>(LayOutText(Shaped(), style, box));
        layoutBox = box;
    }
    return *layout;
}

Vec2 Text::TopLeft() const {
    const Rect rect = GetObject().LocalRect();
    return {rect.min.x, rect.max.y};
}

Text& AddText(Object& parent, std::string name, const Placement& placement, const TextSettings& settings) {
    return parent.AddChild(std::move(name), placement).Add<Text>(settings);
}

Text& AddWorldText(Object& parent, std::string name, const Placement& placement, const TextSettings& settings,
                   SortingLayer sortingLayer, int sortingOrder) {
    Text& text = AddText(parent, std::move(name), placement, settings);
    text.GetObject().Add<Canvas>(
        CanvasSettings{.space = DrawSpace::WORLD, .sortingLayer = sortingLayer, .sortingOrder = sortingOrder});
    return text;
}

} // namespace veyla
