/*
 * Plays the final battle from its first lines to victory or death, and checks its parts
 * separately. A step shows her lines, offers options and waits; the choice sets off an attack that
 * she dodges or dies from, and the fifth right answer leads back to the chat. Most tests wait for
 * FinalBattleController to expect a choice before acting, since a move made earlier would find no
 * options. The others cover the graffiti lanes, the camera shake, the pad, the chat events and the
 * translated texts.
 */
#include "chat/chat_events.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/render/light.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/terms.h"
#include "engine/ui/canvas.h"
#include "framework/audio/general_audio_holder.h"
#include "menus/death/death_script.h"
#include "puzzles/finalbattle/final_battle_controller.h"
#include "puzzles/finalbattle/final_battle_shake.h"
#include "puzzles/finalbattle/graffiti_texts.h"
#include "puzzles/finalbattle/user_choices.h"
#include "puzzles/puzzle_fixture.h"
#include "walk/solvers/solvers.h"

#include <filesystem>
#include <set>

namespace veyla::puzzles {
namespace {

using testing::ElementsAre;

// The same lanes object serves three rounds, so a lane left over from one round or repeated in the
// next would leave a gap in the set. The order within a round is not checked.
TEST(GraffitiLanes, DealsEveryLaneOnceBeforeAnyComesAgain) {
    const Random random(1);
    GraffitiLanes lanes;
    for (int cycle = 0; cycle < 3; ++cycle) {
        std::set<int> dealt;
        for (int text = 0; text < GraffitiLanes::COUNT; ++text)
            dealt.insert(lanes.GetUnusedPosition());
        EXPECT_EQ(dealt, std::set<int>({0, 1, 2, 3, 4, 5, 6, 7})) << cycle;
    }
}

TEST_F(GameTest, TheCameraShakesSidewaysByTwoOrThreeForTwoSecondsEveryThreeToEight) {
    // The camera rests at an uneven position, so the offset measured below is the shake itself and
    // not its place in the scene.
    Launch([](Object& scene) { scene.AddChild("Camera", {.position = {5, 7}}).Add<FinalBattleShake>(); });
    Walk("wait 0.1");
    const Object& camera = *World::SceneRoot().Find("Camera");
    // A shake passes through its rest now and then, so one goes on until a second without movement.
    constexpr double LULL = 1;
    std::vector<double> lengths;
    std::vector<double> gaps;
    std::set<float> offsets;
    double began = -1;
    double moved = -1;
    // A gap is known only when the next shake begins, so the first shake records nothing and six
    // gaps take seven shakes.
    while (gaps.size() < 6) {
        Player().Frame();
        const Vec2 offset = camera.WorldPosition() - Vec2{5, 7};
        ASSERT_EQ(offset.y, 0);
        if (offset.x == 0)
            continue;
        offsets.insert(std::abs(offset.x));
        // The time of the last movement has to be compared before it is updated at the end of the
        // loop; updated first, the pause would always come out as zero.
        if (moved < 0 || Clock::Time() - moved > LULL) {
            if (moved >= 0) {
                lengths.push_back(moved - began);
                gaps.push_back(Clock::Time() - moved);
            }
            began = Clock::Time();
        }
        moved = Clock::Time();
    }
    EXPECT_EQ(*offsets.rbegin(), 3);
    // A shake may end at rest, which cannot be told from the pause after it. One that is still for
    // its last 0.5 seconds measures 1.5 instead of 2, and the gap that follows grows by the same
    // 0.5, which is why the limits are loose on these two sides.
    for (const double length : lengths) {
        EXPECT_GT(length, 1.4);
        EXPECT_LE(length, 2);
    }
    for (const double gap : gaps) {
        EXPECT_GE(gap, 3);
        EXPECT_LE(gap, 8 + 0.7);
    }
}

// Runs each test with both kinds of input: the parameter is false for tapping and true for the
// pad.
class BattleTest : public PuzzleInputTest {
protected:
    // Upper limit for a wait, not an expected length: her lines have to play out before the
    // options come.
    static constexpr double STEP_SECONDS = 90;

