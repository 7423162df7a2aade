/*
 * Bakes tiny pictures and compares the result as text, a letter to a pixel. Drawn writes a sprite,
 * bakes it and passes it to Frames, which rebuilds every frame from the baked pages and their
 * index, so packing and trimming are tested along with drawing. Tests about the index itself read
 * it through Index. In the expected texts "r" and "R" are the dark and the light red of the
 * fixture's palette, "b" and "B" its blues, and "." an empty pixel.
 */
#include "baker/art/image.h"
#include "baker/art/preview.h"
#include "baker/baker_test.h"

#include <nlohmann/json.hpp>

#include <set>

namespace veyla::baker {
namespace {

using nlohmann::json;
using testing::ElementsAre;

class Pictures : public BakerTest {
protected:
    json Index(const std::string& source) const { return json::parse(*ReadFile(baked / "art" / (source + ".json"))); }

    /// Each frame of a sprite as the game would put it together from the pages, a letter to a pixel, "/" between rows.
    std::vector<std::string> Frames(const std::string& source, const std::string& name) const {
        // Colours are alpha, red, green, blue from the highest byte down: red0 is "#800000" in the
        // palette, and opaque it becomes 0xff800000.
        const std::map<std::uint32_t, char> letters = {
            {0, '.'}, {0xff800000, 'r'}, {0xffff0000, 'R'}, {0xff000080, 'b'}, {0xff0000ff, 'B'}};
        const json index = Index(source);
        const json& sprite = index.at("sprites").at(name);
        std::vector<std::string> frames;
        for (const json& frame : sprite.at("frames")) {
            // The first entry of a frame is a position in "pages", whose paths start from the
            // baked folder.
            const Image page =
                DecodePng(*ReadFile(baked / index.at("pages").at(frame[0].get<int>()).get<std::string>()));
            Image whole(sprite["size"][0], sprite["size"][1]);
            // Entries 1 to 4 are the rectangle on the page, and 5 and 6 the place of its corner in
            // the whole frame. A trimmed frame thus gets its empty margin back.
            whole.Paste(page.Cropped({frame[1], frame[2], frame[3], frame[4]}), frame[5], frame[6]);
            std::string& text = frames.emplace_back();
            for (size_t at = 0; at < whole.pixels.size(); ++at) {
                // With a width of 4, a "/" goes before pixels 4 and 8, and none before the first.
                if (at > 0 && at % whole.width == 0)
                    text += '/';
                // A colour outside the palette, such as a blended edge, becomes "?", so the
                // comparison fails with a readable picture instead of an exception.
                text += letters.contains(whole.pixels[at]) ? letters.at(whole.pixels[at]) : '?';
            }
        }
        return frames;
    }

    /// Bakes a sprite of 4 by 3 pixels, or of 4 by 1 when it has several frames.
    std::vector<std::string> Drawn(const std::string& body, int frames = 1) const {
        // Several frames are one pixel high, so that each expected text is a single row of four
        // letters.
        const std::string size =
            frames == 1 ? R"(height="3")" : R"(height="1" frames=")" + std::to_string(frames) + '"';
        // The legend uses the letters that Frames prints, so "R" in a body is "R" in the result.
        // It has no "b": bodies get the dark blue by naming blue0.
        Put("art/a.svg", R"(<svg width="4" legend="R:red1 r:red0 B:blue1" )" + size + '>' + body + "</svg>");
        BakeCleanly();
        return Frames("a", "a");
    }
};

TEST_F(Pictures, DrawsTheAdditionsToSvg) {
    // An even mirror repeats the last column, so "rB" gives "rBBr"; an odd one shares it, so "Rr"
    // gives three pixels. Repeating "2 3,0 2 0,2" makes two copies 3 apart across, then two of
    // those 2 apart down. A move of 1.4 lands on a whole pixel, 1. In the nested swap the inner
    // one acts first: red1 becomes blue0, which the group turns into red0, so "R" ends as "r".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"(<pixels y="1" mirror="even">R. rB</pixels>)", "..../R..R/rBBr"},
        {R"(<pixels mirror="odd" legend="R:blue0">Rr</pixels>)", "brb./..../...."},
        {R"(<box rect="0 0 4 3" fill="red0" light="red1" shade="blue0"/>)", "RRRb/Rrrb/bbbb"},
        {R"(<box rect="0 0 4 3" fill="none" edge="blue1"/>)", "BBBB/B..B/BBBB"},
        {R"(<box rect="0 0 4 3" fill="none/red1"/>)", "R.R./.R.R/R.R."},
        {R"(<bands rect="0 0 4 2" colors="red1 blue1" toward="right" dither="0"/>)", "RRBB/RRBB/...."},
        {R"(<pixels x="1" y="1" outline="blue0">RR</pixels>)", ".bb./bRRb/.bb."},
        {R"(<pixels repeat="2 3,0 2 0,2">R</pixels>)", "R..R/..../R..R"},
        {R"(<pixels turn="90" pivot="1,1" move="1.4,0">RB</pixels>)", "..R./..B./...."},
        {R"(<pixels id="p">Rr</pixels><use href="#p" y="1" swap="red:blue"/>
            <g swap="blue:red"><use href="#p" y="2" swap="red1:blue0 *:blue1"/></g>)",
         "Rr../Bb../rR.."},
        {R"x(<pattern id="p" width="2" height="1"><pixels>R</pixels></pattern>
             <box rect="0 0 4 1" fill="url(#p)"/><box rect="0 1 4 1" fill="url(#p)" swap="red:blue"/>)x",
         "R.R./B.B./...."},
        {R"x(<clipPath id="c"><circle cx="1.5" cy="1.5" r="1.1"/></clipPath>
             <box rect="0 0 4 3" fill="red1" clip-path="url(#c)"/>)x",
         ".R../RRR./.R.."},
    };
    // Each case overwrites the same a.svg, and the body is printed on a failure to tell which one
    // it was.
    for (const auto& [body, expected] : cases)
        EXPECT_THAT(Drawn(body), ElementsAre(expected)) << body;
}

