/*
 * Plays story scripts and checks what they make visible of the character: her animations, her
 * mood, the room behind her, the noise on the picture and the effects at the back. The tests read
 * the animator's state and the sprite's name from named layers, and several close or relaunch the
 * game to see what the save brings back. The two tests at the end need no conversation and check
 * only the weighted choice of her small habits.
 */
#include "chat/character/character_animation_selector.h"
#include "chat/character/organic_webcam_animations.h"
#include "chat/character/weighted_pick.h"
#include "chat/conversation_fixture.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "story/story_events.h"
#include "story/variables/flow_variable_storage.h"
#include "story/variables/variable_names.h"
#include "support/engine_test.h"
#include "support/heard_sounds.h"
#include "walk/conversation.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace veyla::chat {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

using CharacterTest = ConversationTest;

std::string StateOf(std::string_view layer) {
    return std::string(CharacterTest::OnScreen(layer).Get<Animator>()->StateName());
}

std::string PictureOf(std::string_view layer) {
    return CharacterTest::OnScreen("CharacterView").Find(layer)->Get<Image>()->GetSprite().Name();
}

bool IsAsking() {
    return !walk::OfferedAnswers().empty();
}

class CharacterWalk : public EitherHands {
protected:
    /// Her states from now until the condition holds, with the variations of idling and writing taken as one.
    std::vector<std::string> StatesUntil(const std::function<bool()>& condition) {
        // Idle0_Mood1 is cut at its first digit to Idle, and a family is added only when it
        // differs from the last one. A return to an earlier family is therefore listed again,
        // while Rest never is.
        std::vector<std::string> states;
        SecondsUntil([&] {
            const std::string state = StateOf("Character");
            const std::string family = state.substr(0, state.find_first_of("0123456789"));
            if (family != "Rest" && (states.empty() || states.back() != family))
                states.push_back(family);
            // Asked after the state is noted, so the state in which the condition comes true is
            // still in the list.
            return condition();
        });
        return states;
    }
};

// GoogleTest ties parameters to a suite by name, so this derived fixture needs its own, even
// though it adds only a helper.
INSTANTIATE_TEST_SUITE_P(Chat, CharacterWalk, BOTH_HANDS, NameOfHands);

TEST_P(CharacterWalk, SheLooksDownToTypeAndUpAtTheAnswersAndIdlesInHerMood) {
    // In this set she makes no pauses.
    Begin(R"(
        == E_0
        @do SetCharacterAnimationSet Flow angry
        @do SetAnimationMood Flow HAPPY
        @option Talk Go
        == Talk
        Hello
        @option Talk Hello
    )");
    Answer("Go");
    // The answers alone would end the wait too early. Asking for Idle as well lets LookUp and the
    // return to Idle get into the list.
    EXPECT_THAT(StatesUntil([] { return IsAsking() && StateOf("Character").starts_with("Idle"); }),
                ElementsAre("Idle", "LookDown", "Writing", "LookUp", "Idle"));

    std::set<std::string> variations;
    // One look a second for four minutes gives each random variation time to turn up. A variation
    // of another mood would add a further name and fail the comparison.
    for (int second = 0; second < 240; ++second) {
        variations.insert(StateOf("Character"));
        Walk("wait 1");
    }
    EXPECT_THAT(variations, ElementsAre("Idle0_Mood1", "Idle1_Mood1", "Idle2_Mood1"));
    // The pictures come from the set and the variations from the mood, so an angry set can idle in
    // a happy mood.
    EXPECT_THAT(PictureOf("Character"), StartsWith("portrait/angry/"));
}

TEST_P(CharacterWalk, AnAnimationHoldsTheStoryAndCanLeaveOutTheLookDown) {
    Begin(R"(
        == E_0
        @do SetCharacterAnimationSet Flow Sad
        @option Talk Go
        == Talk
        One
        @do PlayAnimationExtended Flow Standing 0 1 1 1
        @do PlayAnimationExtended Flow Seating 0 0.3 0 0
        Two
        @option E_0 Again
    )");
    Answer("Go");
    Walk("see \"One\"");
    // The script never names EmptyChair: it fills the time between Standing and Seating. The third
    // line of the chat is "Two", so the story waits for both animations, and this time Writing
    // follows Idle with no LookDown between them.
    EXPECT_THAT(StatesUntil([] { return Chat().size() == 3; }),
                ElementsAre("Writing", "LookUp", "Standing", "EmptyChair", "Seating", "Idle", "Writing"));
}

