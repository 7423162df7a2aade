/*
 * Checks that a line of 1 << 20 = 1048576 bytes is refused when its chapter loads, with one error
 * naming script, node and statement, the latter counted from one.
 */
#include "support/game_test.h"

#include <fmt/format.h>

namespace veyla {
namespace {

using LongLineTest = GameTest;

TEST_F(LongLineTest, AScriptWithALinePastAnyStorysIsRefusedNamingItsFileAndNode) {
    Script("Chapter1", "== E_0\nHello.\n@do ChangeChapter Flow Chapter2 Hall");
    Script("Chapter2", fmt::format("== Hall\nShort.\n{}", std::string(std::size_t{1} << 20, 'a')));

    Walk("enter\nsee \"Hello.\"\nwait 5");

    EXPECT_EQ(errors.Take("Script Chapter2, node Hall, statement 2: a statement of 1048576 bytes is longer"), 1U);
}

} // namespace
} // namespace veyla
