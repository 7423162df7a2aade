/*
 * Checks the bonding levels and panel, the trust graph, the warning icons and banner, the mood
 * liquids and the clock of time stayed. The tests feed the gauges through script commands or
 * session variables, then read sprite names, animator states, alphas and texts from the screen.
 * Two tests go through the fade-in after a relaunch frame by frame, so that a value wrong for a
 * single frame fails too.
 */
#include "chat/conversation_fixture.h"
#include "chat/gauges/bonding_controller.h"
#include "chat/gauges/liquids_controller.h"
#include "chat/gauges/trust_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/resources/terms.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "story/saves/player_prefs_utils.h"
#include "story/variables/flow_variable_storage.h"
#include "story/variables/variable_names.h"
#include "support/clock_reading.h"
#include "walk/sight.h"

#include <gmock/gmock.h>

namespace veyla::chat {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;

class GaugesTest : public ConversationTest {
protected:
    static void DrawHistory(const std::string& history) {
        story::SessionVariables()->SetValue(story::Variables::TRUST_HISTORY, story::Value(history));
        OnScreen("TrustGraph").Get<TrustController>()->DrawGraph();
    }

    static std::vector<std::string> Segments() {
        std::vector<std::string> names;
        // std::size counts the literal's closing zero as well, so 13 characters are cut: the 12 of
        // the prefix and the separator that follows it.
        for (const Object* segment : OnScreen("Lines").Children())
            names.push_back(segment->Get<Image>()->GetSprite().Name().substr(std::size("gauges/trust")));
        return names;
    }

    static std::vector<std::string> Liquids() {
        std::vector<std::string> states;
        for (const Animator* liquid : OnScreen("Liquids").GetAllBelow<Animator>())
            states.emplace_back(liquid->StateName());
        return states;
    }

