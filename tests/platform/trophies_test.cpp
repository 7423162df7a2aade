/*
 * Grants trophies through story scripts and events and checks how they are counted, stored and
 * turned into achievements. A script statement or event reaches the trophy controller, whose
 * counts the menu shows, and won achievements are kept as a comma-separated list in a global story
 * variable. The last tests check the trophies' texts and pictures and the achievement ids of the
 * three services.
 */
#include "engine/render/sprite.h"
#include "engine/resources/terms.h"
#include "platform/achievements/trophy_controller.h"
#include "platform/android/android_platform.h"
#include "platform/ios/ios_platform.h"
#include "platform/xbox/xbox_platform.h"
#include "story/flow/flow_controller.h"
#include "story/saves/player_prefs_utils.h"
#include "story/variables/flow_variable_storage.h"
#include "support/game_test.h"

namespace veyla::platform {
namespace {

class TrophiesTest : public GameTest {
protected:
    // "Done." stands after the statements, so once it has been seen they have all run. The walk
    // allows 60 seconds for that.
    void PlayThrough(const std::string& statements) {
        Script("Chapter1", "== E_0\n" + statements + "\nDone.\n@option E_0 Again&Again.");
        Walk("enter\nplay 60 \"Done.\"");
    }

    static int Count(std::string_view category) {
        return TrophyController::instance->GetTotalTrophiesAchievedForCategory(category);
    }

    static story::FlowVariableStorage& Variables() { return *story::FlowController::instance->variableStorage; }
    // Reads "null" as long as no achievement has been recorded.
    static std::string Won() { return Variables().GetGlobalValue("$GLOBAL_ACHIEVEMENTS_WIN").AsString(); }
};

// Room 3 is given twice but counts once, so rooms 3 and 18 make 2 of 19 and the single item makes
// 1 of 44. The counts must be the same after a plain restart and after the persistent data has
// been cleared.
TEST_F(TrophiesTest, TheMenusCountOutlastsARestartAndAWipe) {
    constexpr const char* COUNTS = "scene 2\ntap \"LEDGER\"\nsee \"2 / 19\" 2\nsee \"1 / 44\" 0.1";
    PlayThrough(R"(
        @do PlayGiveRoom Inventory 3
        @do PlayGiveRoom Inventory 3
        @do PlayGiveRoom Inventory 18
        @do PauseGiveItem Inventory 2)");
    Relaunch();
    Walk(COUNTS);
    PersistencePort::Get().ClearAllPersistentData();
    Relaunch();
    Walk(COUNTS);
}

// Rooms are numbered 0 to 18, so 19 is the first number past the end. The stored flags are looked
// up as well, since a key such as ROOMS19 could be written without showing in any count.
TEST_F(TrophiesTest, AnUnknownTrophyIsRefusedBeforeAnythingIsStored) {
    PlayThrough("@do GiveTrophy Commands ROOMS 19\n@do GiveTrophy Commands ROOMS -1\n@do GiveTrophy Commands HATS 0");
    EXPECT_EQ(errors.Take("There is no trophy"), 3U);
    EXPECT_EQ(Count("ROOMS") + Count("OBJECTS"), 0);
    EXPECT_FALSE(story::PlayerPrefsUtils::RetrieveTrophy("ROOMS19") ||
                 story::PlayerPrefsUtils::RetrieveTrophy("HATS0"));
}

TEST_F(TrophiesTest, TheLastEndingCompletesItsCategoryAndGrantsAreRecordedOnce) {
    std::string six;
    // Endings 0 to 5 leave number 6 as the last one missing, so no achievement may be recorded
    // yet.
    for (int ending = 0; ending < 6; ++ending)
        six += fmt::format("@do GiveTrophy Commands ENDINGS {}\n", ending);
    PlayThrough(six);
    EXPECT_EQ(Won(), "null");

    // The stored list holds an entry that is no number and an empty one. Recording the next
    // achievement keeps 3, drops both and appends 27 a single time although the last ending is
    // given twice. The update with 99 adds no further entry.
    Variables().SetGlobalValue("$GLOBAL_ACHIEVEMENTS_WIN", dialogue::Value("3,damaged,"));
    for (int twice = 0; twice < 2; ++twice)
        TriggerEvent(story::GiveTrophyEvent{.trophyCategoryId = "ENDINGS", .trophyNumber = 6});
    AchievementsWrapper::Instance().UpdateAchievement(Achievement::AchievementID_See_Full_Moon, 99);
    EXPECT_EQ(Won(), "3,27");
}

TEST_F(TrophiesTest, EveryTrophyHasItsTitleAndItsPicture) {
    // The controller is reached through its instance, so the game has to be running before the
    // loop.
    Walk("scene 2");
    for (const char* category : {"ENDINGS", "ROOMS", "OBJECTS"}) {
        for (const TrophyRuntimeData& trophy : TrophyController::instance->GetTrophiesForCategory(category)) {
            EXPECT_NE(Terms::Translate(trophy.data.title), "") << trophy.data.title;
            EXPECT_TRUE(Sprite(trophy.data.image)) << trophy.data.image;
        }
    }
}

// "0" is the answer for an achievement that a service does not know: 31 has an id on Android
// alone, 32 on none. The Xbox ids cannot be computed from the number, as 0 maps to 1 but 10 to 12.
TEST_F(TrophiesTest, EachServiceKnowsAnAchievementByItsOwnName) {
    Walk("wait 0.1");
    const std::tuple<int, const char*, const char*, const char*> cases[] = {
        {0, "VeylaAchievementAw", "example.veyla.icebreaker", "1"},
        {10, "VeylaAchievementDQ", "example.veyla.obstacles", "12"},
        {12, "VeylaAchievementEA", "example.veyla.reflections", "14"},
        {31, "VeylaAchievementAQ", "0", "0"},
        {32, "0", "0", "0"}};
    for (const auto& [number, android, ios, xbox] : cases) {
        const auto achievement = static_cast<Achievement>(number);
        EXPECT_EQ(AndroidAchievements().GetAchievementId(achievement), android);
        EXPECT_EQ(iOSAchievements().GetAchievementId(achievement), ios);
        EXPECT_EQ(XboxAchievements().GetAchievementId(achievement), xbox);
    }
}

} // namespace
} // namespace veyla::platform
