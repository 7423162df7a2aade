#include "engine/text/text_layout.h"

#include "engine/text/unicode.h"

#include <algorithm>
#include <limits>

namespace veyla {
namespace {

/// From a line's top, in ems: puts both capitals and Chinese characters in the middle of the line.
constexpr float BASELINE = 1.03f;
/// The part of a line's height, in ems, that holds no ink and so may lie outside the box.
constexpr float LEADING = LINE_HEIGHT - 1.0f;
constexpr float BEST_FIT_STEP = 0.25f;
/// Lets a text fit a box of exactly its own width in spite of rounding.
constexpr float TOLERANCE = 0.01f;

struct Line {
    size_t begin = 0;
    size_t end = 0;
    /// In ems, without the white space at the end.
    float width = 0.0f;
};

struct Paragraph {
    float size = 0.0f;
    std::vector<Line> lines;
    Vec2 extent{};
    bool splitsWords = false;

    bool FitsIn(Vec2 box) const {
        return (box.x <= 0 || extent.x <= box.x + TOLERANCE) &&
               (box.y <= 0 || extent.y - LEADING * size <= box.y + TOLERANCE);
    }
};

Line MakeLine(const ShapedText& text, size_t begin, size_t end) {
    size_t inkEnd = end;
    while (inkEnd > begin && unicode::IsWhiteSpace(text.marked.characters[inkEnd - 1]))
        --inkEnd;
    return {begin, end, text.pens[inkEnd] - text.pens[begin]};
}

/// Where the line that starts at `begin` ends. A word longer than a line is split between two characters.
size_t FindLineEnd(const ShapedText& text, size_t begin, float width) {
    const std::u16string& characters = text.marked.characters;
    size_t lastChance = begin;
    for (size_t unit = begin + 1; unit < characters.size(); ++unit) {
        if (text.breaks[unit] == LineBreak::REQUIRED)
            return unit;
        if (text.breaks[unit] == LineBreak::ALLOWED)
            lastChance = unit;
        const bool takesRoom = text.pens[unit + 1] > text.pens[unit] && !unicode::IsWhiteSpace(characters[unit]);
        if (takesRoom && text.pens[unit + 1] - text.pens[begin] > width)
            return lastChance > begin ? lastChance : unit;
    }
    return characters.size();
}

Paragraph BreakLines(const ShapedText& text, const TextStyle& style, float size, float width) {
    const size_t length = text.marked.characters.size();
    const float ems = style.wrap && width > 0 ? (width + TOLERANCE) / size : std::numeric_limits<float>::infinity();
    Paragraph paragraph;
    paragraph.size = size;
    for (size_t begin = 0; begin < length;) {
        const size_t end = FindLineEnd(text, begin, ems);
        paragraph.lines.push_back(MakeLine(text, begin, end));
        paragraph.extent.x = std::max(paragraph.extent.x, paragraph.lines.back().width * size);
        paragraph.splitsWords |= end < length && text.breaks[end] == LineBreak::FORBIDDEN;
        begin = end;
    }
    if (length == 0 || text.breaks[length] == LineBreak::REQUIRED)
        paragraph.lines.push_back({length, length, 0.0f});
    const auto furtherLines = static_cast<float>(paragraph.lines.size() - 1);
    paragraph.extent.y = size * LINE_HEIGHT * (1.0f + furtherLines * style.lineSpacing);
    return paragraph;
}

Paragraph Fit(const ShapedText& text, const TextStyle& style, Vec2 box) {
    Paragraph paragraph = BreakLines(text, style, style.size, box.x);
    while (style.bestFit && paragraph.size > style.minSize && (paragraph.splitsWords || !paragraph.FitsIn(box)))
        paragraph = BreakLines(text, style, std::max(paragraph.size - BEST_FIT_STEP, style.minSize), box.x);
    return paragraph;
}

void PlaceGlyphs(const ShapedText& text, TextLayout& layout) {
    layout.glyphs.reserve(text.glyphs.size());
    for (const ShapedGlyph& glyph : text.glyphs) {
        const auto unit = static_cast<size_t>(glyph.unit);
        const Vec2 pen = layout.characters[unit].position + (glyph.offset - Vec2(0.0f, BASELINE)) * layout.size;
        layout.glyphs.push_back({glyph.id, pen, text.marked.colors[unit]});
    }
}

} // namespace

TextLayout LayOutText(const ShapedText& text, const TextStyle& style, Vec2 box) {
    const Paragraph paragraph = Fit(text, style, box);
    const float size = paragraph.size;
    const Vec2 share(LeadingShare(style.alignment, 0), -LeadingShare(style.alignment, 1));
    TextLayout layout;
    layout.face = text.face;
    layout.size = size;
    layout.lineCount = static_cast<int>(paragraph.lines.size());
    layout.extent = paragraph.extent;
    layout.topLeft = (box - paragraph.extent) * share;
    layout.overflows = !text.glyphs.empty() && !paragraph.FitsIn(box);

    layout.characters.resize(text.pens.size());
    float top = layout.topLeft.y;
    for (const Line& line : paragraph.lines) {
        const float left = (box.x - line.width * size) * share.x;
        // The place past this line's end is overwritten by the next line's first, if there is one.
        for (size_t unit = line.begin; unit <= line.end; ++unit) {
            const float width = unit < line.end ? text.pens[unit + 1] - text.pens[unit] : 0.0f;
            layout.characters[unit] = {{left + (text.pens[unit] - text.pens[line.begin]) * size, top}, width * size};
        }
        top -= size * LINE_HEIGHT * style.lineSpacing;
    }
    PlaceGlyphs(text, layout);
    return layout;
}

Vec2 MeasureText(const ShapedText& text, const TextStyle& style, float width) {
    return BreakLines(text, style, style.size, width).extent;
}

} // namespace veyla