    void AwaitOptions() {
        Player().Require([] { return FinalBattleController::instance->IsWaitingForChoice(); }, STEP_SECONDS,
                         "no options");
    }

    /// Notes the brightest that the room's light has been on the way.
    std::string AwaitAttack() {
        // Returns as soon as the monster is in any state but idle, so it must be called while the
        // monster still idles, after a choice and before its attack. The light is read before the
        // state, so the frame that ends the wait counts too.
        const Animator& monster = *Named("Monster").Get<Animator>();
        const Light& light = *Named("MainRoomLight").Get<Light>();
        Player().Require(
            [&] {
                brightest = std::max(brightest, light.Intensity());
                return monster.StateName() != "MonsterIdle";
            },
            STEP_SECONDS, "no attack");
        return std::string(monster.StateName());
    }

    // Only ever grows while waiting, so a test that measures a single attack resets it first.
    float brightest = 0;

    // Option 0 is wrong at every step, but its slot varies. On the pad the first press highlights
    // the top option and later ones move down, so three presses reach it wherever it is.
    void ChooseWrongly() {
        if (!GetParam())
            return Walk("tap @Choice0");
        for (int press = 0; press < 3 && (press == 0 || FinalBattleController::instance->Choices().Highlighted() != 0);
             ++press)
            Walk("pad DPadDown");
        Walk("pad Action1");
    }
};

TEST_P(BattleTest, FiveRightAnswersWinAndTheChatHoldsWhatWasSaid) {
    Open("puzzle_17");
    // Starts listening before the first attack, so that the end of every one is recorded.
    const Heard<MonsterAnimationFinishedEvent> attackEnds;
    Walk(R"(absent "Hints")");
    std::set<float> placesOfTheRightOption;
    // Returns the heights as a set, which forgets which button has which. Shuffled options
    // therefore compare equal as long as they fill the same three slots.
    const auto heights = [](std::initializer_list<const char*> buttons) {
        std::set<float> all;
        for (const char* button : buttons)
            all.insert(Named(button).LocalPosition().y);
        return all;
    };
    std::set<float> slots;
    for (int step = 0; step < 5; ++step) {
        AwaitOptions();
        if (step == 0)
            slots = heights({"Choice0", "Choice1", "Choice2"});
        // The first four steps have three options and the right one is Choice2. Only these count
        // towards its places, since the lowered slots of the last step are different heights
        // anyway.
        if (step < 4) {
            placesOfTheRightOption.insert(Named("Choice2").LocalPosition().y);
            EXPECT_EQ(heights({"Choice0", "Choice1", "Choice2"}), slots);
        } else {
            // The last step has two options. The set runs from the lowest slot to the highest, so
            // the second element and the last are the middle and top slots, and the lowest one
            // stays empty.
            EXPECT_EQ(walk::Look(walk::ObjectPlace{"Choice2"}).reach, walk::Sighting::Reach::ABSENT);
            // The upper two slots, a little lower.
            const std::set<float> pair{*std::next(slots.begin()) - 15, *slots.rbegin() - 15};
            EXPECT_EQ(heights({"Choice0", "Choice1"}), pair);
        }
        ASSERT_TRUE(walk::MakePuzzleMove(Player()));
        // Cleared between the move and the attack, so the flash has to belong to this step and not
        // to the one before.
        brightest = 0;
        // Steps 0, 2 and 4 bring one attack, dodged downwards after 0.2 seconds; steps 1 and 3
        // bring the other, dodged backwards after 0.5.
        EXPECT_EQ(AwaitAttack(), step % 2 == 0 ? "MonsterEvasionAttack4" : "MonsterEvasionAttack2");
        // It flashes before every attack, and is back to its own light by then.
        EXPECT_GT(brightest, 80);
        EXPECT_EQ(Named("MainRoomLight").Get<Light>()->Intensity(), FinalBattleController::ROOM_LIGHT_INTENSITY);
        // She dodges a moment after it strikes.
        const Animator& veyla = *Named("Veyla").Get<Animator>();
        const std::string_view evasion = step % 2 == 0 ? "EvadeDown" : "EvadeBackwards";
        const double struck = Clock::Time();
        ASSERT_TRUE(Player().WaitFor([&] { return veyla.StateName() == evasion; }, 1)) << evasion;
        EXPECT_NEAR(Clock::Time() - struck, step % 2 == 0 ? 0.2 : 0.5, SLACK);
    }
    // Over four steps the right option must have changed its slot at least once, so its place does
    // not give it away.
    EXPECT_GT(placesOfTheRightOption.size(), 1);

    Walk(R"(
        scene 6
        see "told it kindly" 1
        see "Someone should have" 1
        see "Solved"
    )");
    // The solution is reported once, 9.5 seconds after the fifth attack has ended, and not when
    // the last answer is chosen.
    ASSERT_EQ(attackEnds.times.size(), 5);
    EXPECT_THAT(reports->times, ElementsAre(testing::DoubleNear(attackEnds.times.back() + 9.5, SLACK)));
    EXPECT_THAT(achievements->granted, ElementsAre(story::Achievement::AchievementID_Solve_Puzzle_Battle));
    EXPECT_EQ(sounds->Count("puzzle_finalbattle_floor_hit"), 2);
}

TEST_P(BattleTest, AWrongAnswerBringsItsOwnDeathAndNoReport) {
    // By step, the last with two options.
    const std::string attacks[] = {"MonsterDeathAttack", "MonsterDeathAttack2", "MonsterDeathAttack3",
                                   "MonsterDeathAttack", "MonsterDeathAttack2"};
    for (std::size_t step = 0; step < std::size(attacks); ++step) {
        // Each round starts a new battle. The game is closed first, so the saves are removed while
        // nothing is running, and the next one opens without the progress of the previous round.
        Close();
        for (const auto& save : std::filesystem::directory_iterator(options.dataDir))
            if (save.path().extension() == ".txt")
                std::filesystem::remove(save);
        Open("puzzle_17");
        // Answers as many steps correctly as come before the one under test: for step 2 that is
        // two right answers, then the wrong one.
        for (std::size_t earlier = 0; earlier < step; ++earlier) {
            AwaitOptions();
            walk::MakePuzzleMove(Player());
        }
        AwaitOptions();
        ChooseWrongly();
        EXPECT_EQ(AwaitAttack(), attacks[step]);
        // The advert and the music are already there when the attack starts, while the death
        // screen is not up yet; it gets six seconds to appear.
        EXPECT_EQ(Interstitials(), 1);
        EXPECT_EQ(GeneralAudioHolder::instance->CurrentMusicId(), "BLIND_SPOT");
        EXPECT_FALSE(menus::DeathScript::instance);

        // Taken while she is still in the scene, so that the same object can be examined after her
        // death.
        const Handle<Object> veyla = Named("Veyla");
        Walk("see \"Restart this chapter\" 6\nwait 20");
        EXPECT_FALSE(veyla->IsActive());
        EXPECT_THAT(World::FindAll([](const Object& o) { return o.Name() == "OpenExit"; }), testing::IsEmpty());
        EXPECT_THAT(reports->times, testing::IsEmpty());
    }
}

// The empty prefix is allowed by GoogleTest, and NameOf names the two variants.
INSTANTIATE_TEST_SUITE_P(, BattleTest, testing::Bool(), PuzzleInputTest::NameOf);

/// What the battle has told the chat, and when.
class ChatLines : public Tracked {
public:
    struct Line {
        double time;
        std::string text;
        std::string id;
    };

