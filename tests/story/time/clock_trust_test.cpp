#include "story/time/time_controller.h"
#include "story/variables/flow_variable_storage.h"
#include "support/game_test.h"
#include "support/http_test_server.h"
#include "support/sntp_test_server.h"
#include "walk/sight.h"

#include <fmt/format.h>

#include <filesystem>
#include <thread>

namespace veyla::story {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::seconds ELEVEN_YEARS = std::chrono::days(11 * 365);
/// Seconds since 1900 of the launches' day, 2030-01-02, at 10:00, and eleven years before and after it.
constexpr std::uint32_t LAUNCH_SINCE_1900 = 4102531200 + 10 * 3600;
constexpr auto BEHIND_SINCE_1900 = static_cast<std::uint32_t>(LAUNCH_SINCE_1900 - ELEVEN_YEARS.count());
// In the era that begins in 2036.
constexpr auto AHEAD_SINCE_1900 = static_cast<std::uint32_t>(std::int64_t{LAUNCH_SINCE_1900} + ELEVEN_YEARS.count());

/// The whole game with a story that waits for the player, and the servers it asks for the time and the thresholds.
class ClockTrustTest : public GameTest {
protected:
    ClockTrustTest() {
        Script("Chapter1", R"(
            == E_0
            This is chapter 1.
            @option Stay Stay&Stay.
            == Stay
            She waits.
            @option Stay Stay&Stay.
        )");
        Script("Comeback", "== 1\n@do ContinueGame Flow\n== E_0\n@do ContinueGame Flow");
    }

    /// Launches at that moment by the device's clock and plays a session of five minutes.
    void PlayAt(UtcTime deviceTime, bool waitsForTheNetwork = false) {
        options.now = deviceTime;
        Launch();
        if (waitsForTheNetwork) {
            Player().Require(
                [] {
                    std::this_thread::sleep_for(1ms);
                    return TimeController::instance && TimeController::instance->HasAskedTheNetwork();
                },
                60, "no answer from the time server");
        }
        Walk("enter\nsee \"This is chapter 1.\" 900\nwait 300");
    }

    /// No saved game.
    void StartAfresh() const {
        std::filesystem::remove_all(data.Path());
        data.Write("preferences.json", R"({"verified": "true"})");
    }

    static std::string Comeback() { return SessionVariables()->GetValue(Variables::TIME_COMEBACK).AsString(); }

    const UtcTime start = options.now.value();
};

TEST_F(ClockTrustTest, AClockOnceYearsOffKillsHerNeverAndMakesNoLaterAbsenceWrong) {
    struct Case {
        const char* name;
        std::chrono::seconds deviceOffset;
        /// The time server's answer, if there is one.
        std::optional<std::uint32_t> server;
    };
    const std::vector<Case> cases{{"a device eleven years behind", -ELEVEN_YEARS, std::nullopt},
                                  {"a time server eleven years behind", 0s, BEHIND_SINCE_1900},
                                  {"a device eleven years ahead", ELEVEN_YEARS, std::nullopt},
                                  {"a time server eleven years ahead", 0s, AHEAD_SINCE_1900}};
    for (const Case& wrong : cases) {
        SCOPED_TRACE(wrong.name);
        StartAfresh();
        PlayAt(start);
        Close();

        // Ten minutes later, by a wrong clock.
        std::optional<SntpServer> server;
        if (wrong.server) {
            server.emplace(std::vector<SntpServer::Packet>{SntpServer::Reply(*wrong.server)});
            options.timeServer = server->Address();
        }
        PlayAt(start + 10min + wrong.deviceOffset, wrong.server.has_value());
        EXPECT_EQ(Comeback(), "NO_TIME");
        Close();
        options.timeServer.clear();
        server.reset();

        // Twenty minutes after that session, by the right one: no absence to speak of.
        PlayAt(start + 35min);
        EXPECT_EQ(Comeback(), "NO_TIME");
        Close();

        // And a real absence of three hours still counts.
        PlayAt(start + 4h);
        EXPECT_EQ(Comeback(), "MEDIUM");
        Close();
        errors.Take();
    }
}

TEST_F(ClockTrustTest, ASilentTimeServerHoldsNoFrameUp) {
    const SntpServer silent(std::vector<SntpServer::Packet>{{}});
    options.timeServer = silent.Address();
    Walk("enter\nsee \"This is chapter 1.\" 900\nanswer \"Stay\"\nsee \"She waits.\"");
    // Had the frames waited for the answer, all three tries of three seconds each would have timed out by now.
    EXPECT_LT(silent.requests, 3U);
    Close();
    errors.Take();
}

TEST_F(ClockTrustTest, TheServersThresholdsAreTakenOnlyIfTheyRiseWithinBounds) {
    HttpTestServer server;
    options.webServer = server.Url();
    const auto file = [](std::array<int, 6> seconds) {
        std::string xml = "<?xml version=\"1.0\"?><initialNode>";
        const std::array<const char*, 6> names{"SHORT_TIME",       "MEDIUM_TIME",      "LONG_TIME",
                                               "EXCESSIVE_TIME_1", "EXCESSIVE_TIME_2", "EXCESSIVE_TIME_3"};
        for (std::size_t index = 0; index < names.size(); ++index) {
            xml += fmt::format("<{0}_SINCE_LAST_PLAYED_SECONDS>{1}</{0}_SINCE_LAST_PLAYED_SECONDS>", names.at(index),
                               seconds.at(index));
        }
        return xml + "</initialNode>";
    };
    // An hour away: SHORT by the built-in thresholds.
    const std::vector<std::pair<std::string, std::string>> cases{
        {file({1, 1, 1, 1, 1, 1}), "SHORT"},
        {file({600, 500, 900, 2000, 3000, 4000}), "SHORT"},
        {file({600, 900, 2000, 40000000, 50000000, 60000000}), "SHORT"},
        {file({600, 900, 1200, 2000, 10000, 20000}), "EXCESSIVE_1"},
    };
    for (const auto& [xml, category] : cases) {
        SCOPED_TRACE(xml);
        server.Answer("/yorv/server/data.xml", xml);
        StartAfresh();
        PlayAt(start);
        Close();
        const std::size_t asked = server.Requests().size();
        options.now = start + 5min + 1h;
        Launch();
        Player().Require(
            [&] {
                std::this_thread::sleep_for(1ms);
                return server.Requests().size() > asked;
            },
            60, "no request for the thresholds");
        Walk("wait 2\nenter\nsee \"This is chapter 1.\" 900");
        EXPECT_EQ(Comeback(), category);
        Close();
        errors.Take();
    }
}

} // namespace
} // namespace veyla::story
