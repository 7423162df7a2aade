#include "framework/framework_test.h"
#include "framework/utilities/small_components.h"
#include "framework/utilities/utils.h"

#include "engine/physics/collider.h"

#include <map>
#include <set>

namespace veyla {
namespace {

using Utilities = FrameworkTest;

TEST_F(Utilities, TimesAndNumbersInTexts) {
    EXPECT_EQ(Utils::TotalSecondsToFormattedTime(3725), "001h : 02m : 05s");
    EXPECT_EQ(Utils::TotalSecondsToFormattedTime(3600000), "1000h : 00m : 00s");
    for (const auto& [text, number] : {std::pair{"Chapter12", 12}, {"1a2-3", 123}, {"Dead", 0}, {"C99999999999", 0}})
        EXPECT_EQ(Utils::GetNumberOnString(text), number) << text;
    EXPECT_EQ(Utils::IntParseFast("407"), 407);
    EXPECT_EQ(ListHelpers::ConvertListToCommaSeparatedString({"1", "-2", "3"}), "1,-2,3");
}

TEST_F(Utilities, HexColours) {
    EXPECT_EQ(HexUtility::hexToColor("#33E335"), Color::Hex(0x33E335));
    EXPECT_EQ(HexUtility::hexToColor("0x00fe00"), Color::Hex(0x00FE00));
    EXPECT_EQ(HexUtility::hexToColor("F5FF0097"), Color::Hex(0xF5FF00, 0x97 / 255.0f));
    EXPECT_EQ(HexUtility::colorToHex(Color::Hex(0x80060A)), "#80060A");
    for (const char* bad : {"", "#123", "12345G", "-12345"}) {
        EXPECT_EQ(HexUtility::hexToColor(bad), WHITE) << bad;
        EXPECT_EQ(errors.Take("not a colour"), 1) << bad;
    }
}

TEST_F(Utilities, RandomRangeExceptAvoidsItsValueAndNeverHangs) {
    std::set<int> drawn;
    for (int draw = 0; draw < 100; ++draw)
        drawn.insert(Utils::RandomRangeExcept(1, 5, 3));
    EXPECT_THAT(drawn, testing::ElementsAre(1, 2, 4));
    EXPECT_EQ(Utils::RandomRangeExcept(3, 4, 3), 3);
}

TEST_F(Utilities, OneShuffleIsEvenAndTheOtherFavoursSomeOrders) {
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
    NewObject().Add<BoxCollider>(Vec2{2, 2});
    Step(3);
    EXPECT_TRUE(hidden.IsActive());
}

} // namespace
} // namespace veyla
