/*
 * Exercises the identity card checks directly, without a game: what counts as a name, when an
 * 18-character number is well formed, and which age follows from the birth date inside it. The
 * three functions are called independently and share no state.
 */
#include "platform/china/age/id_card.h"

#include <gtest/gtest.h>

namespace veyla::platform::IDCardVertifyUtils {
namespace {

TEST(IdCardTest, ANameIsOneWordOfAnyScript) {
    for (const char* name : {"Ann", "王小明", "Йоханна_2"})
        EXPECT_TRUE(CheckName(name)) << name;
    for (const char* name : {"", " ", "Ann Lee", "阿依·古丽", "Ann\n", "O'Neil"})
        EXPECT_FALSE(CheckName(name)) << name;
}

// With the standard MOD 11-2 weights the first 17 digits of the first number sum to 79, and 79 mod
// 11 is 2, which stands for X. Ending in 2, the remainder itself, is refused.
TEST(IdCardTest, ANumberHasEighteenCharactersAndItsCheckCharacter) {
    for (const char* id : {"00000019900101000X", "00000019900101000x", "000000199001010069", "000000199001010050"})
        EXPECT_TRUE(Verification(id)) << id;
    for (const char* id : {"", "000000199001010002", "00000019900101006X", "0000019900101000X", "00000019900101000X0",
                           "A0000019900101000X", "０000199001010 0X"})
        EXPECT_FALSE(Verification(id)) << id;
}

// The date is padded with plain zeros, not a computed check character, so the age has to come from
// the date alone. A future birth date gives no age rather than a negative one.
TEST(IdCardTest, TheAgeTurnsOnTheBirthdayAndNeedsARealDate) {
    const LocalTime today{.year = 2030, .month = 3, .day = 15};
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"20120315", 18}, {"20120316", 17},           {"20120401", 17},           {"20120229", 18},
        {"20300315", 0},  {"20300316", std::nullopt}, {"20110229", std::nullopt}, {"19901301", std::nullopt},
    };
    for (const auto& [born, age] : cases)
        EXPECT_EQ(CalculateAgeCorrect(std::string("000000") + born + "0000", today), age) << born;
}

} // namespace
} // namespace veyla::platform::IDCardVertifyUtils
