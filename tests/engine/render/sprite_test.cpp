/*
 * Checks sprites that come from an index file and a page picture, from their measures to what is
 * drawn and what is logged. The fixture writes one small page with two sprites; the tests then
 * read it, damage it, or push it out of memory. Pages are read when a sprite is first needed, so a
 * test may still replace the files at its start.
 */
#include "render_fixture.h"

namespace veyla {
namespace {

class SpriteTest : public RenderTest {
protected:
    SpriteTest() {
        // A frame lists its page, the left, top, width and height on that page, then how far from
        // the left and top of the full sprite the trimmed part lay. The flag's second frame has no
        // size, as nothing was left after trimming.
        Write("art/things.json", R"({"pages": ["art/things.0.png"], "sprites": {
            "things/flag": {"size": [4, 4], "pivot": [1, 3], "frames": [[0, 0, 0, 2, 2, 1, 0], [0, 0, 0, 0, 0, 0, 0]]},
            "things/panel": {"size": [3, 3], "border": [1, 2, 0, 0], "frames": [[0, 2, 0, 3, 3, 0, 0]]}}})");
        EXPECT_TRUE(Picture({"rgwww", "b www", "  www"}).SavePng(PathOf("art/things.0.png")));
    }
};

TEST_F(SpriteTest, MeasuresComeFromTheIndexWithYUp) {
    const Sprite flag = "things/flag";
    EXPECT_EQ(flag.Size(), Vec2(4, 4));
    // The index counts the pivot's 3 from the top of a sprite 4 high, which is 1 from the bottom,
    // so 1/4 both ways.
    EXPECT_EQ(flag.Pivot(), Vec2(0.25f, 0.25f));
    EXPECT_EQ(flag.Bounds(), (Rect{{-1, -1}, {3, 3}}));
    EXPECT_EQ(Sprite("things/panel").Border(), (SpriteBorder{.left = 1, .top = 2}));

    EXPECT_EQ(Sprite::Frames("things/flag"), (std::vector<Sprite>{flag, "things/flag#1"}));
    EXPECT_EQ(Sprite("things/flag#1").Name(), "things/flag#1");
    EXPECT_FALSE(Sprite::Exists("things/flag#2"));
}

TEST_F(SpriteTest, ATrimmedFrameIsDrawnWhereItLayAndAnEmptyOneNotAtAll) {
    SpriteRenderer& renderer = Show({.sprite = "things/flag"});
    // The full flag spans -1 to 3 both ways. Its trimmed part lay 1 from the left and at the top,
    // so it covers x from 0 to 2 and y from 1 to 3.
    EXPECT_EQ(Middle(4, 6), (Rows{"..rg", "..b.", "....", "....", "....", "...."}));
    renderer.SetSprite("things/flag#1");
    EXPECT_EQ(Middle(4, 6), Rows(6, "...."));
}

TEST_F(SpriteTest, BadContentIsReportedOnceAndDrawsNothing) {
    Write("art/things.0.png", "not a picture");
    // One name comes twice and two sprites share the bad page, yet each fault may be logged only
    // once.
    for (const char* name : {"things/nothing", "things/nothing", "things/flag", "things/panel", ""}) {
        Show({.sprite = name});
    }
    EXPECT_EQ(Middle(4, 6), Rows(6, "...."));
    EXPECT_EQ(errors.Take("things/nothing"), 1u);
    EXPECT_EQ(errors.Take("art/things.0.png"), 1u);
}

TEST_F(SpriteTest, AMissingSpriteIsReportedWithTheIndexInWhichItWasSought) {
    Write("art/things/broken.json", "{\"sprites\": ");
    const struct {
        const char* name;
        const char* logged;
    } cases[] = {
        {"things/gone", "art/things.json:1: there is no sprite called \"things/gone\""},
        {"things/flag#7", "art/things.json:1: there is no sprite called \"things/flag#7\""},
        {"things/broken", "art/things/broken.json: there is no sprite called \"things/broken\""},
        {"else/where", "the content folders hold no art/else/where.json and no art/else.json"},
        {"alone", "the content folders hold no art/alone.json"},
    };
    for (const auto& row : cases) {
        EXPECT_FALSE(Sprite(row.name));
        EXPECT_EQ(errors.Take(row.logged), 1u) << row.name;
    }
    errors.Take("art/things/broken.json");
}

TEST_F(SpriteTest, APageThatIsNotDrawnMakesRoomAndIsReadAgainWhenNeeded) {
    constexpr int SIDE = 2048;
    // The wide page alone is over the budget: 2048 * 2048 * 4 is 16777216 bytes.
    static_assert(SIDE * SIDE * sizeof(Pixel) > SpriteLibrary::PAGE_BUDGET);
    Write("art/wide.json", R"({"pages": ["art/wide.0.png"], "sprites": {
        "wide": {"size": [2, 2], "frames": [[0, 0, 0, 2, 2, 0, 0]]}}})");
    ASSERT_TRUE(Texture(SIDE, SIDE).SavePng(PathOf("art/wide.0.png")));
    const Sprite flag = "things/flag";
    const Sprite wide = "wide";
    SpriteRenderer& renderer = Show({.sprite = flag});
    const Rows shown = Middle(4, 6);
    const std::uint32_t firstReading = flag.Atlas()->Id();

    // Ends the frame that drew the flag, so its page is no longer in use when the wide one needs
    // room.
    Step();
    renderer.SetSprite(wide);
    const std::uint32_t inUse = wide.Atlas()->Id();
    Middle(4, 6);
    // A page that is being drawn must stay although it exceeds the budget by itself, or it would
    // be read again for each picture.
    EXPECT_EQ(wide.Atlas()->Id(), inUse);

    Step();
    renderer.SetSprite(flag);
    EXPECT_EQ(Middle(4, 6), shown);
    // A new id shows that the page was really dropped and read a second time.
    EXPECT_NE(flag.Atlas()->Id(), firstReading);
}

TEST_F(SpriteTest, WorldBoundsFollowFlipTurnAndScale) {
    SpriteRenderer& renderer = Show({.sprite = "things/flag"}, {100, 0});
    renderer.flipX = true;
    renderer.GetObject().SetScale({2, 2});
    renderer.GetObject().SetRotation(90);
    // The flip turns -1 to 3 into -3 to 1 across, the scale doubles that to -6 to 2 by -2 to 6,
    // and the quarter turn makes it -6 to 2 both ways. The position then adds 100 to x.
    EXPECT_EQ(renderer.WorldBounds(), (Rect{{94, -6}, {102, 2}}));
}

} // namespace
} // namespace veyla