    /// How white each liquid's flash is.
    static std::vector<float> Flashes() {
        std::vector<float> alphas;
        for (const Object* child : OnScreen("Liquids").Children())
            if (child->Name() == "Flash")
                alphas.push_back(child->Get<Image>()->Alpha());
        return alphas;
    }
};

TEST(BondingLevel, RisesInFiveSteps) {
    // The fraction is the way through the current level. 14 is 4 of 5 steps into PEER, which gives
    // 0.8, and 24 is 9 of 10 steps into FRIEND, which gives 0.9. Below zero it stays 0, and from
    // 25 on it stays 1.
    const std::tuple<int, std::string_view, float> cases[] = {
        {-2, "STRANGER", 0}, {4, "STRANGER", 0.8f}, {5, "ACQUAINTANCE", 0}, {14, "PEER", 0.8f},
        {15, "FRIEND", 0},   {24, "FRIEND", 0.9f},  {25, "BEST FRIEND", 1}, {900, "BEST FRIEND", 1},
    };
    for (const auto& [bonding, word, fraction] : cases) {
        EXPECT_EQ(BondingLevel::Of(bonding).word, word) << bonding;
        EXPECT_FLOAT_EQ(BondingLevel::Of(bonding).fraction, fraction) << bonding;
    }
}

TEST_P(EitherHands, TheBondingPanelShowsTrustBondingAndMood) {
    Begin(R"(
        == E_0
        @do ChangeStatus Flow LONELY
        @do TrustLevel Commands 3
        @do TrustLevel Commands 3
        @do Bonding Commands 7
        @goto Talk
        == Talk
        Well
        @option Talk Again
    )");
    // The halo is lit until the panel has been opened, and has to stay dark after a relaunch, so
    // that state must outlast the session.
    const auto haloShows = [] { return OnScreen("Halo").Get<Image>()->IsEnabled(); };
    Walk("see \"Again\"\nabsent \"ACQUAINTANCE\"");
    EXPECT_TRUE(haloShows());

    // The second round opens a panel that has been filled once before, where the level's word must
    // still stand only once.
    for (int opening = 0; opening < 2; ++opening) {
        Act("tap @BondingButton", "pad Action4");
        Walk("see \"BONDING ACQUAINTANCE\" 1\nsee \"TRUST HIGHEST\" 1\nsee \"LONELY\" 1\nwait 3");
        Walk("absent \"ACQUAINTANCE ACQUAINTANCE\"");
        EXPECT_EQ(OnScreen("BondingBar").Size(), Vec2(36, 14));
        EXPECT_THAT(OnScreen("Cameo").Find("Hands")->Get<Image>()->GetSprite().Name(), EndsWith("#6"));
        Act("tap \"Tap to close\"", "pad Action1");
        Walk("gone \"ACQUAINTANCE\" 1");
    }
    EXPECT_FALSE(haloShows());
    Relaunch();
    Walk("enter\nsee \"TRUST HIGHEST\" 1");
    EXPECT_FALSE(haloShows());
}

TEST_F(GaugesTest, TheGraphStartsLowClampsItsStepsAndScrolls) {
    BeginAtAChoice();
    Walk("see \"TRUST LOW\" 1");
    // Taken before the graph scrolls, because the last check measures the shift from here.
    const float origin = OnScreen("Lines").LocalPosition().x;

    // The x cannot be read as a step. The drawing ends there, the -3 behind it gets no segment,
    // and the label stays at LOW.
    DrawHistory("0,3,3,x,-3");
    EXPECT_THAT(Segments(), ElementsAre("level", "plus_6", "plus_2"));
    Walk("see \"TRUST LOW\" 1");

    // Counted from the starting height, the line runs 0, 3, 4, 1, -2, -2. The second 3 is cut to 1
    // at the top, hence plus_2, and the last -3 finds no room below, hence level.
    std::string history = "0,3,3,-3,-3,-3";
    DrawHistory(history);
    EXPECT_THAT(Segments(), ElementsAre("level", "plus_6", "plus_2", "minus_6", "minus_6", "level"));
    Walk("see \"TRUST LOWEST\" 1");
    EXPECT_FALSE(OnScreen("Lines").Parent()->Get<Mask>()->IsEnabled());

    // Each added 0 brings one more segment, so going from 6 to 30 takes 24 drawings. The mask, off
    // with six segments, must be on by then and the row moved left by 25.
    while (Segments().size() < 30)
        DrawHistory(history += ",0");
    EXPECT_EQ(OnScreen("Lines").LocalPosition().x, origin - 25);
    EXPECT_TRUE(OnScreen("Lines").Parent()->Get<Mask>()->IsEnabled());
}

TEST_P(EitherHands, IconsAndTheBannerComeAndGo) {
    Begin(R"(
        == E_0
        @option Change Go
        == Change
        @do TrustLevel Commands 0
        @do Bonding Commands 1
        @do KeyDecision Commands 1_1
        @option Change Again
    )");
    const Image& trust = *OnScreen("TrustWarning").Find("Icon")->Get<Image>();
    const Image& bonding = *OnScreen("BondingWarning").Find("Icon")->Get<Image>();
    Walk("absent \"KEY DECISION\"");
    Answer("Go");
    SecondsUntil([&] { return trust.Alpha() == 1 && bonding.Alpha() == 1; });
    // A trust step of 0 is expected to show the negative icon, not to pass without one.
    EXPECT_THAT(trust.GetSprite().Name(), EndsWith("trust_negative"));
    EXPECT_THAT(bonding.GetSprite().Name(), EndsWith("bonding_positive"));
    // The wait above ended in the frame where both icons were at full alpha, so the 3 seconds are
    // counted from there.
    EXPECT_NEAR(SecondsUntil([&] { return trust.Alpha() == 0; }), 3, 0.1);

    EXPECT_TRUE(OnScreen("Tree").IsActive());
    Walk("see \"KEY DECISION\" 0.1\ngone \"KEY DECISION\" 3");
    EXPECT_FALSE(OnScreen("Tree").IsActive());
}

TEST_F(GaugesTest, TheLiquidsFollowTheStatusAndATapNamesIt) {
    Begin(R"(
        == E_0
        @do ChangeStatus Flow FURIOUS
        @goto Talk
        == Talk
        Hm
        @option Odd Go
        == Odd
        @do ChangeStatus Flow PECKISH
        @option Odd Again
    )");
    Walk("see \"Go\"\nwait 1");
    Relaunch();
    Walk("enter\nsee \"Go\"\nwait 2\nabsent \"FURIOUS\"");
    EXPECT_THAT(Liquids(), ElementsAre("Level3", "Level0", "Level1", "Level0"));
    Walk("tap @Liquids\nsee \"FURIOUS\" 1\ngone \"FURIOUS\" 2.1");

    // The script now asks for PECKISH, yet the four states must remain those of FURIOUS: a status
    // that the liquids do not know leaves them as they were.
    Walk("answer \"Go\"\nsee \"Again\"\nwait 2");
    EXPECT_THAT(Liquids(), ElementsAre("Level3", "Level0", "Level1", "Level0"));
}

TEST_F(GaugesTest, AfterARelaunchTheLiquidsShowTheSavedMoodFromTheFirstFrame) {
    Begin(R"(
        == E_0
        @do ChangeStatus Flow FURIOUS
        @goto Talk
        == Talk
        Hm
        @option Calm Go
        == Calm
        @do ChangeStatus Flow LONELY
        @option Calm Again
    )");
    Walk("see \"Go\"\nwait 1");
    Relaunch();
    // From the tap on the loading view, the chat is there; it shows once the black has faded.
    Walk("tap @ContinueButton 30\nsee \"Loaded\" 30\ntap 640 360");
    constexpr double FADING_IN_SECONDS = 3;
    // The loop has to run the frames itself, or the clock would stand still. ASSERT stops at the
    // first bad frame and prints its time. The flashes must stay at 0 because a restored mood is
    // shown directly, not as a change.
    for (const double until = Clock::Time() + FADING_IN_SECONDS; Clock::Time() < until; Player().Frame()) {
        ASSERT_THAT(Liquids(), ElementsAre("Level3", "Level0", "Level1", "Level0")) << Clock::Time();
        ASSERT_THAT(Flashes(), Each(0.0f)) << Clock::Time();
    }
    ASSERT_TRUE(walk::IsFadedIn());

    // A change in play still goes through white.
    Walk("answer \"Go\"");
    SecondsUntil([] { return Flashes()[0] == 1; });
    Walk("wait 2");
    EXPECT_THAT(Liquids(), ElementsAre("Level0", "Level0", "Level1", "Level3"));
}

TEST_F(GaugesTest, AfterARelaunchTheClockShowsTheTimeStayedFromTheFirstFrame) {
    // Hours, minutes and seconds, whatever the separators' blink.
    const auto shownSeconds = [] {
        // A clock at 00:01:15 leaves the digits 000115, which make 0 + 60 + 15 = 75. The cuts at 2
        // and 4 hold only while hours and minutes have two digits each.
        std::string digits = ReadClock(OnScreen("PixelArtTimer"));
        std::erase_if(digits, [](char character) { return character < '0' || character > '9'; });
        return std::stoi(digits.substr(0, 2)) * 3600 + std::stoi(digits.substr(2, 2)) * 60 +
               std::stoi(digits.substr(4));
    };
    Begin("== E_0\nHm\n@option E_0 Go");
    Walk("see \"Go\"\nwait 75");
    Relaunch(600);
    Walk("tap @ContinueButton 30\nsee \"Loaded\" 30");
    // Read before the tap that opens the chat, so it can serve as the lower bound from the first
    // frame on.
    const int stayed = story::PlayerPrefsUtils::RetrieveTotalTimeStayed();
    ASSERT_GE(stayed, 75);

    Walk("tap 640 360");
    constexpr double FADING_IN_SECONDS = 3;
    const double shownAt = Clock::Time();
    for (; Clock::Time() < shownAt + FADING_IN_SECONDS; Player().Frame()) {
        const int shown = shownSeconds();
        ASSERT_GE(shown, stayed) << Clock::Time();
        // With 75 stored and 2.5 seconds gone since the tap, the clock may show at most 75 + 1 + 2
        // = 78.
        ASSERT_LE(shown, stayed + 1 + static_cast<int>(Clock::Time() - shownAt)) << Clock::Time();
    }
    ASSERT_TRUE(walk::IsFadedIn());
    // In the same example the clock must have reached 77 by now, which catches one that shows the
    // saved time but does not run.
    EXPECT_GE(shownSeconds(), stayed + static_cast<int>(FADING_IN_SECONDS) - 1);
}

TEST_F(GaugesTest, EveryMoodHasAWord) {
    Launch();
    const MoodDictionary moods = LoadMoods();
    // Adding or removing a mood means changing this count too.
    EXPECT_EQ(moods.size(), 38U);
    for (const auto& [status, levels] : moods)
        EXPECT_NE(Terms::Translate("Mood/" + status), "") << status;
}

} // namespace
} // namespace veyla::chat
