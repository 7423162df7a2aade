/*
 * Checks how the story tells the time and judges an absence: the network time reply, the stored
 * date code, the category of a length of time, and then all of them together in a launched game.
 * The TimeTest cases mostly leave a game, launch its saved image at another moment and start a
 * session, whose comeback variables show the verdict. Where the time server matters, the order of
 * its answer and the session's start decides which clock is used.
 */
#include "story/saves/saves_fixture.h"
#include "story/time/date_code.h"
#include "support/http_test_server.h"
#include "support/sntp_test_server.h"

#include <thread>

namespace veyla::story {
namespace {

using namespace std::chrono_literals;
using Packet = SntpServer::Packet;

constexpr UtcTime NEW_YEAR_2031 = std::chrono::sys_days(2031y / 1 / 1);
// The same moment in NTP's count of seconds from 1900, still below the 4294967296 at which its 32
// bits wrap.
constexpr std::uint32_t NEW_YEAR_2031_SINCE_1900 = 4133980800;

TEST(NetworkTime, TakesOnlyASoundReplyAndTriesAgainOnlyAfterSilence) {
    const Packet good = SntpServer::Reply(NEW_YEAR_2031_SINCE_1900);
    Packet withFraction = good;
    // The first byte of the fraction after the seconds: 0x40 of 0x100 is a quarter, hence the 250
    // ms expected below.
    withFraction[44] = 0x40;
    struct Case {
        const char* name;
        std::vector<Packet> replies;
        std::optional<UtcTime> expected;
        std::size_t requests;
    };
    // Silence is tried three times, so the fourth packet of "silent" goes unused. A reply that is
    // refused ends the attempt, though a good one stands next in line. A count of 1 is read as one
    // second after the wrap on 2036-02-07 at 06:28:16, while 0 is refused.
    const std::vector<Case> cases{
        {"good", {withFraction}, NEW_YEAR_2031 + 250ms, 1},
        {"after 2036", {SntpServer::Reply(1)}, std::chrono::sys_days(2036y / 2 / 7) + 6h + 28min + 17s, 1},
        {"late", {{}, {}, good}, NEW_YEAR_2031, 3},
        {"silent", {{}, {}, {}, good}, std::nullopt, 3},
        {"short", {Packet(good.begin(), good.end() - 1), good}, std::nullopt, 1},
        {"zero", {SntpServer::Reply(0), good}, std::nullopt, 1},
        {"from a client", {SntpServer::Reply(NEW_YEAR_2031_SINCE_1900, 0x1B), good}, std::nullopt, 1},
        {"unsynchronised", {SntpServer::Reply(NEW_YEAR_2031_SINCE_1900, 0xDC), good}, std::nullopt, 1},
        {"kiss-o'-death", {SntpServer::Reply(NEW_YEAR_2031_SINCE_1900, 0x1C, 0), good}, std::nullopt, 1},
    };
    for (const Case& each : cases) {
        const SntpServer server(each.replies);
        // Where one request is expected, the long timeout keeps a slow machine from causing a
        // second. Where silence is expected, three short ones keep the test quick.
        const std::chrono::milliseconds timeout = each.requests == 1 ? 3000ms : 400ms;
        EXPECT_EQ(GetNetworkTime({server.Address(), timeout}), each.expected) << each.name;
        EXPECT_EQ(server.requests, each.requests) << each.name;
    }
}

TEST(DateCode, IsUtcTicksWithTheTopBitSet) {
    // 1970 is 621355968000000000 ticks of 100 ns after the year 1; with the top bit set, the
    // signed number is negative.
    EXPECT_EQ(ToDateCode(UtcTime()), "-8602016068854775808");
    EXPECT_EQ(FromDateCode(ToDateCode(NEW_YEAR_2031 + 100ns)), NEW_YEAR_2031 + 100ns);
    // The last text does not fit 64 bits, and -1 is refused although it is a readable number.
    for (const char* text : {"Unset", "", "12x", "-1", "99999999999999999999"}) {
        EXPECT_FALSE(FromDateCode(text)) << text;
    }
    // "0" is a valid code for the year 1. Some 64 thousand million seconds lie between, so the
    // result stops at the largest int.
    EXPECT_EQ(SecondsBetween(*FromDateCode("0"), NEW_YEAR_2031), std::numeric_limits<int>::max());
}

TEST(Comeback, TrustScalesEveryBoundary) {
    // At trust 0 a boundary belongs to the longer category: 7199 is SHORT and 7200 MEDIUM. At
    // trust 1, 8500 is still SHORT, so the boundary has risen by more than 1.18 times; at trust -3
    // it has fallen to 3600 or less. Trust 9 does not raise it.
    const std::vector<std::tuple<int, int, std::string_view>> cases{
        {0, 1799, "NO_TIME"},       {0, 1800, "SHORT"},          {0, 7199, "SHORT"},  {0, 7200, "MEDIUM"},
        {0, 28799, "MEDIUM"},       {0, 28800, "LONG"},          {0, 86399, "LONG"},  {0, 86400, "EXCESSIVE_1"},
        {0, 172800, "EXCESSIVE_2"}, {0, 2419200, "EXCESSIVE_3"}, {2, 8500, "MEDIUM"}, {1, 8500, "SHORT"},
        {-3, 3600, "MEDIUM"},       {3, 100000, "LONG"},         {9, 7200, "MEDIUM"},
    };
    for (const auto& [trust, seconds, category] : cases) {
        EXPECT_EQ(Comeback::Categorize(seconds, Comeback::GetTrustModifier(trust), {}), category)
            << trust << " " << seconds;
    }
}

class TimeTest : public SavesTest {
protected:
    // Plays just far enough to have a save and returns its image, which a test can launch more
    // than once.
    Image LeaveAtTrustZero() {
        Launch();
        StartStory();
        return Close();
    }

