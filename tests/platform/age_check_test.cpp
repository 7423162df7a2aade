#include "engine/core/scenes.h"
#include "engine/resources/preferences.h"
#include "framework/constants.h"
#include "framework/ports.h"
#include "platform/china/age/vertify_manager.h"
#include "platform/device/stand_ins.h"
#include "support/game_test.h"
#include "support/http_test_server.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace veyla::platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr const char* ADULT = "00000019900101000X";
constexpr const char* MINOR = "000000201506010005";
constexpr const char* HEALTH_TIP = "Time to rest";

class AgeCheckTest : public GameTest {
protected:
    AgeCheckTest() { AsUnverifiedPlayer(); }

    // This replaces the whole preference file, so it has to run before the launch that reads it.
    void AsVerifiedMinor() { data.Write("preferences.json", R"({"verified": "true", "nonage": "true"})"); }

    void FillIn(std::string_view name, std::string_view id) {
        Walk(
            fmt::format("tap @NameInputField\ntype \"{}\"\ntap @IDInputField\ntype \"{}\"\ntap \"Confirm\"", name, id));
    }

    static std::vector<std::string> Reports() {
        return StandInActivity::instance->received[U8SDK::SendAndroid::UmCustomEvent];
    }
};

TEST_F(AgeCheckTest, AnAdultIsAskedOnceAndLeavesNoTrace) {
    // The form is filled in by keyboard alone: typing without a tap goes into the name, Return
    // moves on to the ID number and a second Return sends both.
    Walk(R"(
        see "Before you come in"
        wait 0.5
        type "Annabel"
        key Return
        absent "Please check"
        type "00000019900101000X"
        key Return
        see "Checking"
        wait 2.8
        absent "Thank you"
        see "Thank you" 0.3
        see "of age" 0
        absent "under 18"
        tap "OK"
        gone "Thank you" 1
    )");
    EXPECT_THAT(Reports(), ElementsAre("name02", "name03"));
    Kill();
    // The files are searched after the game has ended, so what it wrote on its way out is covered
    // too. Just the verdict may stay behind, and the relaunch below shows that it does.
    for (const auto& file : std::filesystem::directory_iterator(data.Path())) {
        const std::string bytes = data.Read(file.path().filename().string()).value_or("");
        EXPECT_FALSE(bytes.find("Annabel") != bytes.npos || bytes.find(ADULT) != bytes.npos) << file;
    }
    EXPECT_FALSE(errors.Saw("Annabel") || errors.Saw(ADULT));

    Relaunch();
    Walk("wait 1\nabsent \"Before you come in\"");
}

// It outlives the first scene, and the fade between scenes must not hide it under the player's typing.
TEST_F(AgeCheckTest, TheFormStaysInSightWhileTheMenuLoadsBeneathIt) {
    std::string steps = "offline\nsee \"Before you come in\" 1\n";
    // 300 steps of 0.02 seconds make six seconds, with a look after each step, because a form that
    // vanished for a moment would slip through a single check at the end.
    for (int frame = 0; frame < 300; ++frame)
        steps += "wait 0.02\nsee \"Before you come in\" 0\n";
    Walk(steps + "scene 2 0");
}

TEST_F(AgeCheckTest, TheFormIsInTheSystemsLanguageFromItsFirstMoment) {
    options.systemLanguage = "zh";
    Walk("see \"实名认证\" 0.2");
}

