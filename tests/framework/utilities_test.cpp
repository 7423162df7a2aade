/*
 * Checks the small helpers one by one: text and colour conversion, random draws and shuffles,
 * triggers, bounds, and canvas and label components. The pure functions are called directly; the
 * components need a few Steps before their effect can be read.
 */
#include "framework/framework_test.h"
#include "framework/utilities/small_components.h"
#include "framework/utilities/utils.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"

#include <map>
#include <set>

namespace veyla {
namespace {

using Utilities = FrameworkTest;

TEST_F(Utilities, TimesAndNumbersInTexts) {
    // 3725 is 3600 + 2 * 60 + 5. Hours are padded to three digits but not cut off, so 1000 hours
    // takes four.
    EXPECT_EQ(Utils::TotalSecondsToFormattedTime(3725), "001h : 02m : 05s");
    EXPECT_EQ(Utils::TotalSecondsToFormattedTime(3600000), "1000h : 00m : 00s");
    // All digits in the text are joined, whatever stands between them: "1a2-3" gives 123 and the
    // minus is lost. No digits, or a number too large for an int, gives 0.
    for (const auto& [text, number] : {std::pair{"Chapter12", 12}, {"1a2-3", 123}, {"Dead", 0}, {"C99999999999", 0}})
        EXPECT_EQ(Utils::GetNumberOnString(text), number) << text;
    EXPECT_EQ(Utils::IntParseFast("407"), 407);
    EXPECT_EQ(ListHelpers::ConvertListToCommaSeparatedString({"1", "-2", "3"}), "1,-2,3");
}

TEST_F(Utilities, HexColours) {
    EXPECT_EQ(HexUtility::hexToColor("#33E335"), Color::Hex(0x33E335));
    EXPECT_EQ(HexUtility::hexToColor("0x00fe00"), Color::Hex(0x00FE00));
    // Eight digits put the alpha last: 0x97 is 151, so the alpha is 151 / 255, about 0.59.
    EXPECT_EQ(HexUtility::hexToColor("F5FF0097"), Color::Hex(0xF5FF00, 0x97 / 255.0f));
    EXPECT_EQ(HexUtility::colorToHex(Color::Hex(0x80060A)), "#80060A");
    // "-12345" has the right length but is refused for its sign, which a plain number parser would
    // accept. Each bad text gives white and logs one error.
    for (const char* bad : {"", "#123", "12345G", "-12345"}) {
        EXPECT_EQ(HexUtility::hexToColor(bad), WHITE) << bad;
        EXPECT_EQ(errors.Take("not a colour"), 1) << bad;
    }
}

TEST_F(Utilities, RandomDrawsKeepToTheirBounds) {
    std::set<int> drawn;
    // The upper bound is exclusive, so 1 to 5 without 3 leaves 1, 2 and 4. With three equally
    // likely values, a hundred draws all but never miss one.
    for (int draw = 0; draw < 100; ++draw)
        drawn.insert(Utils::RandomRangeExcept(1, 5, 3));
    EXPECT_THAT(drawn, testing::ElementsAre(1, 2, 4));
    // The range holds nothing but the excluded number; the call must still return, and gives that
    // number.
    EXPECT_EQ(Utils::RandomRangeExcept(3, 4, 3), 3);

    int certain = 0;
    int impossible = 0;
    for (int draw = 0; draw < 1000; ++draw) {
        certain += Utils::ChancePercent(100) ? 1 : 0;
        impossible += Utils::ChancePercent(0) || Utils::ChancePercent(0.0f) ? 1 : 0;
    }
    EXPECT_EQ(certain, 1000);
    EXPECT_EQ(impossible, 0);
}

TEST_F(Utilities, OneShuffleIsEvenAndTheOtherFavoursSomeOrders) {
    // Every round starts from "abc", because the bias depends on the starting order. The counts
    // are floats so that the quotient keeps its fraction.
    const auto spread = [](auto shuffle) {
        std::map<std::string, float> counts;
        for (int round = 0; round < 27000; ++round) {
            std::string letters = "abc";
            shuffle(letters);
            ++counts[letters];
        }
        return counts["acb"] / counts["abc"];
    };
    EXPECT_NEAR(spread(ArrayUtils::Shuffle<std::string>), 1, 0.07f);
    // 1.25 is the ratio for a shuffle that swaps each place with any of the three. Of its 3 * 3 *
    // 3 = 27 equally likely courses, 5 end in "acb" and 4 in "abc".
    EXPECT_NEAR(spread(ArrayHelpers::Shuffle<std::string>), 1.25f, 0.07f);
}

TEST_F(Utilities, ATriggerShowsItsObjectAndNoAnimationHidesOne) {
    Object& hidden = NewObject();
    hidden.Add<PlayAnimation>("None");
    Object& zone = NewObject();
    zone.Add<BoxCollider>(Vec2{10, 10}).MakeTrigger();
    zone.Add<ObjectTrigger>(hidden);
    Step(3);
    EXPECT_FALSE(hidden.IsActive());
    // The new box appears at the same default position as the zone and so overlaps it, which sets
    // the trigger off.
    NewObject().Add<BoxCollider>(Vec2{2, 2});
    Step(3);
    EXPECT_TRUE(hidden.IsActive());
}

TEST_F(Utilities, BoundsTakeInEverySpriteBelowAndTestPointsStrictly) {
    Object& root = NewObject();
    EXPECT_EQ(Utils::GetChildRendererBounds(root), Rect{});
    root.Add<SpriteRenderer>(SpriteSettings{.size = Vec2{4, 2}});
    root.AddChild("Far", {.position = {10, 6}}).Add<SpriteRenderer>(SpriteSettings{.size = Vec2{2, 2}});
    const Rect bounds = Utils::GetChildRendererBounds(root);
    EXPECT_EQ(bounds.min, Vec2(root.Get<SpriteRenderer>()->WorldBounds().min));
    EXPECT_EQ(bounds.max, Vec2(root.Child(0).Get<SpriteRenderer>()->WorldBounds().max));

    const Rect box{{0, 0}, {4, 2}};
    // Points on an edge, at x = 0 and x = 4, count as outside. BoundContained is looser: a box
    // contains itself.
    for (const auto& [point, inside] : {std::pair{Vec2{1, 1}, true}, {Vec2{0, 1}, false}, {Vec2{4, 1}, false}})
        EXPECT_EQ(BoundsExtention::Contains2D(box, point), inside) << point.x;
    EXPECT_TRUE(BoundsExtention::BoundContained(box, box));
    EXPECT_FALSE(BoundsExtention::BoundContained(box, Rect{{1, 1}, {5, 2}}));
}

TEST_F(Utilities, ACanvasGoesBehindTheCameraOrAboveItAndALabelsBackgroundFollowsItsText) {
    Object& linked = NewCanvas();
    linked.Add<LoadMainCamera>(true);
    EXPECT_EQ(linked.Get<Canvas>()->Space(), DrawSpace::SCREEN);
    Object& above = NewCanvas(DrawSpace::SCREEN);
    above.Get<Canvas>()->sortingLayer = SortingLayer::BACKGROUND;
    above.Add<LoadMainCamera>(false, true);
    EXPECT_EQ(above.Get<Canvas>()->Space(), DrawSpace::OVERLAY);
    EXPECT_EQ(above.Get<Canvas>()->sortingLayer, SortingLayer::USER_INTERFACE);

    Object& background = above.AddChild("Background", {.size = {10, 8}});
    Text& text = AddText(background, "Value", {});
    auto& label = background.Add<ResultLabel>(text, background);
    label.SetText("100%");
    Step();
    // The background follows one frame late: after the first Step it still has its old width. Then
    // it takes the text's width plus 4 and keeps its height of 8.
    EXPECT_EQ(background.Size().x, 10);
    Step();
    EXPECT_EQ(background.Size(), Vec2(text.PreferredWidth() + 4, 8));
}

} // namespace
} // namespace veyla