    /// Runs frames until the time server's answer has come, as the splash screen and the menu do.
    void WaitForTheNetwork() {
        // The answer arrives in real time, not in game time, so each frame also sleeps. The count
        // bounds the wait if none comes.
        for (int frame = 0; frame < 2000 && !Time().HasAskedTheNetwork(); ++frame) {
            engine->Step();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(Time().HasAskedTheNetwork());
    }
};

TEST_F(TimeTest, AnAbsenceSetsTheCategoryItsBudgetAndItsPenalty) {
    // 7200 seconds is the very start of MEDIUM at trust 0, and the penalty then takes the trust to
    // -1.
    Launch(LeaveAtTrustZero(), 7200);
    StartSession();

    EXPECT_EQ(TextOf(Variables::TIME_COMEBACK), "MEDIUM");
    EXPECT_EQ(TextOf(Variables::MAX_COMEBACK_NODES), "6");
    EXPECT_EQ(TextOf(Variables::CURRENT_TRUST), "-1");
    EXPECT_EQ(Saves().GetTimeAwaySinceLastSession(), 7200);
    EXPECT_EQ(TimeController::GetFinalPunctuation(), 15);

    // With the variables gone there is no trust to read, and the modifier is 1.2.
    Vars().Clear();
    EXPECT_EQ(Comeback::GetTrustModifier(Vars()), 1.2f);
}

TEST_F(TimeTest, AForcedComebackMeasuresNothing) {
    struct Forcing : Tracked, SettingsPort {
        StartMenuItemID TimeAwayForced() const override { return StartMenuItemID::TIME_AWAY_LONG; }
    } forcing;
    Launch(LeaveAtTrustZero(), 100);
    // The port must be connected before the session starts, which is when the category is set. By
    // the clock, 100 seconds would be NO_TIME; the forced LONG brings its budget of 10 nodes but
    // adds nothing to the total.
    SettingsPort::Connect(forcing);

    StartSession();

    EXPECT_EQ(TextOf(Variables::TIME_COMEBACK), "LONG");
    EXPECT_EQ(TextOf(Variables::MAX_COMEBACK_NODES), "10");
    EXPECT_EQ(Prefs::RetrieveTotalTimeAway(), 0);
}

TEST_F(TimeTest, AClockTurnedBackOrAnUnreadableDateIsNoAbsence) {
    const Image left = LeaveAtTrustZero();
    for (const bool isUnreadable : {false, true}) {
        // With a readable date, 900000 seconds forward would be EXCESSIVE_2, so NO_TIME here comes
        // from the date alone. In both cases the stored total of 50 must stay as it was.
        Launch(left, isUnreadable ? 900000 : -900000);
        Prefs::StoreTotalTimeAway(50);
        if (isUnreadable) {
            Prefs::StoreLastSessionEndDate("yesterday");
        }
        StartSession();
        EXPECT_EQ(TextOf(Variables::TIME_COMEBACK), "NO_TIME");
        EXPECT_EQ(Prefs::RetrieveTotalTimeAway(), 50);
    }
}

TEST_F(TimeTest, TheNetworksTimeHoldsOverTheDevicesUnlessItIsUnsound) {
    const Image left = LeaveAtTrustZero();
    const SntpServer server({SntpServer::Reply(NEW_YEAR_2031_SINCE_1900), SntpServer::Reply(0)});
    settings.timeServer.address = server.Address();

    // One reply serves each launch. The first puts the present 364 days past the launch day, far
    // beyond the 28 days of EXCESSIVE_3. The second is zero and is refused, which leaves the
    // device's 10 seconds.
    for (const char* category : {"EXCESSIVE_3", "NO_TIME"}) {
        Launch(left, 10);
        WaitForTheNetwork();
        StartSession();
        EXPECT_EQ(TextOf(Variables::TIME_COMEBACK), category);
    }
}

TEST_F(TimeTest, ASilentTimeServerHoldsNothingUpAndALateAnswerIsTakenForWhatFollows) {
    const Image left = LeaveAtTrustZero();
    const SntpServer silent(std::vector<Packet>{Packet{}});
    settings.timeServer = {.address = silent.Address(), .timeout = 1500ms};
    // The session starts without waiting for the network, so the device's 60 seconds decide.
    Launch(left, 60);
    StartSession();
    // Had the session waited for the answer, all three tries would have timed out by now.
    EXPECT_LT(silent.requests, 3U);
    EXPECT_EQ(TextOf(Variables::TIME_COMEBACK), "NO_TIME");
    EXPECT_EQ(Saves().GetTimeAwaySinceLastSession(), 60);

    const SntpServer late({SntpServer::Reply(NEW_YEAR_2031_SINCE_1900)});
    settings.timeServer = {.address = late.Address()};
    Launch(left, 60);
    StartSession();
    EXPECT_EQ(TextOf(Variables::TIME_COMEBACK), "NO_TIME");
    // The answer comes after the category is set and does not change it, but the time read from
    // now on runs from the server's year 2031.
    WaitForTheNetwork();
    EXPECT_GT(Time().GetSecureNow(), NEW_YEAR_2031);
}

TEST_F(TimeTest, AClockThatWasOnceWrongMakesNoLaterAbsenceLonger) {
    constexpr int ELEVEN_YEARS = 11 * 365 * 86400;
    constexpr std::uint32_t NEW_YEAR_2019_SINCE_1900 = 3755289600;
    // In the era that begins in 2036.
    constexpr auto NEW_YEAR_2041_SINCE_1900 = static_cast<std::uint32_t>(4449600000);
    // The count for 2041 exceeds 32 bits and is sent as 154632704, which has to be read as a date
    // after the wrap.
    const SntpServer behind({SntpServer::Reply(NEW_YEAR_2019_SINCE_1900)});
    const SntpServer ahead({SntpServer::Reply(NEW_YEAR_2041_SINCE_1900)});
    struct Case {
        const char* name;
        int deviceSeconds;
        std::string timeServer;
    };
    const std::vector<Case> cases{{"a device eleven years behind", -ELEVEN_YEARS, ""},
                                  {"a time server's answer eleven years behind", 600, behind.Address()},
                                  {"a device eleven years ahead", ELEVEN_YEARS, ""},
                                  {"a time server's answer eleven years ahead", 600, ahead.Address()}};
    for (const Case& wrong : cases) {
        SCOPED_TRACE(wrong.name);
        const Image left = LeaveAtTrustZero();
        settings.timeServer.address = wrong.timeServer;
        // Launch times count from the first launch, so a device that is right says 600 and one
        // that is wrong is off by 346896000 seconds.
        Launch(left, wrong.deviceSeconds);
        if (!wrong.timeServer.empty()) {
            WaitForTheNetwork();
        }
        StartSession();
        EXPECT_EQ(TextOf(Variables::TIME_COMEBACK), "NO_TIME");
        Run(300);
        const Image afterTheWrongOne = Close();

        settings.timeServer.address.clear();
        // After a session from 600 to 900, a launch at 1200 is about 300 seconds away. The total
        // must stay below 1800, which shows that none of the eleven years was added to it.
        Launch(afterTheWrongOne, 1200);
        StartSession();
        EXPECT_EQ(TextOf(Variables::TIME_COMEBACK), "NO_TIME");
        EXPECT_LT(Prefs::RetrieveTotalTimeAway(), 1800);
        const Image afterTheRightOne = Close();

        // Nor does it make a later one shorter.
        Launch(afterTheRightOne, 1200 + 10000);
        StartSession();
        EXPECT_EQ(TextOf(Variables::TIME_COMEBACK), "MEDIUM");
        errors.Take();
    }

    // A save that a wrong clock left with its last session ending before the game began.
    Launch(LeaveAtTrustZero(), 1200);
    Prefs::StoreLastSessionEndDate(ToDateCode(FIRST_LAUNCH - std::chrono::seconds(ELEVEN_YEARS)));
    StartSession();
    EXPECT_EQ(TextOf(Variables::TIME_COMEBACK), "NO_TIME");
    EXPECT_EQ(Prefs::RetrieveTotalTimeAway(), 0);
}

TEST_F(TimeTest, ASessionsEndYearsAheadGoesOnlyWhenTheNetworkAndTheDeviceAgree) {
    constexpr std::uint32_t LAUNCH_SINCE_1900 = 4102531200;
    // The device's time at each launch.
    const SntpServer agreeing(
        {SntpServer::Reply(LAUNCH_SINCE_1900 + 600), SntpServer::Reply(LAUNCH_SINCE_1900 + 10600)});
    // The first launch finds an end eleven years ahead and counts no absence either way. If the
    // network agrees with the device, that end gives way to the session's own, and the next launch
    // measures 10000 seconds, MEDIUM. With the device alone it stays, and the next launch is
    // NO_TIME again.
    for (const bool isConfirmed : {false, true}) {
        SCOPED_TRACE(isConfirmed ? "confirmed" : "the device alone");
        Image image = LeaveAtTrustZero();
        // The address must be set before the launch that is to ask it.
        settings.timeServer.address = isConfirmed ? agreeing.Address() : "";
        for (const int seconds : {600, 600 + 10000}) {
            Launch(image, seconds);
            if (isConfirmed) {
                WaitForTheNetwork();
            }
            if (seconds == 600) {
                // As a clock years ahead left it.
                Prefs::StoreLastSessionEndDate(ToDateCode(FIRST_LAUNCH + std::chrono::days(11 * 365)));
            }
            StartSession();
            EXPECT_EQ(TextOf(Variables::TIME_COMEBACK), seconds == 600 || !isConfirmed ? "NO_TIME" : "MEDIUM")
                << seconds;
            image = Close();
        }
        errors.Take();
    }
}

TEST_F(TimeTest, TheServersThresholdsHoldUpToTheFirstBadOne) {
    // Writes SHORT as 600 and LONG as 900 with a chosen MEDIUM between them; the name's common
    // ending is passed once and used for all three.
    const auto file = [](std::string_view head, std::string_view medium) {
        return fmt::format(
            "{0}<initialNode><NO_TIME_SINCE_LAST_PLAYED_SECONDS>0</NO_TIME_SINCE_LAST_PLAYED_SECONDS>"
            "<SHORT_{2}>600</SHORT_{2}><MEDIUM_{2}>{1}</MEDIUM_{2}><LONG_{2}>900</LONG_{2}></initialNode>",
            head, medium, "TIME_SINCE_LAST_PLAYED_SECONDS");
    };
    const std::string_view head = "<?xml version=\"1.0\"?>";
    std::string allOnes = "<initialNode>";
    for (const char* name :
         {"SHORT_TIME", "MEDIUM_TIME", "LONG_TIME", "EXCESSIVE_TIME_1", "EXCESSIVE_TIME_2", "EXCESSIVE_TIME_3"}) {
        allOnes += fmt::format("<{0}_SINCE_LAST_PLAYED_SECONDS>1</{0}_SINCE_LAST_PLAYED_SECONDS>", name);
    }
    // The absence is 1000 seconds. With 600, 700 and 900 it is LONG. An unreadable or zero MEDIUM
    // ends the reading there, so 600 holds for SHORT and the built-in 7200 for MEDIUM. Where the
    // whole file is refused, 1000 is below the built-in 1800 and gives NO_TIME.
    const std::vector<std::pair<std::string, std::string>> cases{
        {file(head, " 700 "), "LONG"},
        {file(head, "soon"), "SHORT"},
        {file(head, "0"), "SHORT"},
        {file("", "700"), "NO_TIME"},
        {file(head, "<"), "NO_TIME"},
        // Sets that do not rise, or do not stay within a minute and a year, leave the built-in ones.
        {file(head, "500"), "NO_TIME"},
        {file(head, "40000000"), "NO_TIME"},
        {fmt::format("{}{}</initialNode>", head, allOnes), "NO_TIME"},
    };
    const Image left = LeaveAtTrustZero();
    HttpTestServer server;
    settings.webServer = server.Url();
    for (const auto& [xml, category] : cases) {
        server.Answer("/yorv/server/data.xml", xml);
        Launch(left, 1000);
        // Gives the thresholds time to arrive before the session sets the category by them.
        Run(30);
        StartSession();
        EXPECT_EQ(TextOf(Variables::TIME_COMEBACK), category) << xml;
    }
}

TEST_F(TimeTest, OneCountRunsInASessionAndTheOtherOutsideIt) {
    Launch();
    Prefs::StoreTotalTimeStayed(3599);
    Prefs::StoreTotalTimeAway(100);
    StartStory();

    // One long frame of 2.5 seconds counts a single second, 3599 to 3600, and the next frame
    // counts another. The seconds are caught up one per frame, not lost.
    engine->Step(2.5);
    EXPECT_EQ(Time().GetStayed(), (ClockReading{1, 0, 0}));
    engine->Step();
    EXPECT_EQ(Time().GetTotalStayed(), 3601);

    Saves().QuitPlayingCallback();
    Run(3.5);
    EXPECT_EQ(Time().GetTotalStayed(), 3601);
    // Three whole seconds of the 3.5 join the stored 100, while the time stayed no longer moves.
    EXPECT_EQ(Time().GetTotalAway(), 103);

    engine->SetPaused(true);
    // No frames run during the pause, so the 600 seconds must come from the clock. The current
    // absence is 3 + 600 and leaves out the stored 100.
    Clock::Current().Skip(600);
    engine->SetPaused(false);
    EXPECT_EQ(Time().GetCurrentAway(), 603);
}

} // namespace
} // namespace veyla::story