TEST_F(AgeCheckTest, BadEntriesGetTheirTipAndStoreNothing) {
    constexpr const char* NAME_TIP = "姓名不合法,请检查！";
    constexpr const char* ID_TIP = "身份证号码不合法,请检查！";
    constexpr const char* BOTH_TIP = "姓名和身份证号码不合法,请检查！";
    // The tip for both appears when both entries are blank. Otherwise a bad ID number wins, even
    // beside a bad name, as with "Ann Lee" and "12345"; the name's tip needs a good ID number.
    // Spaces count as blank, and a space within a name makes it bad.
    const std::array<const char*, 3> cases[] = {
        {"Ann Lee", ADULT, NAME_TIP},          {"", ADULT, NAME_TIP}, {"  ", ADULT, NAME_TIP},
        {"Ann Lee", "12345", ID_TIP},          {"", "12345", ID_TIP}, {"Ann Lee", "", ID_TIP},
        {"Ann", "000000199013010007", ID_TIP}, {"", "", BOTH_TIP},    {"  ", " ", BOTH_TIP}};
    for (const auto& [name, id, tip] : cases) {
        // A new launch for each case starts with no reports, so exactly one is expected below.
        Relaunch();
        FillIn(name, id);
        Walk(fmt::format("see \"{}\" 1\nsee \"Please check\" 1\nkey Escape\nsee \"Before you come in\" 1", tip));
        EXPECT_FALSE(Preferences::HasKey("verified"));
        // A refused entry gets as far as "name02"; "name03" follows for an accepted one.
        EXPECT_THAT(Reports(), ElementsAre("name02"));
    }
}

TEST_F(AgeCheckTest, ARefusedEntryGetsTheCaretBack) {
    // Text is typed without tapping a field again, so it lands where the caret was put: "X"
    // completes the ID number, and Backspace takes the "!" off the name.
    Walk(R"(
        scene 2
        type "Ann!"
        key Tab
        type "00000019900101000"
        key Return
        see "check the ID number" 1
        type "X"
        key Return
        see "check the name" 1
        key Backspace
        key Return
        key Return
        see "Checking" 1
    )");
}

TEST_F(AgeCheckTest, AMinorIsSentAwayOnAWorkingDay) {
    FillIn("Bo", MINOR);
    Walk(R"(
        see "Players under 18 may play on weekends" 4
        tap "OK"
        see "Time to rest" 1
        tap "Quit the game"
        closed 1
    )");
    Relaunch();
    Walk("see \"Time to rest\" 1\nscene 2");
    // The saved game's wipe leaves the verification: only deleting the preference store undoes it.
    PersistencePort::Get().ClearAllPersistentData();
    Relaunch();
    Walk("see \"Time to rest\" 1");
}

TEST_F(AgeCheckTest, AMinorGetsAnHourAtTheWeekendAndIsStoppedInTheStory) {
    Script("Chapter1", "== E_0\nHello?\n@option E_0 Hi&Hi.");
    // This day is a Saturday; the tests that leave the clock alone run on a working day.
    options.now = std::chrono::sys_days(2030y / 1 / 5) + 10h;
    FillIn("Bo", MINOR);
    Walk("tap \"OK\"\nenter\nsee \"Hello?\"");
    // The time away is chosen to bring the count to 3570 seconds. After 28 more it stands near
    // 3598 and play goes on; the notice must come within another 12.1, so up to ten seconds past
    // the full hour are allowed.
    Walk(fmt::format("away {}", 3570 - VertifyManager::Instance().GetTime()));
    Walk(R"(
        wait 28
        absent "Time to rest"
        see "Time to rest" 12.1
    )");
    EXPECT_GE(Scenes::ActiveIndex(), Constants::START_VIEW);
    EXPECT_THAT(VertifyManager::Instance().GetTime(), testing::AllOf(testing::Ge(3600), testing::Le(3610)));
}

TEST_F(AgeCheckTest, OnlyTheServicesAnswersOfAHolidayMakeOne) {
    AsVerifiedMinor();
    HttpTestServer service;
    options.holidayServer = service.Url();
    // An answer counts as a whole and with status 200: "10" begins like a holiday but is none,
    // while a line end after the digit is ignored.
    const std::tuple<const char*, int, bool> cases[] = {{"1", 200, true},   {"2", 200, true},     {"0", 200, false},
                                                        {"1\n", 200, true}, {"2\r\n", 200, true}, {"10", 200, false},
                                                        {"1", 500, false}};
    for (const auto& [answer, status, holiday] : cases) {
        service.Answer("/jiari/", answer, status);
        Relaunch();
        Walk("wait 6");
        // The player is a minor on a working day, so the notice appears exactly when the day was
        // not taken for a holiday.
        EXPECT_EQ(walk::Sees(HEALTH_TIP), !holiday) << answer << status;
    }
    const HttpTestServer::Request request = service.Requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.fields.at("d"), "20300102");
}

} // namespace
} // namespace veyla::platform