TEST_F(CharacterTest, EveryAnimationEndsEvenWhenItIsAskedForTwice) {
    std::string script = "== E_0\n";
    // Runs through the states by number, so Idle has to stay the first of them and No the last.
    // Each is requested twice in a row, and one that never ended would keep "All done" from
    // appearing.
    for (int state = static_cast<int>(AnimationState::Idle); state <= static_cast<int>(AnimationState::No); ++state)
        script += fmt::format("@do PlayAnimation Flow {0} 0 0.2\n@do PlayAnimation Flow {0} 0 0\n",
                              NameOf(static_cast<AnimationState>(state)));
    Begin(script + "All done\n@option E_0 Again");
    Walk("see \"All done\" 300");
}

TEST_F(CharacterTest, EachSetHasPicturesOfItsOwnForEveryState) {
    Launch();
    // Goes by number up to DEVICE_SAD, so a set added after that one would not be checked.
    for (int set = 0; set <= static_cast<int>(CharacterAnimationSet::DEVICE_SAD); ++set) {
        const std::string_view name = ControllerOf(static_cast<CharacterAnimationSet>(set));
        for (const AnimatorState& state : AnimatorController::Load(name)->states)
            if (state.name != "Rest") {
                // The path must begin with the set's own name, so a picture borrowed from another
                // set fails. A clip without frames fails too, as at(0) throws.
                EXPECT_THAT(state.clip.frames.at(0).Name(), StartsWith(fmt::format("{}/{}", name, state.name)));
            }
    }
}

TEST_F(CharacterTest, AnInitialAnimationStaysUntilTheStoryPlaysAnother) {
    Begin(R"(
        == E_0
        @do SetInitialAnimation Flow EmptyChair Scared
        @do PlayStartChapterScene Flow Chapter_1 Title 1
        @do PlayScreenScene Flow
        @goto Wait
        == Wait
        @option Back Come back
        == Back
        @do PlayAnimationExtended Flow Seating 0 0 0 1
        Here
        @option Back Again
    )");
    // The animation is requested before the title scene and has to outlast it, until the
    // character's screen is shown.
    SecondsUntil([] { return OnScreen("Character").IsActive() && StateOf("Character") == "EmptyChair"; });
    Walk("wait 0.1");
    EXPECT_THAT(PictureOf("Character"), StartsWith("portrait/scared/"));
    // "Here" comes after Seating in the script, so reading it shows that she can get from the
    // empty chair back to her seat.
    Walk("answer \"Come back\"\nsee \"Here\"");
}

TEST_P(CharacterWalk, TheSignalBreaksUpEveryThirtyToFortyFiveSeconds) {
    BeginAtAChoice();
    const HeardSounds sounds;
    // The first burst only starts the clock, and its own delay is not checked.
    SecondsUntil([&] { return sounds.Count("signal_interference_v3") == 1; });
    for (int bursts = 2; bursts < 6; ++bursts) {
        EXPECT_THAT(StateOf("Noise"), StartsWith("Noise"));
        // 37.5 give or take 7.6 allows 29.9 to 45.1 seconds, which leaves a tenth at either end of
        // the range for the steps of the clock. Four gaps are measured.
        EXPECT_NEAR(SecondsUntil([&] { return sounds.Count("signal_interference_v3") == bursts; }), 37.5, 7.6);
    }
    Walk("wait 2");
    EXPECT_EQ(StateOf("Noise"), "None");
}

TEST_F(CharacterTest, AnEffectThatASceneCutsShortIsPlayedAgain) {
    Begin(R"(
        == E_0
        Look
        @do SetBackAnimation Flow Shadow
        @do PlayStartChapterScene Flow Chapter_1 Title 1
        @do PlayScreenScene Flow
        @option E_0 Again
    )");
    const auto isRequested = [] {
        return story::SessionVariables()->GetValue(story::Variables::BACK_ANIMATION_REQUESTED).boolValue;
    };
    SecondsUntil([] { return !OnScreen("BackEffect").IsActive(); });
    // The title scene has hidden the effect before it was over. The request is still set, which is
    // what brings the effect back with the screen.
    EXPECT_TRUE(isRequested());
    SecondsUntil([] { return OnScreen("BackEffect").IsActive(); });
    EXPECT_EQ(StateOf("BackEffect"), "Shadow");
    Walk("wait 4");
    // The request is cleared once the effect has played to its end, so it will not start yet
    // again.
    EXPECT_FALSE(isRequested());
}

TEST_F(CharacterTest, AResumedGameKeepsItsBackgroundAndItsBrokenGlass) {
    Begin(R"(
        == E_0
        Before
        @option Kitchen Go
        == Kitchen
        @do SetBackgroundWebcamImage Flow Kitchen
        @do SetDeviceBroken Flow
        @goto After
        == After
        After
        @option After Remain
    )");
    // The glass is switched by its image, not by its object, so IsActive would not tell.
    const auto isBroken = [] { return OnScreen("BrokenGlass").Get<Image>()->IsEnabled(); };
    EXPECT_EQ(PictureOf("Background"), "portrait/backgrounds/Desk");
    EXPECT_FALSE(isBroken());
    Walk("answer \"Go\"\nsee \"Remain\"");

    // The first pass looks before any restart and the second after one. The game is left in After,
    // which has no commands of its own, so the room and the glass can come only from the save.
    for (int session = 0; session < 2; ++session) {
        EXPECT_EQ(PictureOf("Background"), "portrait/backgrounds/Kitchen");
        EXPECT_TRUE(isBroken());
        Relaunch();
        Walk("enter");
    }
}

