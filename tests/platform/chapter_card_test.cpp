/*
 * Checks that the interruption card of a chapter gives way to a video watched to its end, and then
 * stays away even after a relaunch. The whole test runs once for each way to ask for the video, by
 * tap and by pad.
 */
#include "platform/device/stand_ins.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace veyla::platform {
namespace {

/// The parameter is the step that asks for the video.
class ChapterCardTest : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(ChapterCardTest, OneFinishedVideoClearsItForGood) {
    Script("Chapter1", "== E_0\nHello?\n@do ChangeChapter Flow Chapter11 E_0");
    Script("Chapter11", R"(
        == E_0
        @do PlayStartChapterScene Flow Chapter_11 Static 3
        @do PlayScreenScene Flow
        Still there?
        @option Next Yes&Yes.
        == Next
        Good.
        @option Next Again&Again.
    )");
    Walk("enter\nsee \"signal interruption\"");

    StandInActivity& sdk = *StandInActivity::instance;
    // With this result the video plays but does not count, so the card is back after it; the same
    // steps with REWARDED then clear it.
    sdk.videoResult = "0";
    Walk(GetParam());
    Walk("see \"intermission\" 1\nwait 3\nsee \"signal interruption\" 0.1");
    sdk.videoResult = U8SDK::REWARDED;
    Walk(GetParam());
    Walk("wait 3\nabsent \"signal interruption\"\nanswer \"Yes\"\nsee \"Good.\"");
    // Two videos were asked for, yet a single event is reported.
    EXPECT_THAT(sdk.received[U8SDK::SendAndroid::UmCustomEvent], testing::ElementsAre("rewardvideo02"));
    EXPECT_THAT(sdk.received[U8SDK::SendAndroid::ShowInterVideo], testing::IsEmpty());

    Relaunch();
    Walk("enter\nwait 10\nabsent \"signal interruption\"");
}

INSTANTIATE_TEST_SUITE_P(, ChapterCardTest, testing::Values("tap @ContinueADbutton", "pad Action1"));

} // namespace
} // namespace veyla::platform