TEST_F(Pictures, AnimatesOverFrames) {
    // A key with ":" is approached step by step, while "3!" keeps the old place until frame 3 and
    // then jumps. A delay of 1 makes the keys inside run a frame late: frame 3 shows x = 2.
    // Colours do not blend between keys, so the box is still "r" in frame 1, and a cycle of 3
    // starts over in frame 3. With a stagger of 1, copy n shows in frames n and n + 1, which gives
    // "BB.." in frame 1.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {R"(<pixels show="0 2-">R</pixels>)", {"R...", "....", "R...", "R..."}},
        {R"(<pixels key-move="0: 0,0; 3: 3,0">R</pixels>)", {"R...", ".R..", "..R.", "...R"}},
        {R"(<pixels key-move="1: 0,0; 3! 3,0">R</pixels>)", {"R...", "R...", "R...", "...R"}},
        {R"(<g show="1-" delay="1"><pixels key-x="0: 0; 3: 3">R</pixels></g>)", {"....", "R...", ".R..", "..R."}},
        {R"(<box rect="0 0 1 1" cycle="3" key-fill="0: red0; 2: red1"/>)", {"r...", "r...", "R...", "r..."}},
        {R"(<pixels repeat="4 1,0" stagger="1" show="0-1">B</pixels>)", {"B...", "BB..", ".BB.", "..BB"}},
        {R"(<flipbook hold="2"><pixels>R</pixels><pixels>B</pixels></flipbook>)",
         {"R...", "R...", "B...", "B...", "R..."}},
    };
    // The number of expected texts also sets the number of frames baked.
    for (const auto& [body, expected] : cases)
        EXPECT_EQ(Drawn(body, static_cast<int>(expected.size())), expected) << body;
}

TEST_F(Pictures, CurvesAndTextHaveHardEdges) {
    Put("art/a.svg", R"x(<svg width="60" height="40"><clipPath id="c"><circle cx="40" cy="20" r="9"/></clipPath>
        <g opacity=".5" fill="red1"><circle cx="10" cy="10" r="7"/><text y="35">語 Ab</text>
        <box rect="20 0 40 40" clip-path="url(#c)"/></g></svg>)x");
    BakeCleanly();
    const Image page = DecodePng(*ReadFile(baked / "art/a.0.png"));
    // Empty and one other colour: a smoothed edge would add more, and so would parts that took the
    // half opacity differently.
    EXPECT_EQ(std::set(page.pixels.begin(), page.pixels.end()).size(), 2U);
    // The clipped circle ends at row 29, 20 + 9, and the other circle higher still, so only the
    // text can make the page taller than 30.
    EXPECT_GT(page.height, 30) << "the text is missing";
}

TEST_F(Pictures, ASheetTrimsAndSharesFramesButKeepsSlicedOnesWhole) {
    Put("art/ui/sheet.svg", R"(<svg width="5" height="3" legend="R:red1">
        <sprite id="dot" frames="2" pivot="1,3" outline="blue0"><pixels key-x="0: 1; 1: 3" y="1">R</pixels></sprite>
        <sprite id="panel" width="4" border="1,0,2,1"><pixels>R</pixels></sprite></svg>)");
    BakeCleanly();
    // The dot moves from x = 1 to x = 3, and its outline adds a pixel on each side.
    EXPECT_THAT(Frames("ui/sheet", "ui/sheet/dot"), ElementsAre(".b.../bRb../.b...", "...b./..bRb/...b."));

    const json sprites = Index("ui/sheet")["sprites"];
    const json& dot = sprites["ui/sheet/dot"];
    // The second frame must equal the first in all but its x in the whole: the outline's left edge
    // moves from 0 to 2. Both therefore use the same rectangle on the page, trimmed from 5 pixels
    // to a width of 3.
    json moved = dot["frames"][0];
    moved[5] = 2;
    EXPECT_EQ(dot["frames"][1], moved);
    EXPECT_EQ(moved[3], 3);
    EXPECT_EQ(dot["pivot"], json({1, 3}));
    const json& panel = sprites["ui/sheet/panel"];
    // With no pivot given, the centre of 4 by 3 is used.
    EXPECT_EQ(panel["pivot"], json({2, 1.5}));
    EXPECT_EQ(panel["border"], json({1, 0, 2, 1}));
    // Only one pixel is drawn, yet the full width of 4 is kept, because a sprite with a border is
    // not trimmed.
    EXPECT_EQ(panel["frames"][0][3], 4);
}

