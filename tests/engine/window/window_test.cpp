/*
 * Checks the parts of the window code that need no window: fitting the picture into a window of
 * another shape, choosing which links may be opened, and pacing frames from given times instead of
 * a real clock.
 */
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/window/links.h"
#include "engine/window/main_loop.h"
#include "engine/window/window.h"

#include <gtest/gtest.h>

#include <numeric>

namespace veyla {
namespace {

TEST(Window, ThePictureKeepsItsProportionsInTheMiddle) {
    EXPECT_EQ(Letterbox(1280, 720, 1280, 720), (PixelBox{0, 0, 1280, 720}));
    // The box holds edges, not sizes. The scale is 1920 / 1280 = 1.5, the picture 1080 high, and
    // the 120 left over are split into 60 above and below.
    EXPECT_EQ(Letterbox(1280, 720, 1920, 1200), (PixelBox{0, 60, 1920, 1140}));
    EXPECT_EQ(Letterbox(1280, 720, 1000, 360), (PixelBox{180, 0, 820, 360}));
}

TEST(Window, OnlyWebMailAndStoreLinksAreOpened) {
    EXPECT_TRUE(IsOpenableLink("https://example.org/?a=b;c"));
    for (const char* link : {"file:///etc/passwd", "/bin/sh", "--help", ""}) {
        EXPECT_FALSE(IsOpenableLink(link)) << link;
    }
}

TEST(Window, OpensNoLinkThatTheGameAnswersInTheHostsPlace) {
    Application application;
    Application::SetLinksAnsweredInPlace(true);
    // The web and store links are of the kind that may be opened, but in this mode OpenLink must
    // return false for them too.
    for (const char* link : {"https://veyla.example/privacy", "market://details?id=veyla", "file:///etc/passwd"}) {
        EXPECT_FALSE(OpenLink(link)) << link;
    }
}

TEST(FramePacer, CatchesUpInWholeFramesAndLosesNoTimeInAStall) {
    constexpr double FRAME = Clock::FRAME_SECONDS;
    FramePacer pacer(100);
    EXPECT_EQ(pacer.TakeDueFrames(100), std::vector{FRAME});
    EXPECT_TRUE(pacer.TakeDueFrames(100 + 0.9 * FRAME).empty());
    // Counted from the start, frames 1, 2 and 3 are due at 3.5, and the half frame stays owed.
    EXPECT_EQ(pacer.TakeDueFrames(100 + 3.5 * FRAME), std::vector(3, FRAME));

    const std::vector<double> stalled = pacer.TakeDueFrames(110 + 3.5 * FRAME);
    // A stall of ten seconds gives a limited number of frames, each made longer, so that together
    // they still add up to 10.
    EXPECT_EQ(std::ssize(stalled), FramePacer::MOST_FRAMES_AT_ONCE);
    EXPECT_NEAR(std::accumulate(stalled.begin(), stalled.end(), 0.0), 10, 1e-9);
    // The beat is kept across the stall: the last frame belongs to 110 + 3 frames, so the next is
    // one later.
    EXPECT_NEAR(pacer.NextFrame(), 110 + 4 * FRAME, 1e-9);
}

} // namespace
} // namespace veyla
