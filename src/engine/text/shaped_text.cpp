/*
 * Turns a string into glyphs, pen positions and break chances at size 1. Tags are stripped first,
 * then one typeface is chosen for the whole text, the face shapes it, and the advances are summed
 * into pens. Colours, breaks and pens are all indexed by UTF-16 unit of the stripped text.
 */
#include "engine/text/shaped_text.h"

#include "engine/text/fonts.h"
#include "engine/text/unicode.h"

#include <unicode/uscript.h>

#include <algorithm>
#include <numeric>

namespace veyla {
namespace {

struct Typeface {
    FontRegion region;
    const char* language;
};

/// The Chinese faces have full-width quotes and apostrophes, which would tear Western words apart.
constexpr Typeface WESTERN{FontRegion::JAPANESE, "en"};

const char* LanguageOf(FontRegion region) {
    switch (region) {
    case FontRegion::JAPANESE:
        return "ja";
    case FontRegion::KOREAN:
        return "ko";
    case FontRegion::TRADITIONAL_CHINESE:
        return "zh-tw";
    default:
        return "zh-cn";
    }
}

bool HasScript(std::u16string_view text, UScriptCode script) {
    return std::any_of(text.begin(), text.end(), [script](char16_t unit) {
        UErrorCode status = U_ZERO_ERROR;
        return uscript_getScript(unit, &status) == script;
    });
}

/// A line of nothing but punctuation must look like its neighbours.
bool HasEasternPunctuation(std::u16string_view text) {
    return text.find(u"……") != text.npos || text.find_first_of(u"。，、！？") != text.npos;
}

// Kana is tested before Hangul and both before Han, since Japanese and Korean texts may hold Han
// characters too. Han alone doesn't tell the region, so the default stays.
Typeface ChooseTypeface(std::u16string_view text, FontRegion asked) {
    FontRegion region = Fonts::DefaultRegion();
    if (HasScript(text, USCRIPT_HIRAGANA) || HasScript(text, USCRIPT_KATAKANA))
        region = FontRegion::JAPANESE;
    else if (HasScript(text, USCRIPT_HANGUL))
        region = FontRegion::KOREAN;
    else if (!HasScript(text, USCRIPT_HAN) && !HasEasternPunctuation(text))
        return WESTERN;
    // Western text has returned by now, so it keeps its face whatever region was asked for.
    if (asked != FontRegion::AUTOMATIC)
        region = asked;
    return {region, LanguageOf(region)};
}

} // namespace

bool ShapedText::HasMissingGlyphs() const {
    return std::any_of(glyphs.begin(), glyphs.end(), [](const ShapedGlyph& glyph) { return glyph.id == 0; });
}

ShapedText ShapeText(std::string_view text, Font font, bool colorTags) {
    ShapedText shaped;
    shaped.marked = colorTags ? ParseMarkup(text) : MarkedText{unicode::ToUtf16(text), {}};
    std::u16string& characters = shaped.marked.characters;
    // Untagged text comes with no colours; this gives each unit an empty one.
    shaped.marked.colors.resize(characters.size());
    // One unit replaces one unit, so the colours stay aligned.
    std::replace(characters.begin(), characters.end(), u'\t', u' ');

    const Typeface typeface = ChooseTypeface(characters, font.region);
    shaped.face = &Fonts::Face({.region = typeface.region, .bold = font.bold});
    shaped.breaks = Fonts::Breaker().Analyse(characters);
    shaped.pens.resize(characters.size() + 1);
    for (ShapedGlyph glyph : shaped.face->Shape(characters, typeface.language)) {
        const auto unit = static_cast<size_t>(glyph.unit);
        if (unicode::IsControl(characters[unit]))
            continue;
        // Until the sum below, entry unit + 1 gathers the advances of the unit's glyphs. If unit 3
        // has glyphs of 0.5 and 0.25, the second is shifted by 0.5 and pens[4] ends at 0.75.
        float& advanceSoFar = shaped.pens[unit + 1];
        glyph.offset.x += advanceSoFar;
        advanceSoFar += glyph.advance;
        // White space has moved the pen above, but leaves nothing to draw.
        if (!unicode::IsWhiteSpace(characters[unit]))
            shaped.glyphs.push_back(glyph);
    }
    // Entries of 0, 0.5, 0.25 and 0.5 become pens at 0, 0.5, 0.75 and 1.25.
    std::partial_sum(shaped.pens.begin(), shaped.pens.end(), shaped.pens.begin());
    return shaped;
}

} // namespace veyla
