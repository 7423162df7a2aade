/*
 * Checks the furnace puzzle, from the marking of a single entry up to whole games with lamps,
 * gate, crank and report. The FurnaceCode tests need no scene, while the FurnaceTest cases play
 * the puzzle once by touch and once by pad. The code is drawn at random, so those cases read it
 * from the controller and derive their right and wrong entries from it. Fill, Enter and Pull carry
 * the input, and the waits between them follow the timing of the gate and crank. The last tests
 * cover the bypasses, the exit dialog and the story variable that decides whether a lit furnace is
 * shown elsewhere.
 */
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "framework/constants.h"
#include "framework/effects/alpha_oscillators.h"
#include "framework/utilities/utils.h"
#include "puzzles/furnace/furnace_input.h"
#include "puzzles/furnace/furnace_parts.h"
#include "puzzles/furnace/puzzle_furnace_controller.h"
#include "puzzles/puzzle_fixture.h"
#include "story/flow/flow_controller.h"
#include "support/engine_test.h"
#include "walk/solvers/solvers.h"

#include <map>

namespace veyla::puzzles {
namespace {

using testing::ElementsAre;
using enum PiezaFurnaceType;

constexpr int OK = FurnaceCode::PIECE_CORRECT;
constexpr int ELSEWHERE = FurnaceCode::PIECE_MISPLACED;
constexpr int ABSENT = FurnaceCode::PIECE_INCORRECT;
// Heights of the crank.
constexpr float CRANK_DOWN = 14;
constexpr float CRANK_UP = 66;

// The marks are sorted with right ones first, then misplaced, then absent, so their order says
// nothing about slots. In the second case only the middle C is right, yet its mark comes first.
TEST(FurnaceCode, MarksEachSymbolOnceAgainstAnUnusedCopyAndSortsTheMarks) {
    struct Case {
        FurnaceCombination code;
        FurnaceCombination entry;
        FurnaceMarks marks;
    };
    const Case cases[] = {
        // The A of slot 0 is right, the B finds the code's B, the A of slot 2 the second A, the third A none.
        {{TYPE_A, TYPE_A, TYPE_B, TYPE_C, TYPE_D},
         {TYPE_A, TYPE_B, TYPE_A, TYPE_A, TYPE_E},
         {OK, ELSEWHERE, ELSEWHERE, ABSENT, ABSENT}},
        {{TYPE_A, TYPE_B, TYPE_C, TYPE_D, TYPE_E},
         {TYPE_E, TYPE_D, TYPE_C, TYPE_B, TYPE_A},
         {OK, ELSEWHERE, ELSEWHERE, ELSEWHERE, ELSEWHERE}},
        // A copy that is right in its own slot is not found again from another.
        {{TYPE_A, TYPE_A, TYPE_A, TYPE_A, TYPE_B},
         {TYPE_B, TYPE_B, TYPE_B, TYPE_B, TYPE_B},
         {OK, ABSENT, ABSENT, ABSENT, ABSENT}},
        {{TYPE_C, TYPE_C, TYPE_D, TYPE_D, TYPE_E},
         {TYPE_D, TYPE_D, TYPE_C, TYPE_C, TYPE_A},
         {ELSEWHERE, ELSEWHERE, ELSEWHERE, ELSEWHERE, ABSENT}},
        {{TYPE_E, TYPE_E, TYPE_E, TYPE_E, TYPE_E},
         {TYPE_A, TYPE_B, TYPE_C, TYPE_D, TYPE_E},
         {OK, ABSENT, ABSENT, ABSENT, ABSENT}},
    };
    for (const Case& test : cases) {
        FurnaceCode code(test.code);
        const auto answer = code.Check(test.entry);
        // Check gives no answer for an entry with an empty slot, so the result has to be tested
        // before it is read.
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->marks, test.marks);
        EXPECT_FALSE(answer->isRight);
        // The lists of a check do not carry over into the next.
        EXPECT_EQ(code.Check(test.entry)->marks, test.marks);
    }