TEST_F(CharacterTest, ASavedSetThatIsNoneIsReportedWithTheSaveThatNamedIt) {
    Begin(R"(
        == E_0
        @do SetCharacterAnimationSet Flow Sad
        Still here
        @option E_0 Again
    )");
    Walk("see \"Still here\"");
    // The game has to be closed before its save is edited, or it could write over the change.
    Close();
    std::string save = data.Read("CURRENT_SAVE.txt").value();
    const std::string stored = "$CharacterWebcamAnimationSet=String,Sad";
    // Without this check a changed format of the save would end in an exception from replace,
    // which says less about the cause.
    ASSERT_NE(save.find(stored), save.npos);
    save.replace(save.find(stored), stored.size(), "$CharacterWebcamAnimationSet=String,Gloomy");
    data.Write("CURRENT_SAVE.txt", save);

    Relaunch();
    Walk("enter\nsee \"Still here\"");
    EXPECT_EQ(errors.Take("CURRENT_SAVE.txt: $CharacterWebcamAnimationSet: the character has no animation set "
                          "\"Gloomy\""),
              1U);
    // The unknown name costs only the set: the game goes on and she is still drawn from some
    // portrait.
    EXPECT_THAT(PictureOf("Character"), StartsWith("portrait/"));
}

TEST_F(CharacterTest, TheRoomBehindHerLightsHerAndADarkOneStaysDarkOnHerAfterARestart) {
    Begin(R"(
        == E_0
        @do SetBackgroundWebcamImage Flow RoomDark
        Dark
        @option Lit Lamp
        == Lit
        @do SetBackgroundWebcamImage Flow Room
        Lit
        @option Dark Off
        == Dark
        @do SetBackgroundWebcamImage Flow RoomDark
        Dark again
        @option Dark Stay
    )");
    const auto light = [] { return OnScreen("CharacterView").Find("Character")->Get<Image>()->GetColor(); };
    Walk("see \"Dark\"");
    const Color dark = light();
    // White adds up to 3, so a sum below 2 is clearly dimmed.
    EXPECT_LT(dark.r + dark.g + dark.b, 2.0f) << "by the screen's glow alone";
    Walk("answer \"Lamp\"\nsee \"Lit\"");
    EXPECT_EQ(light(), WHITE);
    Walk("answer \"Off\"\nsee \"Dark again\"");
    Relaunch();
    Walk("enter");
    // The tint must be exactly the one from before the restart, though the room was lit in
    // between.
    EXPECT_EQ(light(), dark);
}

using HabitsTest = EngineTest;

TEST_F(HabitsTest, WeightsOfNothingAreNeverPicked) {
    const int weights[] = {1, 0, 3};
    int picks[3] = {};
    for (int draw = 0; draw < 1000; ++draw)
        ++picks[PickByWeight(weights).value()];
    // The weights add up to 4, so the first is due 250 times in 1000. The margin of 50 is more
    // than three standard deviations, which leaves room for chance.
    EXPECT_NEAR(picks[0], 250, 50);
    EXPECT_EQ(picks[1], 0);
    // When all weights are zero there is nothing to choose, and the result is empty rather than an
    // index.
    EXPECT_FALSE(PickByWeight(std::vector{0, 0}));
}

TEST_F(HabitsTest, AHabitForOnceAChapterComesBackWithTheNextScript) {
    NewObject("Bus").Add<EventManager>();
    // Cough has a weight of 1 in 10 and may come once a chapter. In 200 pauses it is all but
    // certain to turn up, as 0.9 to the power of 200 is below one in a billion, so a count of
    // exactly 1 is a fair demand.
    auto& habits = NewObject("Habits").Add<OrganicWebcamAnimations>(
        std::vector<OrganicAnimaton>{{"Cough", 1, true}, {"ScratchNose", 9, false}});
    for (int chapter = 0; chapter < 2; ++chapter) {
        int coughs = 0;
        for (int pause = 0; pause < 200; ++pause)
            coughs += habits.ChooseAnimation() == "Cough";
        EXPECT_EQ(coughs, 1);
        // The change of script is what makes Cough available again. Without it the second round
        // would count none.
        TriggerEvent(story::ChangeScriptEvent{});
    }
}

} // namespace
} // namespace veyla::chat
