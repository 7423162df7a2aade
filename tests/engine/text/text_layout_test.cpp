#include "engine/text/text_layout.h"

#include "engine/text/fonts.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/unicode.h"

#include <gtest/gtest.h>

namespace veyla {
namespace {

using Lines = std::vector<std::string>;

class TextLayoutTest : public testing::Test {
protected:
    // The third argument of ShapeText turns colour tags on; with false they stay as text.
    static TextLayout LayOut(std::string_view text, Vec2 box, const TextStyle& style = {}) {
        return LayOutText(ShapeText(text, style.font, true), style, box);
    }

    // Rebuilds the lines from the positions alone: a new one starts wherever the y of a character
    // differs from that of the one before. Characters are indexed by UTF-16 unit, and the extra
    // place past the end is left out by counting only to the length of the text.
    static Lines LinesOf(std::string_view text, float width) {
        const TextLayout layout = LayOut(text, {width, 100});
        Lines lines;
        for (int unit = 0; unit < unicode::Length(text); ++unit) {
            if (unit == 0 || layout.characters[unit].position.y != layout.characters[unit - 1].position.y)
                lines.emplace_back();
            lines.back() += unicode::Substring(text, unit, 1);
        }
        return lines;
    }

    Fonts fonts;
};

TEST_F(TextLayoutTest, BreaksLinesByTheRulesOfEachScript) {
    EXPECT_EQ(LinesOf("the lamp came on", 22), (Lines{"the lamp ", "came on"}));
    EXPECT_EQ(LinesOf("one\ntwo", 99), (Lines{"one\n", "two"}));
    EXPECT_EQ(LinesOf("灯自己又亮了", 20), (Lines{"灯自己又", "亮了"}));
    // Four characters of 5 would fit into 20, but the full stop may not start a line, so the
    // character before it moves down with it.
    EXPECT_EQ(LinesOf("灯又亮了。你看", 20), (Lines{"灯又亮", "了。你看"}));
    EXPECT_EQ(LinesOf("불이 켜졌어요", 22), (Lines{"불이 ", "켜졌어요"}));
    // A word wider than the box is cut inside, and below a character wider than the box still gets
    // a line of its own.
    EXPECT_EQ(LinesOf("mmmmm", 10), (Lines{"mm", "mm", "m"}));
    EXPECT_EQ(LinesOf("灯火", 1), (Lines{"灯", "火"}));
}

TEST_F(TextLayoutTest, HasAPlacePastTheEndEvenOnAnEmptyLine) {
    const TextStyle style{.alignment = Alignment::UPPER_LEFT, .lineSpacing = 2};
    EXPECT_EQ(LayOut("", {50, 50}, style).characters.size(), 1U);
    EXPECT_EQ(LayOut("", {50, 50}, style).lineCount, 1);
    EXPECT_EQ(LayOut("灯火", {50, 50}, style).characters.back().position, Vec2(10, 0));

    const TextLayout open = LayOut("灯\n", {50, 50}, style);
    EXPECT_EQ(open.lineCount, 2);
    EXPECT_FLOAT_EQ(open.characters.back().position.y, -13);
    EXPECT_FLOAT_EQ(open.extent.y, 19.5f);
}

TEST_F(TextLayoutTest, AlignsWithoutCountingTrailingSpaces) {
    const TextLayout layout = LayOut("灯火  ", {30, 20}, {.alignment = Alignment::LOWER_RIGHT});
    // Only the two characters count, so they start at 30 - 10 = 20. The line rests on the bottom,
    // its top at -(20 - 6.5) = -13.5.
    EXPECT_FLOAT_EQ(layout.characters[0].position.x, 20);
    EXPECT_FLOAT_EQ(layout.characters[0].position.y, -13.5f);
}

TEST_F(TextLayoutTest, BestFitOnlyShrinksAndKeepsWordsWhole) {
    const TextStyle fitting{.bestFit = true};
    EXPECT_EQ(LayOut("OK", {100, 100}, fitting).size, 5);
    // At size 5 the text needs 25 and wraps into two lines, 13 high in a box of 7. At size 4 it is
    // exactly 20 wide and fits on one line.
    EXPECT_EQ(LayOut("灯自己又亮", {20, 7}, fitting).size, 4);
    EXPECT_TRUE(LayOut("灯自己又亮", {20, 7}).overflows);
    // The tall box has room for a broken word at full size, but best fit shrinks the text until
    // the word is whole.
    EXPECT_EQ(LayOut("Einstellungen", {25, 100}, fitting).lineCount, 1);

    const TextLayout hopeless = LayOut("far too much to say here", {6, 3}, fitting);
    EXPECT_EQ(hopeless.size, fitting.minSize);
    EXPECT_TRUE(hopeless.overflows);
}

TEST_F(TextLayoutTest, ReadsNestedColourTagsAndLeavesBrokenOnesAsText) {
    const MarkedText marked = ParseMarkup("a<color=#FF0000>b" + Colored("c", CLEAR) + "d</color>e");
    EXPECT_EQ(marked.characters, u"abcde");
    const Color red{1, 0, 0, 1};
    // There is one colour for each character. When the inner tag closes, the outer red applies
    // again, and outside both tags no colour is set.
    EXPECT_EQ(marked.colors, (std::vector<std::optional<Color>>{std::nullopt, red, CLEAR, red, std::nullopt}));
    // An unclosed tag, a digit that is not hexadecimal and a colour of three digits each leave the
    // whole text as it was, closing tag included.
    for (const char* broken : {"1 < 2 <", "<color=#GG0000>", "<color=#FF0000", "<color=#F00>x</color>"})
        EXPECT_EQ(unicode::ToUtf8(ParseMarkup(broken).characters), broken);
    EXPECT_EQ(ShapeText(Colored("c", red), {}, false).marked.characters.front(), u'<');
}

TEST_F(TextLayoutTest, HasTheLettersOfAllLanguagesAndReportsOthers) {
    Fonts::Require();
    EXPECT_FALSE(ShapeText("¿ñ çœß·ã ё 灯燈 あア 한\r\n\t…—’«", BOLD_FONT, true).HasMissingGlyphs());
    EXPECT_TRUE(ShapeText("ก", REGULAR_FONT, true).HasMissingGlyphs());
}

TEST_F(TextLayoutTest, ChoosesTheRegionalFace) {
    const auto faceOf = [](std::string_view text, Font font = {}) { return ShapeText(text, font, true).face; };
    const FontFace* japanese = &Fonts::Face(Font::Named("Noto Sans CJK JP"));
    EXPECT_NE(faceOf("直"), japanese);
    EXPECT_EQ(faceOf("……"), faceOf("直"));
    // One kana decides the face for the whole text, since the ideograph alone does not tell the
    // language.
    EXPECT_EQ(faceOf("直す"), japanese);
    EXPECT_EQ(faceOf("直", {.region = FontRegion::JAPANESE}), japanese);
    Fonts::SetLanguage("ja");
    EXPECT_EQ(faceOf("直"), japanese);
    EXPECT_LT(LayOut("’", {50, 50}, {.font = Font::Named("Noto Sans CJK SC")}).extent.x, 2);
}

TEST_F(TextLayoutTest, TheAtlasTakesMorePagesAndIsThenTrimmed) {
    const ShapedText text = ShapeText("灯", {}, true);
    // The lambda returns the entry by value, so it is a copy and not a reference into the atlas.
    const auto find = [&](int size) {
        return Fonts::Atlas().Find({text.face, text.glyphs[0].id, static_cast<float>(size)});
    };
    for (int size = 200; size < 300; ++size) {
        const GlyphAtlas::Entry entry = find(size);
        ASSERT_TRUE(entry.page->Contains(entry.region));
    }
    EXPECT_NE(find(201).region.x, 0);
    Fonts::Atlas().Trim();
    // Size 201 was second to be placed, beside 200. Asked for first after the trim, it lands at
    // the left edge.
    EXPECT_EQ(find(201).region.x, 0);
}

// A text that asks for point sampling gets its glyphs from pages of their own, which are not smoothed.
TEST_F(TextLayoutTest, PointSampledGlyphsLieOnPagesThatAreNotSmoothed) {
    const ShapedText text = ShapeText("P100", {}, true);
    // SMOOTH is asked for again after NEAREST, so an entry found without regard to its sampling
    // would be noticed.
    for (const Texture::Filter sampling :
         {Texture::Filter::SMOOTH, Texture::Filter::NEAREST, Texture::Filter::SMOOTH}) {
        const GlyphAtlas::Entry& entry = Fonts::Atlas().Find({text.face, text.glyphs[0].id, 24, 0, sampling});
        ASSERT_TRUE(entry.page);
        EXPECT_EQ(entry.page->Sampling(), sampling);
    }
}

} // namespace
} // namespace veyla