TEST_F(Pictures, FramesThatOverflowAPageGoOnTheNext) {
    Put("art/a.svg", R"(<svg width="1100" height="1100" frames="2">
        <box rect="0 0 1100 1100" key-fill="0: red1; 1: blue1"/></svg>)");
    BakeCleanly();
    EXPECT_EQ(Index("a")["pages"].size(), 2U);
    // The second frame is blue throughout: no other letter may turn up, which also shows that it
    // was read from the right page.
    EXPECT_EQ(Frames("a", "a").at(1).find_first_not_of("B/"), std::string::npos);
}

TEST_F(Pictures, AFigureIsPosedByItsTable) {
    // The head comes after the tail and covers it when both are at x = 0. The hat starts hidden,
    // as its variant is "none".
    Put("art/cat.svg", R"(<svg width="4" height="1" legend="R:red1 r:red0 B:blue1 b:blue0">
        <part id="body"><part id="tail"><pixels>B</pixels></part>
          <part id="head" pivot="1,.5">
            <variant id="lit"><pixels>R</pixels></variant><variant id="dim"><pixels>r</pixels></variant></part>
          <part id="hat" variant="none"><pixels>b</pixels></part></part></svg>)");
    // In "go", ">3 far" takes three frames to reach the pose: the head passes x = 1 and 2 still
    // lit, and turns dim only on arrival at 3. In "loop", "|1" holds the pose for one more frame,
    // and the closing ">2" leads back to the start, so its last step is not drawn: it would repeat
    // the first frame.
    Put("art/cat.poses", "pose far  head@3,0 head:dim  # a comment\n"
                         "clip go   head:lit >3 far\n"
                         "clip back reverse go\n"
                         "clip loop far head@2,0 >2\n  body@0,0 |1 >2\n"
                         "clip odd  tail^1 |1 hat:show body@1,0 |1 figure*-1,1 head=180 |1 body:none\n");
    BakeCleanly();
    EXPECT_THAT(Frames("cat", "cat/go"), ElementsAre("R...", "BR..", "B.R.", "B..r"));
    EXPECT_THAT(Frames("cat", "cat/back"), ElementsAre("B..r", "B.R.", "BR..", "R..."));
    EXPECT_THAT(Frames("cat", "cat/loop"), ElementsAre("B.r.", "Br..", "R...", "R...", "BR.."));
    EXPECT_THAT(Frames("cat", "cat/odd"), ElementsAre("B...", ".b..", "..RB", "...."));
}

TEST_F(Pictures, APngReplacesASpriteAndKeepsItsPivot) {
    // The sprite is empty and gives only its size and pivot; its picture comes from the PNG in the
    // folder named after the sheet.
    Put("art/sheet.svg", R"(<svg width="2" height="1" pivot="0,1"><sprite id="a"/></svg>)");
    Put("art/single.svg", R"(<svg width="9" height="9"/>)");
    Image strip(4, 1);
    strip.At(0, 0) = strip.At(3, 0) = 0xffff0000;
    Put("art/sheet/a.png", EncodePng(strip));
    Put("art/single.png", EncodePng(strip));
    BakeCleanly();
    // The sheet's width of 2 cuts the strip of 4 into two frames. The single picture below takes
    // the strip whole, although its svg says 9 by 9.
    EXPECT_THAT(Frames("sheet/a", "sheet/a"), ElementsAre("R.", ".R"));
    EXPECT_EQ(Index("sheet/a")["sprites"]["sheet/a"]["pivot"], json({0, 1}));
    EXPECT_THAT(Frames("single", "single"), ElementsAre("R..R"));
}

TEST_F(Pictures, ThePreviewEnlargesTheChosenSprites) {
    Put("art/a.svg", R"(<svg width="4" height="4" legend="R:red1" frames="4">
        <sprite id="one"><pixels>R</pixels></sprite><sprite id="two"><pixels>RRR</pixels></sprite></svg>)");
    WritePreview(content / "art/a.svg", baked / "sheet.png", {.only = {"two"}, .every = 2, .zoom = 5});
    // Two of the four frames are shown, each with three red pixels enlarged to 5 by 5, which makes
    // 150. The sprite "one" would add to the count if it were not left out.
    EXPECT_EQ(std::ranges::count(DecodePng(*ReadFile(baked / "sheet.png")).pixels, 0xffff0000), 2 * 3 * 5 * 5);
}

} // namespace
} // namespace veyla::baker
