#pragma once

#include "engine/text/text_style.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

#include <memory>
#include <optional>
#include <string>

namespace veyla {

struct ShapedText;
struct TextLayout;

/// Lengths are in the object's units.
struct TextSettings {
    std::string text;
    /// The width of a Chinese character; Latin letters take about half of it. A line is `LINE_HEIGHT` times as high.
    float size = 5;
    Color color = WHITE;
    Alignment alignment = Alignment::MIDDLE_CENTRE;
    Font font = REGULAR_FONT;
    /// Multiplies the distance from line to line.
    float lineSpacing = 1;
    /// Whether lines break at the rectangle's width, if it has one.
    bool wrap = true;
    /// Shrinks the text from `size`, no further than `minSize`, until it fits the rectangle with its words whole.
    bool bestFit = false;
    float minSize = 2;
    /// Whether `<color=#RRGGBB[AA]>` and `</color>` are read. Turn it off for what the player typed.
    bool colorTags = true;
    Color shadow = CLEAR;
    Vec2 shadowOffset{0.5f, -0.5f};
    Color outline = CLEAR;
    float outlineWidth = 0.25f;
};

/// Text in its object's rectangle, rasterised at the screen's resolution. What does not fit shows outside the
/// rectangle. It never stops the pointer.
///
/// All measurements are up to date when asked for, also on an inactive object and without a graphics context.
class Text : public Graphic {
public:
    explicit Text(const TextSettings& settings = {});
    ~Text() override;

    const std::string& GetText() const { return text; }
    void SetText(std::string newText);
    /// The text without its tags and without what they make invisible.
    std::string ShownText() const;

    Font GetFont() const { return style.font; }
    void SetFont(Font font);
    /// With best fit, this is the greatest size.
    float FontSize() const { return style.size; }
    void SetFontSize(float size) { Restyle(style.size, size); }
    float LineSpacing() const { return style.lineSpacing; }
    void SetLineSpacing(float spacing) { Restyle(style.lineSpacing, spacing); }
    Alignment GetAlignment() const { return style.alignment; }
    void SetAlignment(Alignment alignment) { Restyle(style.alignment, alignment); }
    bool HasBestFit() const { return style.bestFit; }
    void SetBestFit(bool value) { Restyle(style.bestFit, value); }
    void SetWrap(bool value) { Restyle(style.wrap, value); }
    void SetColorTags(bool value);
    void SetShadow(Color newShadow) { shadow = newShadow; }
    /// Samples its glyphs without smoothing where they are drawn scaled or turned.
    void SetPointSampling(bool value) { pointSampling = value; }
    bool IsPointSampled() const { return pointSampling; }
    void SetOutline(Color newOutline) { outline = newOutline; }

    /// At least 1, even for an empty text.
    int LineCount() const;
    /// The width that it needs at full size so as not to wrap.
    float PreferredWidth() const;
    /// The height that it needs at full size and at its rectangle's width.
    float PreferredHeight() const;
    /// The size that best fit chose.
    float FittedSize() const;
    /// The top left corner of a character's place in its line, in the object's units. The index counts UTF-16 units
    /// without tags; any index past the last character gives the end of the text, with no width.
    Vec2 CharacterPosition(int index) const;
    float CharacterWidth(int index) const;
    /// The rectangle that the lines take, in the object's units.
    Rect Bounds() const;

    bool HasMissingGlyphs() const;
    /// Whether it reaches outside its rectangle, if it has one.
    bool Overflows() const;

    void Draw(DrawList& list, Color tint) const override;

private:
    template <class Value>
    void Restyle(Value& field, Value value) {
        if (std::exchange(field, value) != value)
            ForgetLayout();
    }

    void ForgetShape();
    void ForgetLayout();
    const ShapedText& Shaped() const;
    const TextLayout& LaidOut() const;
    Vec2 TopLeft() const;

    std::string text;
    TextStyle style;
    bool colorTags;
    Color shadow;
    Vec2 shadowOffset;
    Color outline;
    float outlineWidth;
    bool pointSampling = false;

    mutable std::unique_ptr<ShapedText> shaped;
    mutable std::unique_ptr<TextLayout> layout;
    mutable Vec2 layoutBox{0, 0};
};

/// A new object with a text.
Text& AddText(Object& parent, std::string name, const Placement& placement, const TextSettings& settings = {});

/// A text among the sprites of a scene, with a world canvas of its own on the same object. If the placement has no
/// size, the text does not wrap and is aligned to the position.
Text& AddWorldText(Object& parent, std::string name, const Placement& placement, const TextSettings& settings,
                   SortingLayer sortingLayer = SortingLayer::FOREGROUND, int sortingOrder = 0);

} // namespace veyla