    FurnaceCode code({TYPE_B, TYPE_B, TYPE_D, TYPE_A, TYPE_B});
    const auto right = code.Check({TYPE_B, TYPE_B, TYPE_D, TYPE_A, TYPE_B});
    EXPECT_TRUE(right->isRight);
    EXPECT_EQ(right->marks, (FurnaceMarks{OK, OK, OK, OK, OK}));
    EXPECT_FALSE(code.Check({TYPE_B, TYPE_B, NO_TYPE, TYPE_A, TYPE_B})) << "an empty slot is no entry";
}

// With five equally likely symbols, 2000 draws give about 400 each. The limit of 300 lies more
// than five standard deviations (about 18 each) below that, so it catches a symbol that is clearly
// too rare without being upset by ordinary scatter.
TEST(FurnaceCode, DrawsAllFiveSymbolsAndNothingElse) {
    const Random random(7);
    std::map<PiezaFurnaceType, int> drawn;
    for (int draw = 0; draw < 2000; ++draw)
        ++drawn[FurnaceCode::GetRandomPieza()];
    ASSERT_EQ(drawn.size(), 5U);
    EXPECT_EQ(drawn.count(NO_TYPE), 0U);
    for (const auto& [symbol, count] : drawn)
        EXPECT_GT(count, 300) << static_cast<int>(symbol);
}

// The parameter is false for touch and true for the pad. Slots have ids from 0, while the scene's
// names count from 1, so slot 4 is "Slot5".
class FurnaceTest : public PuzzleInputTest {
protected:
    static PuzzleFurnaceController& Puzzle() { return *PuzzleFurnaceController::instance; }
    static InputFurnaceController& Entry() { return *InputFurnaceController::instance; }
    // Returns a reference to the controller's own code, which changes after a lost game. A test
    // that needs the old code has to keep a copy.
    static const FurnaceCombination& Code() { return Puzzle().Code().Combination(); }
    static std::string Picture(std::string_view name) {
        const std::string& full = Named(name).Get<SpriteRenderer>()->GetSprite().Name();
        // Keeps what follows the last slash, so the comparisons need only the short picture name.
        return full.substr(full.rfind('/') + 1);
    }
    static bool Shown(std::string_view name) { return Named(name).Get<SpriteRenderer>()->IsEnabled(); }
    static float Height(std::string_view name) { return Named(name).LocalPosition().y; }
    static int LampsShown() {
        int shown = 0;
        for (int lamp = 1; lamp <= 5; ++lamp)
            shown += Shown("Try" + std::to_string(lamp)) ? 1 : 0;
        return shown;
    }
    /// Every symbol one further on than the code's.
    static FurnaceCombination WrongEntry() {
        // Works on a copy. Each symbol moves on by one and the last wraps to the first, so a code
        // of A A B C E gives B B C D A. No slot can be right, though some symbols may still be
        // found elsewhere.
        FurnaceCombination entry = Code();
        for (PiezaFurnaceType& symbol : entry)
            symbol = static_cast<PiezaFurnaceType>((static_cast<int>(symbol) + 1) % FURNACE_SYMBOLS);
        return entry;
    }