    // The event type is not named here; it follows from the parameter of each handler. Only what
    // is sent after construction is recorded.
    ChatLines() {
        EventManager::Instance()->AddListener(this, &ChatLines::Hers);
        EventManager::Instance()->AddListener(this, &ChatLines::Players);
    }

    std::vector<Line> hers;
    std::vector<Line> players;

private:
    void Hers(const chat::SentenceAddSilentlyEvent& event) {
        hers.push_back({Clock::Time(), event.sentence, event.sentenceID});
    }
    void Players(const chat::SentenceUserAddSilentlyEvent& event) {
        players.push_back({Clock::Time(), event.sentence, event.sentenceID});
    }
};

TEST_F(PuzzleTest, TheChatHearsAStepsLinesAsItBeginsAndTheAnswerAsItIsChosen) {
    Open("puzzle_17");
    const ChatLines chat;
    const auto bubbles = [] { return World::FindAll([](const Object& o) { return o.Name() == "VeylaText"; }).size(); };
    // The scene may already hold objects of this name, so bubbles are counted from this number and
    // not from zero.
    const std::size_t sceneBubbles = bubbles();
    Player().Require([&] { return !chat.hers.empty(); }, 3, "no lines for the chat");
    // All lines of the step reach the chat at one moment, before any bubble shows them. The exact
    // comparison of the times below holds only if they are sent in the same frame.
    const BattleStep& first = FinalBattleController::instance->Step();
    EXPECT_EQ(bubbles(), sceneBubbles) << "before any of her bubbles";
    std::vector<std::string> heard;
    for (const ChatLines::Line& line : chat.hers) {
        heard.push_back(line.text);
        EXPECT_EQ(line.id, "xxxx");
        EXPECT_EQ(line.time, chat.hers.front().time);
    }
    EXPECT_EQ(heard, first.lines);

    Player().Require([] { return FinalBattleController::instance->IsWaitingForChoice(); }, 90, "no options");
    // By the time the options appear, each line has had its own bubble.
    EXPECT_EQ(bubbles(), sceneBubbles + first.lines.size());
    EXPECT_THAT(chat.players, testing::IsEmpty());
    // Copied before the move, while this step is still the current one.
    const std::string answer = first.options.at(first.rightOption);
    ASSERT_TRUE(walk::MakePuzzleMove(Player()));
    const double chosen = Clock::Time();
    Walk("wait 0.1");
    ASSERT_EQ(chat.players.size(), 1);
    EXPECT_EQ(chat.players[0].text, answer);
    EXPECT_EQ(chat.players[0].id, "xxxxxx");
    EXPECT_NEAR(chat.players[0].time, chosen, SLACK);
    EXPECT_EQ(chat.hers.size(), first.lines.size()) << "the next step's lines come with that step";
}

using BattlePadTest = PuzzleTest;

TEST_F(BattlePadTest, ThePadChoosesNothingWithoutAHighlightOrBehindTheExitDialog) {
    Open("puzzle_17");
    // Action1 comes while nothing is highlighted and Start opens the exit dialog, so the press
    // after it must not reach the options. Still waiting shows that the first chose nothing, and
    // no highlight shows that the second was ignored.
    Walk(R"(
        poke @Choice0
        move 10 700
        see "Her name is Veyla"
        pad Action1
        pad Start
        wait 1
        pad DPadDown
    )");
    EXPECT_TRUE(FinalBattleController::instance->IsWaitingForChoice());
    EXPECT_EQ(FinalBattleController::instance->Choices().Highlighted(), std::nullopt);
}

TEST_F(BattlePadTest, TheFirstPressHighlightsTheTopOptionEvenIfItPointsDown) {
    Open("puzzle_17");
    Player().PlugPad(true);
    const FinalBattleUserChoices& choices = FinalBattleController::instance->Choices();
    // The options are shuffled, so the expected order has to be read from their heights. Sorting
    // by falling y puts the id of the top option at index 0.
    Player().Require([] { return FinalBattleController::instance->IsWaitingForChoice(); }, 90, "no options");
    // The ids from the top of the screen down.
    std::vector<int> slots{0, 1, 2};
    std::ranges::sort(slots, std::greater{},
                      [](int id) { return Named(fmt::format("Choice{}", id)).LocalPosition().y; });
    std::vector<int> highlighted;
    // The presses give top, second, top and top again: moving up from the first option stays there
    // instead of wrapping round to the last. Without a highlight the value would be -1, which
    // matches no option.
    for (const char* press : {"DPadDown", "DPadDown", "DPadUp", "DPadUp"}) {
        Walk(fmt::format("pad {}", press));
        highlighted.push_back(choices.Highlighted().value_or(-1));
    }
    EXPECT_EQ(highlighted, std::vector({slots[0], slots[1], slots[0], slots[0]}));
}

TEST_F(BattlePadTest, TheWritingOnTheWallDriftsBetweenTheMonsterAndItsTags) {
    Open("puzzle_17");
    const auto texts = [] { return World::FindAll([](const Object& o) { return o.Name() == "GraffitiText(Clone)"; }); };
    Player().Require([] { return FinalBattleController::instance->IsWaitingForChoice(); }, 90, "no options");
    // Without this the loop below could run over an empty list and pass without checking a single
    // text.
    ASSERT_TRUE(Player().WaitFor([&] { return !texts().empty(); }, 10));
    const SpriteRenderer& monster = *Named("Monster").Get<SpriteRenderer>();
    const SpriteRenderer& tags = *Named("Tags").Get<SpriteRenderer>();
    for (const Object* text : texts()) {
        const Canvas& canvas = *text->Get<Canvas>();
        // Sorting orders compare only within one layer, so the layer has to match first. Both
        // comparisons are strict: a text level with the monster or the tags would have no definite
        // place.
        EXPECT_EQ(canvas.sortingLayer, monster.sortingLayer);
        EXPECT_GT(canvas.sortingOrder, monster.sortingOrder);
        EXPECT_LT(canvas.sortingOrder, tags.sortingOrder);
    }
}

// The solver reads the right options from the battle itself, so only this holds them to the terms.
TEST_F(GameTest, TheRightOptionOfEachStepIsTheOneItsTermsName) {
    Launch([](Object&) {});
    std::vector<std::string> right;
    for (const BattleStep& step : LoadBattleSteps())
        right.push_back(step.options.at(step.rightOption));
    std::vector<std::string> named;
    // Each entry fills in a key, so "013_2" becomes Chapter22/[Chapter22_013_2_but]. The last step
    // names option 1, as it has only two to choose from.
    for (const char* option : {"013_2", "015_2", "017_2", "019_2", "021_1"})
        named.push_back(Terms::Translate(fmt::format("Chapter22/[Chapter22_{}_but]", option)));
    EXPECT_EQ(right, named);
}

// The room fills the screen; a gap in it lets the background show through, and keeps that painted every frame too.
TEST_F(GameTest, NothingShowsThroughTheRoom) {
    Launch([](Object&) {});
    const Sprite room("puzzles/battle/room");
    // The picture has to load first, or the opacity check would say nothing about the room.
    ASSERT_TRUE(room);
    EXPECT_TRUE(room.IsOpaque());
}

TEST_F(GameTest, TheBattleIsWrittenInEveryLanguage) {
    Launch([](Object&) {});
    // The language is set before the steps are loaded, because they hold text that is already
    // translated. Lines and options go into one set, so equal texts count once.
    const auto textsIn = [](const char* language) {
        Terms::SetLanguage(language);
        std::set<std::string> texts;
        for (const BattleStep& step : LoadBattleSteps()) {
            texts.insert(step.lines.begin(), step.lines.end());
            texts.insert(step.options.begin(), step.options.end());
        }
        return texts;
    };
    const std::set<std::string> english = textsIn("en");
    // Of the 31 texts the options can supply at most 14, four steps with three and one with two,
    // and her lines supply the rest. A term that cannot be found would start with "[Error".
    EXPECT_THAT(english,
                testing::AllOf(testing::SizeIs(31), testing::Each(testing::Not(testing::StartsWith("[Error")))));
    // A text left in English would match one of the English set, and two terms that share a
    // translation would bring the size below 31.
    for (const char* language : {"ja", "es", "ca", "pt", "ko", "ru", "zh", "fr", "de", "zh-tw", "it"}) {
        EXPECT_THAT(textsIn(language),
                    testing::AllOf(testing::SizeIs(31), testing::Each(testing::Not(testing::AnyOfArray(english)))))
            << language;
    }
}

} // namespace
} // namespace veyla::puzzles