    void Fill(int slot, PiezaFurnaceType symbol) {
        if (!GetParam()) {
            // The symbol's value serves as an index into "ABCDE", so TYPE_A has to be 0 and the
            // others follow in order.
            Walk(fmt::format("tap @Slot{}\ntap @Symbol{}", slot + 1, "ABCDE"[static_cast<int>(symbol)]));
            return;
        }
        const auto& pad = *World::FindComponent<FurnaceGamepadController>();
        // The first press picks the first slot, whichever way it points.
        if (!pad.CurrentPieza())
            Walk("pad DPadRight");
        // Needs a current slot, which the press above makes sure of, and steps towards the wanted
        // id from either side.
        while (pad.CurrentPieza()->Id() != slot)
            Walk(pad.CurrentPieza()->Id() < slot ? "pad DPadRight" : "pad DPadLeft");
        // A check lets go of the selected slot, but the pad still remembers where it was. Stepping
        // away and back selects it again. The first slot has no neighbour to its left, so one
        // press left is enough there.
        if (Entry().PiezaSelected() == nullptr)
            Walk(slot > 0 ? "pad DPadLeft\npad DPadRight" : "pad DPadLeft");
        // The right stick has its own choice among the symbol buttons, and the first push only
        // makes that choice.
        if (!pad.CurrentVisorButton())
            Walk("stick right 0 1 0.05");
        // The place of the chosen button in Buttons is compared with the symbol's value, so the
        // buttons have to be in symbol order.
        const auto position = [&] {
            return std::ranges::find(Entry().Buttons(), pad.CurrentVisorButton()) - Entry().Buttons().begin();
        };
        while (position() != static_cast<int>(symbol))
            Walk(position() < static_cast<int>(symbol) ? "stick right 1 0 0.05" : "stick right -1 0 0.05");
        Walk("pad Action1");
    }
    // Fills just the slots that differ from what is already there. A wrong entry stays in the
    // slots after a pull, so going on to the right one needs no clearing first. OnManivelaPressed
    // serves here as a plain read of the slots and does not add to UserMovements.
    void Enter(const FurnaceCombination& entry) {
        for (int slot = 0; slot < FURNACE_SLOTS; ++slot)
            if (Entry().OnManivelaPressed()[slot] != entry[slot])
                Fill(slot, entry[slot]);
    }
    /// Waits for the crank to come back up first.
    void Pull() { Do("tap @Crank 4", "wait 2.6\npad Action3"); }
};

TEST_P(FurnaceTest, AWrongEntryLightsALampShowsSortedMarksAndStaysInTheSlots) {
    Open("puzzle_14");
    // Four slots are filled first and the fifth later, to show that the crank comes up only for a
    // full entry and that pulling it before then does nothing.
    const FurnaceCombination entry = WrongEntry();
    for (int slot = 0; slot < 4; ++slot)
        Fill(slot, entry[slot]);
    Walk("wait 1.1");
    EXPECT_EQ(Height("Crank"), CRANK_DOWN) << "it waits for a full entry";
    Do("tap @Crank", "pad Action3");
    Walk("wait 0.5");
    EXPECT_EQ(sounds->Count("furnace_open"), 0);
    EXPECT_EQ(LampsShown(), 0);
    EXPECT_FALSE(Shown("Mark1"));

    Fill(4, entry[4]);
    Walk("wait 1.1");
    EXPECT_EQ(Height("Crank"), CRANK_UP);
    EXPECT_EQ(Picture("Slot5"), std::string("slot") + "ABCDE"[static_cast<int>(entry[4])]);
    EXPECT_TRUE(Named("Slot5").Find("Highlight")->Get<SpriteRenderer>()->IsEnabled());

    Do("tap @Crank", "pad Action3");
    const double pulled = Clock::Time();
    EXPECT_EQ(sounds->Count("furnace_open"), 1);
    EXPECT_FALSE(Named("Slot5").Find("Highlight")->Get<SpriteRenderer>()->IsEnabled())
        << "the check lets go of the slot";
    // Works out the expected marks with a separate FurnaceCode, as the random code rules out fixed
    // values. The marks also appear as soon as the crank is pulled, before the gate has moved.
    const FurnaceMarks marks = FurnaceCode(Code()).Check(entry)->marks;
    for (int place = 0; place < FURNACE_SLOTS; ++place) {
        const std::string mark = "Mark" + std::to_string(place + 1);
        EXPECT_TRUE(Shown(mark));
        // Right and misplaced marks are both green. What tells them apart is the oscillator, which
        // runs only for the misplaced ones.
        EXPECT_EQ(Picture(mark), (marks[place] == ABSENT ? "red" : "green") + std::to_string(place + 1));
        EXPECT_EQ(Named(mark).Get<SpriteAlphaOscillator>()->IsEnabled(), marks[place] == ELSEWHERE);
    }
    Walk("wait 0.9");
    EXPECT_GT(Height("Gate"), 95);
    EXPECT_LT(Height("Crank"), 20);
    EXPECT_EQ(sounds->Count("furnace_close"), 0);
    // Brings the time since the pull to 0.9 + 1.3 = 2.2 seconds, when the gate is shut again. The
    // crank needs up to 0.4 more.
    Walk("wait 1.3");
    EXPECT_EQ(sounds->Count("furnace_close"), 1);
    EXPECT_EQ(Height("Gate"), 21);
    EXPECT_NEAR(Clock::Time() - pulled, 2.2, SLACK);
    Walk("wait 0.4");
    EXPECT_EQ(Height("Crank"), CRANK_UP);

    // The entry is still in the slots after a wrong pull, which Enter and the repeated Pull calls
    // rely on.
    EXPECT_EQ(Entry().OnManivelaPressed(), entry);
    EXPECT_EQ(LampsShown(), 1);
    EXPECT_EQ(Puzzle().UserMovements(), 1);
    EXPECT_THAT(reports->times, testing::IsEmpty());
}

TEST_P(FurnaceTest, TheRightEntryOnTheFifthTryLightsTheFurnaceAndReportsSevenSecondsLater) {
    Open("puzzle_14");
    const FurnaceCombination code = Code();
    Enter(WrongEntry());
    // Pulling four times without touching the slots enters the same wrong code four times. One try
    // is left, since the fifth wrong one loses the game.
    for (int pull = 0; pull < 4; ++pull)
        Pull();
    // Covers the 2.2 seconds until the gate is shut and the 0.4 until the crank is up again.
    Walk("wait 2.6");
    Enter(code);
    Do("tap @Crank", "pad Action3");
    const double lit = Clock::Time();
    EXPECT_EQ(Puzzle().UserMovements(), 4) << "the right entry is not counted";
    EXPECT_EQ(Code(), code);
    // Unlike a wrong entry, the right one empties the slots at once. The code itself stays.
    EXPECT_EQ(Entry().OnManivelaPressed(), EMPTY_FURNACE_ENTRY);
    EXPECT_EQ(Picture("Slot1"), "slot");
    EXPECT_EQ(sounds->Count("furnace_ignite"), 1);
    EXPECT_EQ(sounds->Count("puzzle_light_win_sound"), 1);
    // All five lamps show although only four wrong tries were made, because winning turns the
    // whole row green.
    EXPECT_EQ(LampsShown(), 5);
    EXPECT_EQ(Picture("Try1"), "lamp_green");

    Walk("wait 1");
    EXPECT_EQ(sounds->Count("puzzle_furnace_coals"), 0);
    // The coals are heard between 1 and 1.2 seconds after the pull.
    Walk("wait 0.2");
    EXPECT_EQ(sounds->Count("puzzle_furnace_coals"), 1);
    Walk("wait 2");
    EXPECT_EQ(Height("Gate"), -2);
    EXPECT_EQ(Named("Furnace").LocalPosition(), Vec2(0, 0)) << "the shake is over";
    // The number of coals varies from game to game, so only its range is checked.
    const int coals = Named("Coals").Get<CarbonController>()->CurrentCarbons();
    EXPECT_GE(coals, 50);
    EXPECT_LE(coals, 84);
    EXPECT_EQ(Height("Heap"), 71);
    EXPECT_EQ(Named("Flames").Get<SpriteRenderer>()->Alpha(), 1);
    EXPECT_LT(Named("Glow").Get<SpriteRenderer>()->Alpha(), 1) << "the last step comes after five seconds";
    // The fifth character of the mark's name is its number, so "Mark5" expects "green5".
    for (const char* mark : {"Mark1", "Mark5"})
        EXPECT_EQ(Picture(mark), std::string("green") + mark[4]);

    Walk(R"(see "Solved")");
    EXPECT_THAT(reports->times, ElementsAre(testing::DoubleNear(lit + 7, SLACK)));
    EXPECT_THAT(achievements->granted, ElementsAre(story::Achievement::AchievementID_Solve_Puzzle_Furnace));
    EXPECT_EQ(Interstitials(), 1);
}

TEST_P(FurnaceTest, TheFifthWrongEntryShakesTheFurnaceAndDrawsANewCode) {
    Open("puzzle_14");
    // Has to be a copy. With a reference, the later comparison with the new code would compare the
    // code with itself.
    const FurnaceCombination first = Code();
    Enter(WrongEntry());
    for (int pull = 0; pull < 5; ++pull)
        Pull();
    const double fifth = Clock::Time();
    EXPECT_EQ(LampsShown(), 5);
    Walk("wait 1");
    // One more before the furnace has cleared counts, but brings no second loss.
    Walk("pad Action3");
    EXPECT_EQ(Puzzle().UserMovements(), 6);
    // At about 1.6 seconds the furnace is shaking, but the old code is still in place. The reset
    // comes at about two seconds.
    Walk("wait 0.6");
    EXPECT_NE(Named("Furnace").LocalPosition(), Vec2(0, 0));
    EXPECT_EQ(Code(), first);

    Walk("wait 0.5");
    // The reset clears the count, the slots and the marks and draws the new code in one go. The
    // lamps stay behind in red and fade only later.
    EXPECT_EQ(Puzzle().UserMovements(), 0);
    EXPECT_NE(Code(), first);
    EXPECT_EQ(Entry().OnManivelaPressed(), EMPTY_FURNACE_ENTRY);
    EXPECT_EQ(Picture("Slot3"), "slot");
    EXPECT_FALSE(Shown("Mark1"));
    EXPECT_EQ(Picture("Try5"), "lamp_red");
    EXPECT_EQ(LampsShown(), 5);

    Walk("wait 2");
    EXPECT_NEAR(Clock::Time() - fifth, 4.2, SLACK);
    EXPECT_EQ(Named("Furnace").LocalPosition(), Vec2(0, 0));
    EXPECT_EQ(LampsShown(), 5) << "they fade out from four seconds on";
    Walk("wait 0.4");
    EXPECT_EQ(LampsShown(), 0);
    EXPECT_EQ(Picture("Try1"), "lamp_yellow");
    EXPECT_EQ(Height("Crank"), CRANK_UP) << "it stays up over the empty slots";
    // Five pulls and the extra one during the wait each opened the gate.
    EXPECT_EQ(sounds->Count("furnace_open"), 6);

    // The new code is played as the old one was.
    walk::MakePuzzleMove(Player());
    Walk("play 60 \"Solved\"");
    // Losing reports nothing, so the one report comes from solving the second code.
    EXPECT_EQ(reports->times.size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(, FurnaceTest, testing::Bool(), PuzzleInputTest::NameOf);

// Differs from a solved furnace in three ways: there is no seven-second wait, no ignition sound
// and no interstitial.
TEST_F(PuzzleTest, TheFurnaceBypassReportsAtOnceWithoutLightingIt) {
    Open("puzzle_14");
    WatchAdsAndBypass();
    const double bypassed = Clock::Time();
    Walk(R"(see "Solved")");
    EXPECT_THAT(reports->times, ElementsAre(testing::DoubleNear(bypassed, SLACK)));
    EXPECT_EQ(sounds->Count("furnace_ignite"), 0);
    EXPECT_EQ(Interstitials(), 0);
}

TEST_F(PuzzleTest, TheFurnacesDebugBypassReportsAtOnce) {
    options.debug = true;
    Open("puzzle_14");
    // Both shoulder inputs go down first and stay down while Action1 is pressed, as the bypass is
    // a combination of the three.
    Walk("pad-down LeftBumper\npad-down RightTrigger\npad Action1");
    const double bypassed = Clock::Time();
    Walk(R"(see "Solved")");
    EXPECT_THAT(reports->times, ElementsAre(testing::DoubleNear(bypassed, SLACK)));
    EXPECT_EQ(sounds->Count("furnace_ignite"), 0);
}

TEST_F(PuzzleTest, TheFurnacesPadWaitsBehindTheExitDialogButTouchesDoNot) {
    Open("puzzle_14");
    Player().PlugPad(true);
    // The pad tries both of its choices behind the dialog, the slot with DPadRight and the symbol
    // with the right stick, and neither may take hold.
    Walk("pad Start\nsee \"Leave for now?\" 1\npad DPadRight\nstick right 1 0 0.05");
    EXPECT_FALSE(InputFurnaceController::instance->PiezaSelected());
    EXPECT_FALSE(World::FindComponent<FurnaceGamepadController>()->CurrentVisorButton());
    Walk("poke @Slot2");
    // Slot2 has id 1.
    EXPECT_EQ(InputFurnaceController::instance->PiezaSelected()->Id(), 1);
}

class FurnaceSwitchTest : public PuzzleTest {
protected:
    /// A furnace object that is switched by the variable, in a scene of the play session.
    bool StaysOn(std::optional<dialogue::Value> furnaceOn) {
        // With no value given the variable is left untouched, which is the case of a story that
        // has never mentioned the furnace.
        if (furnaceOn)
            story::FlowController::instance->variableStorage->SetValue(FurnaceController::FURNACE_ON_VARIABLE,
                                                                       *furnaceOn);
        // Each call adds a new lit object and a new switch, so a switch that has already acted
        // cannot affect the next answer.
        Object& lit = World::SceneRoot().AddChild("LitFurnace");
        World::SceneRoot().AddChild("Switch").Add<FurnaceController>(lit);
        Walk("wait 0.1");
        return lit.IsActiveSelf();
    }
};

TEST_F(FurnaceSwitchTest, TheLitFurnaceShowsOnlyOnceTheStoryHasLitIt) {
    Open("puzzle_14");
    // Has to come first. The variable keeps its value within the session, so after any of the
    // other calls it would no longer be unset.
    EXPECT_FALSE(StaysOn(std::nullopt));
    EXPECT_FALSE(StaysOn(dialogue::Value(false)));
    EXPECT_FALSE(StaysOn(dialogue::Value("")));
    EXPECT_TRUE(StaysOn(dialogue::Value(true)));
    // A text can count as lit too, not only the boolean true.
    EXPECT_TRUE(StaysOn(dialogue::Value("yes")));
}

class FurnaceAloneTest : public EngineTest {};

// There is no story here to read the variable from, and in that case the switch leaves its object
// as it is.
TEST_F(FurnaceAloneTest, WithoutAStoryTheLitFurnaceStaysOn) {
    Object& lit = NewObject("LitFurnace");
    NewObject("Switch").Add<FurnaceController>(lit);
    Step(2);
    EXPECT_TRUE(lit.IsActiveSelf());
}

} // namespace
} // namespace veyla::puzzles

namespace veyla::puzzles {
namespace {

/// Lit or not.
bool IsHouseFurnaceOn() {
    // A missing object also counts as not lit. That is why the test below first makes sure that
    // the object exists.
    const Object* lamp = Utils::Search(World::SceneRoot(), "FURNACE");
    return lamp != nullptr && lamp->IsActiveSelf();
}

TEST_F(PuzzleTest, TheHousesFurnaceStaysColdUntilTheStoryHasLitIt) {
    // Both passages visit the same room with the same commands. Only the variable set between them
    // differs, so a change in the furnace can come from nothing else.
    Script("Chapter1", R"(
        == E_0
        Ready.
        @option Cold Cold&Cold
        == Cold
        @do PlayScriptedRoomScene Flow RS_BasementFurnaceOn
        @do PlayScreenScene Flow
        Back.
        @set $furnaceOn = true
        @option Lit Lit&Lit
        == Lit
        @do PlayScriptedRoomScene Flow RS_BasementFurnaceOn
        @do PlayScreenScene Flow
        Done.
    )");
    Walk(fmt::format("enter\nanswer \"Cold\"\nscene {}\nwait 0.5", Constants::INTERLUDE_VIEW));
    ASSERT_NE(Utils::Search(World::SceneRoot(), "FURNACE"), nullptr);
    EXPECT_FALSE(IsHouseFurnaceOn());
    // By now the script has run past "Back." and set the variable, and the second visit has to
    // pick it up.
    Walk(fmt::format("answer \"Lit\"\nscene {}\nwait 0.5", Constants::INTERLUDE_VIEW));
    EXPECT_TRUE(IsHouseFurnaceOn());
    Walk(R"(see "Done.")");
}

} // namespace
} // namespace veyla::puzzles
