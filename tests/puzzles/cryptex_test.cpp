/*
 * Plays the cryptex puzzle through scripted touches and pad input, and checks its rings, its cap,
 * its inventory and what it reports to the story. The CryptexTest cases run once by touch and once
 * by pad, with Roll and Check hiding the difference. CryptexInventoryTest instead writes object
 * states into a small story script and opens the puzzle from there. The helpers read the scene's
 * single instances, so they work only after a scene has been opened. The waits belong to the
 * assertions: input is ignored while a ring or the panel moves, so changing one wait shifts the
 * moment of each check after it.
 */
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "puzzles/cryptex/cryptex_gamepad.h"
#include "puzzles/cryptex/cryptex_inventory.h"
#include "puzzles/cryptex/cryptex_lock.h"
#include "puzzles/cryptex/cryptex_scene.h"
#include "puzzles/puzzle_fixture.h"
#include "story/saves/player_prefs_utils.h"
#include "walk/solvers/solvers.h"

namespace veyla::puzzles {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

TEST_F(GameTest, CryptexLettersGiveEachLettersPictureAndTheLastOneForAnythingElse) {
    Launch();
    CryptexLetters letters;
    // Index 0 takes letter_a and index 25 letter_z, so the picture's name tells which slot a
    // lookup reached.
    for (int index = 0; index < 26; ++index)
        letters.letters.at(index) =
            Sprite(std::string("puzzles/cryptex/lock/letter_") + static_cast<char>('a' + index));
    EXPECT_EQ(letters.GetSprite("a").Name(), "puzzles/cryptex/lock/letter_a");
    EXPECT_EQ(letters.GetSprite("q").Name(), "puzzles/cryptex/lock/letter_q");
    // The capital lies below 'a' in ASCII and the brace comes directly after 'z', where plain
    // subtraction would give index 26, one past the last slot. The two-character text shows that
    // its first letter alone does not count.
    for (const char* other : {"", "A", "ab", "7", "{"})
        EXPECT_EQ(letters.GetSprite(other).Name(), "puzzles/cryptex/lock/letter_z") << '"' << other << '"';
}

// The parameter is false for touch and true for the pad. Rings are numbered from 1 here, as in the
// scene's object names, while the columns and halos count from 0.
class CryptexTest : public PuzzleInputTest {
protected:
    static CryptexController& Lock() { return *CryptexController::instance; }
    static const CryptexColumn& Column(int id) { return *Lock().Columns().at(id - 1); }
    static CryptexHalos& Halos() { return *World::FindComponent<CryptexHalos>(); }
    static float CheckerX() { return Named("Checker").LocalPosition().x; }
    // Reads the ring from its picture rather than from its position, so it gives the letter or
    // digit that is on display: a name ending in "_9" gives "9". During a roll this is still the
    // old symbol, while ReadCombination already has the new one.
    static std::string Shown(int id) {
        const std::string& name =
            Named("Column" + std::to_string(id)).Find("CurrentItem")->Get<SpriteRenderer>()->GetSprite().Name();
        return name.substr(name.rfind('_') + 1);
    }

    /// One roll, by the ring's arrow or by the pad, and the wait for it to come to rest.
    void Roll(int id, int way) {
        // A positive way means the upper arrow or the stick pushed up, which moves the ring one
        // symbol on; any other value moves it one back.
        if (!GetParam()) {
            Walk(fmt::format("tap @{}{}", way > 0 ? "ArrowUp" : "ArrowDown", id));
        } else {
            // With no ring chosen the halo index is below zero, and the first press picks ring 1
            // whatever its direction. It has to be made before the loop, which counts steps from a
            // chosen ring.
            if (Halos().GetCurrntHalo() < 0)
                Walk("pad DPadRight");
            // The choice stays where the last roll left it, so the walk may go either way: from
            // ring 4 to ring 1 it takes three presses left.
            while (Halos().GetCurrntHalo() != id - 1)
                Walk(Halos().GetCurrntHalo() < id - 1 ? "pad DPadRight" : "pad DPadLeft");
            Walk(way > 0 ? "stick right 0 1 0.05" : "stick right 0 -1 0.05");
        }
        // Outlasts the roll. Without it the next Roll on the same ring would be lost and the
        // counts in the tests would fall short.
        Walk("wait 0.7");
    }
    void Check() { Do("tap @Checker", "pad Action1"); }
};

TEST_P(CryptexTest, RingsWrapRoundAndAPressDuringARollIsIgnored) {
    Open("puzzle_16");
    EXPECT_EQ(Lock().ReadCombination(), "id5022");
    EXPECT_EQ(Shown(1), "i");

    // Ring 4 starts at 0, so one step back wraps to position 9 and one step on returns it to 0.
    Roll(4, -1);
    EXPECT_EQ(Column(4).GetColumnPosition(), 9);
    EXPECT_EQ(Shown(4), "9");
    Roll(4, 1);
    EXPECT_EQ(Shown(4), "0");
    // Ring 1 starts at i, index 8. Eight steps back reach a, and the ninth wraps to z.
    for (int step = 0; step < 9; ++step)
        Roll(1, -1);
    EXPECT_EQ(Shown(1), "z");
    Roll(1, 1);
    EXPECT_EQ(Lock().ReadCombination(), "ad5022");
    // One step back on ring 4 and nine on ring 1 make ten; one step on for each of the two rings
    // makes two.
    EXPECT_EQ(sounds->Count("cryptex_lower"), 10);
    EXPECT_EQ(sounds->Count("cryptex_upper"), 2);

    // The position changes as the roll begins; a second press while it runs is lost.
    Do("tap @ArrowUp2\nwait 0.3\ntap @ArrowUp2", "pad DPadRight\nstick right 0 1 0.05\nwait 0.3\nstick right 0 1 0.05");
    // The picture lags behind the position: 0.3 seconds into the roll it still shows d, while the
    // combination below already reads e.
    EXPECT_EQ(Shown(2), "d") << "still rolling";
    EXPECT_EQ(Lock().ReadCombination(), "ae5022");
    Walk("wait 0.5");
    EXPECT_EQ(Shown(2), "e");
    // Only the first of the two presses sounded, which adds one to the earlier two.
    EXPECT_EQ(sounds->Count("cryptex_upper"), 3);
}

// Follows the cap over one press: fully in by 0.5 seconds, still silent at 0.85, on its way out at
// 1.1 and at rest again by 1.6.
TEST_P(CryptexTest, AWrongCombinationPushesTheCapInAndBackOut) {
    Open("puzzle_16");
    Check();
    EXPECT_EQ(sounds->Count("cryptex_right_button_pressed"), 1);
    Walk("wait 0.5");
    EXPECT_FLOAT_EQ(CheckerX(), CryptexChecker::xInserted);
    // It rests in for half a second, and the release sounds as it starts back.
    Walk("wait 0.35");
    EXPECT_EQ(sounds->Count("cryptex_right_button_released"), 0);
    Walk("wait 0.25");
    EXPECT_EQ(sounds->Count("cryptex_right_button_released"), 1);
    EXPECT_LT(CheckerX(), CryptexChecker::xInitial);
    Walk("wait 0.5");
    EXPECT_FLOAT_EQ(CheckerX(), CryptexChecker::xInitial);
    EXPECT_EQ(sounds->Count("puzzle_light_win_sound"), 0);
    // A right combination reports after two seconds, so this wait goes past the moment at which a
    // report would have come.
    Walk("wait 2");
    EXPECT_TRUE(reports->times.empty());
}

TEST_P(CryptexTest, TheClaimsNumberOpensTheLockAndReportsTwoSecondsLater) {
    Open("puzzle_16");
    // The solver stops short of the cap once the rings read the code.
    while (Lock().ReadCombination() != CryptexController::goalSequence)
        ASSERT_TRUE(walk::MakePuzzleMove(Player()));
    // The combination reads as the goal as soon as the last roll begins, so the loop ends with
    // that ring still moving.
    Walk("wait 0.7");
    Check();
    const double opened = Clock::Time();
    EXPECT_EQ(sounds->Count("puzzle_light_win_sound"), 1);
    Walk("wait 1");
    // Pressed again during the wait it plays the win again, but the story hears of it once.
    Check();
    // This is about 1.6 seconds after the first press, still before the report. A wrong press
    // would have the cap resting in at this point too, but the count of two wins below shows that
    // both presses opened the lock.
    Walk("wait 0.6");
    EXPECT_FLOAT_EQ(CheckerX(), CryptexChecker::xInserted) << "the cap stays in";
    EXPECT_EQ(sounds->Count("puzzle_light_win_sound"), 2);
    Walk(R"(see "Solved")");
    // The time is measured from the first press. The second neither restarts the two seconds nor
    // adds another report.
    EXPECT_THAT(reports->times, ElementsAre(DoubleNear(opened + 2, SLACK)));
    EXPECT_THAT(achievements->granted, ElementsAre(story::Achievement::AchievementID_Solve_Puzzle_Cryptex));
}

TEST_P(CryptexTest, TheInventoryComesInOverTheLockAndGoesAgain) {
    Open("puzzle_16");
    Do("tap @OpenInventory", "pad Action3");
    EXPECT_EQ(CryptexInventario::instance->GetCurrentState(), CryptexInventario::STATE::MOVING);
    // Neither way does anything while it moves.
    Do("poke @OpenInventory", "pad Action3");
    // The panel and the lock move together: once the state is SHOW, the lock has slid to HideY and
    // both the room and the rings are at half alpha.
    Walk("wait 0.6");
    EXPECT_EQ(CryptexInventario::instance->GetCurrentState(), CryptexInventario::STATE::SHOW);
    EXPECT_FLOAT_EQ(Named("CryptexHolder").LocalPosition().y, Lock().HideY());
    EXPECT_FLOAT_EQ(Named("Room").Get<SpriteRenderer>()->Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(Named("Column1").Find("Upper")->Get<SpriteRenderer>()->Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(Named("InventoryPanel").AnchoredPosition().y, CryptexInventario::yShow);
    // A count of one also shows that the press made during the movement was dropped, not kept for
    // later.
    EXPECT_EQ(sounds->Count("cryptex_inventory_in"), 1);

    Walk("wait 0.6");
    Do("tap @CloseInventory", "pad Action3");
    Walk("wait 0.6");
    EXPECT_EQ(CryptexInventario::instance->GetCurrentState(), CryptexInventario::STATE::HIDE);
    EXPECT_FLOAT_EQ(Named("CryptexHolder").LocalPosition().y, CryptexController::cryptexHolderShowY);
    EXPECT_FLOAT_EQ(Named("Room").Get<SpriteRenderer>()->Alpha(), 1);
    EXPECT_FLOAT_EQ(Named("InventoryPanel").AnchoredPosition().y, CryptexInventario::instance->HideY());
    EXPECT_EQ(sounds->Count("cryptex_inventory_out"), 1);
    EXPECT_EQ(sounds->Count("cryptex_inventory_in"), 1);
}

// Runs the CryptexTest cases with false and then true, which makes GetParam the choice between
// touch and pad.
INSTANTIATE_TEST_SUITE_P(ByInput, CryptexTest, testing::Bool(), CryptexTest::NameOf);

/// The cryptex, opened from a script that has given some objects.
class CryptexInventoryTest : public PuzzleTest {
protected:
    static InventoryCryptexController& Inventory() { return *InventoryCryptexController::instance; }
    // Gives the object ids in the order of the cells, so a test can check choice and order at
    // once.
    static std::vector<int> Ids() {
        std::vector<int> ids;
        for (const Handle<CryptexInventarioItem>& cell : Inventory().Cells())
            ids.push_back(cell->id);
        return ids;
    }
    static Vec2 Place(int index) { return Inventory().Cells().at(index)->GetObject().AnchoredPosition(); }
    static float HolderHeight() { return Named("ItemsHolder").Size().y; }

    // Takes pairs of object and state and turns each into a line of script: {3, 2} becomes "@set
    // $ItemState3 = 2". The lines stand before the command that opens the puzzle, so the inventory
    // finds the variables already set.
    void OpenWith(const std::vector<std::pair<int, int>>& states) {
        std::string sets;
        for (const auto& [item, state] : states)
            sets += fmt::format("@set $ItemState{} = {}\n", item, state);
        Script("Chapter1", fmt::format("== E_0\n{}@do PlayPuzzleScene Flow puzzle_16\nSolved.\n", sets));
        Walk("enter\nscene 22");
        // Starts a new sound record, so the counts leave out what was played on the way into the
        // puzzle.
        sounds.emplace();
    }
    // Gives objects 0 to count - 1 state 2, which is InPossesion. The cells then run downwards,
    // from count - 1 to 0.
    void OpenOwning(int count) {
        std::vector<std::pair<int, int>> states;
        for (int item = 0; item < count; ++item)
            states.emplace_back(item, 2);
        OpenWith(states);
    }
};

TEST_F(CryptexInventoryTest, ShowsTheGivenObjectsSixToARowTheLastFirst) {
    // States 2 and 3 put an object in the grid, 1 and 0 keep it out. The ids come out in falling
    // order, whatever the order of the script.
    OpenWith({{3, 2}, {12, 3}, {40, 2}, {41, 1}, {7, 0}});
    EXPECT_THAT(Ids(), ElementsAre(40, 12, 3));
    EXPECT_EQ(Place(0), Vec2(-100, -27));
    EXPECT_EQ(Place(1), Vec2(-60, -27));
    EXPECT_EQ(Place(2), Vec2(-20, -27));
    EXPECT_EQ(HolderHeight(), 52);
    EXPECT_EQ(Inventory().GetItemIdForInventoryIndex(0), 40);
    EXPECT_EQ(Inventory().GetItemIdForInventoryIndex(2), 3);
    EXPECT_FALSE(Inventory().IsTesting());
}

TEST_F(CryptexInventoryTest, ASeventhObjectBeginsTheSecondRowAndAFullRowAddsAnEmptyOne) {
    // Cells are 40 apart and rows 52. The sixth cell is at -100 + 5 * 40 = 100, and the seventh
    // returns to -100, one row down at -27 - 52 = -79. The holder is 104 high for both counts,
    // because six objects already open a second row.
    for (const int count : {6, 7}) {
        OpenOwning(count);
        EXPECT_EQ(HolderHeight(), 104) << count;
        EXPECT_EQ(Place(5), Vec2(100, -27));
        if (count == 7) {
            EXPECT_EQ(Place(6), Vec2(-100, -79));
        }
        Relaunch();
    }
}

TEST_F(CryptexInventoryTest, TheStorysVariableWinsOverWhatThePreferencesRemember) {
    story::PlayerPrefsUtils::StoreItemSeen(9);
    OpenWith({{5, 2}, {9, 1}});
    // Object 9 has state 1, so it is known as seen but gets no cell.
    EXPECT_THAT(Ids(), ElementsAre(5));
    EXPECT_EQ(Inventory().GetItemState(9), chat::ItemState::HasSeen);
    EXPECT_EQ(Inventory().GetItemState(5), chat::ItemState::InPossesion);
}

TEST_F(CryptexInventoryTest, AnObjectOpensItsDetailOnceAndTheGridStaysBelowItWhileItShows) {
    OpenWith({{39, 2}, {3, 2}});
    Walk("tap @OpenInventory\nwait 1.1\ntap @Item1\nwait 0.3");
    EXPECT_TRUE(Inventory().DescriptionObjectIsActive());
    Walk(R"(see "Half a ticket")");
    // A second open while it shows changes nothing, and neither the pad's inventory key nor its stick reach behind it.
    Inventory().ShowItemDescription(39);
    Player().PlugPad(true);
    // On an open grid the stick pushed down lifts ItemsHolder above 0, as the next test shows.
    // Here it has to stay at 0, and Action3 must not close the panel.
    Walk("pad Action3\nstick right 0 -1 0.3\nwait 0.6");
    EXPECT_EQ(CryptexInventario::instance->GetCurrentState(), CryptexInventario::STATE::SHOW);
    EXPECT_EQ(Named("ItemsHolder").AnchoredPosition().y, 0);
    Walk(R"(see "Half a ticket")");
    Walk(R"(absent "Ticket stub")");
    Walk("pad Action2\nwait 0.2");
    EXPECT_FALSE(Inventory().DescriptionObjectIsActive());
    EXPECT_EQ(sounds->Count("close_button"), 1);
}

TEST_F(CryptexInventoryTest, ThePadsHighlightStaysAmongTheOwnedObjects) {
    // Five objects fill indexes 0 to 4. The highlight is an index into the cells and not an object
    // id, which runs the other way.
    OpenOwning(5);
    Player().PlugPad(true);
    Walk("pad Action3\nwait 1.1");
    const auto highlighted = [] { return Inventory().CurrentHighlightedItem(); };
    Walk("pad DPadDown");
    EXPECT_EQ(highlighted(), 4) << "a first press down goes to the sixth, or the last";
    Walk("pad DPadRight");
    EXPECT_EQ(highlighted(), 4);
    Walk("pad DPadLeft\npad DPadLeft");
    EXPECT_EQ(highlighted(), 2);
    // Up goes back a row of six, and from index 2 that would lead before the start, so it stops at
    // 0.
    Walk("pad DPadUp");
    EXPECT_EQ(highlighted(), 0);
    Walk("pad Action1\nwait 0.2");
    EXPECT_TRUE(Inventory().DescriptionObjectIsActive());
    Walk("pad DPadRight");
    EXPECT_EQ(highlighted(), 0) << "not while the detail shows";
    Walk("pad Action1\nwait 0.2");
    EXPECT_FALSE(Inventory().DescriptionObjectIsActive());
    // Scrolling never takes the grid below its top.
    Walk("stick right 0 1 0.5");
    EXPECT_EQ(Named("ItemsHolder").AnchoredPosition().y, 0);
    Walk("stick right 0 -1 0.1");
    EXPECT_GT(Named("ItemsHolder").AnchoredPosition().y, 0);
}

TEST_F(PuzzleTest, ThePadChoosesARingFromNoneAndATouchForgetsTheChoice) {
    Open("puzzle_16");
    Player().PlugPad(true);
    auto& halos = *World::FindComponent<CryptexHalos>();
    // Without a chosen ring the stick has nothing to turn, and the combination stays as it was.
    Walk("stick right 0 1 0.05\nwait 0.7");
    EXPECT_EQ(CryptexController::instance->ReadCombination(), "id5022") << "no ring is chosen";
    Walk("pad DPadLeft");
    EXPECT_EQ(halos.GetCurrntHalo(), 0) << "from none, either way gives the first";
    EXPECT_TRUE(Named("Column1").Find("Halo")->IsActiveSelf());
    Walk("pad DPadUp\npad DPadDown\npad DPadRight\npad DPadRight\npad DPadRight\npad DPadRight\npad DPadRight");
    EXPECT_EQ(halos.GetCurrntHalo(), 5) << "held at the last";
    // The touch does two things: it rolls ring 3 from 5 to 6 and clears the choice the pad had
    // made.
    Walk("tap @ArrowUp3\nwait 0.7");
    EXPECT_EQ(halos.GetCurrntHalo(), -1);
    EXPECT_FALSE(Named("Column6").Find("Halo")->IsActiveSelf());
    EXPECT_EQ(CryptexController::instance->ReadCombination(), "id6022");
}

TEST_F(PuzzleTest, HoldingTheRightStickRollsAgainOnceTheLastRollIsOver) {
    Open("puzzle_16");
    Player().PlugPad(true);
    // The first press picks ring 1 and the next two lead to ring 3. Held for 1.2 seconds, the
    // stick turns it twice, from 5 to 7.
    Walk("pad DPadRight\npad DPadRight\npad DPadRight\nstick right 0 1 1.2\nwait 0.7");
    EXPECT_EQ(CryptexController::instance->Columns().at(2)->GetColumnPosition(), 7);
    Walk("pad DPadRight\nstick right 0 -1 0.5\nwait 0.7");
    EXPECT_EQ(CryptexController::instance->Columns().at(3)->GetColumnPosition(), 9) << "a repeat within a roll is lost";
}

TEST_F(PuzzleTest, TheCryptexPadWaitsBehindTheExitDialogButTouchesDoNot) {
    Open("puzzle_16");
    Player().PlugPad(true);
    // The ring and inventory keys come while the dialog is open, and neither may have an effect.
    // The touch further down still turns ring 6 from 2 to 1.
    Walk("pad Start\nsee \"Leave for now?\" 1\npad DPadRight\npad Action3\nwait 0.6");
    EXPECT_EQ(World::FindComponent<CryptexHalos>()->GetCurrntHalo(), -1);
    EXPECT_EQ(CryptexInventario::instance->GetCurrentState(), CryptexInventario::STATE::HIDE);
    Walk("poke @ArrowDown6\nwait 0.7");
    EXPECT_EQ(CryptexController::instance->ReadCombination(), "id5021");
}

TEST_F(PuzzleTest, TheCryptexBypassOpensItAndReports) {
    Open("puzzle_16");
    WatchAdsAndBypass();
    const double bypassed = Clock::Time();
    Walk(R"(see "Solved")");
    // The bypass goes through the same two-second wait as a solved lock, with one win sound.
    EXPECT_THAT(reports->times, ElementsAre(DoubleNear(bypassed + 2, SLACK)));
    EXPECT_EQ(sounds->Count("puzzle_light_win_sound"), 1);
}

// The scene is built directly, with no story to ask for object states. The inventory then reports
// that it is testing and fills itself with ids 9 down to 0.
TEST_F(GameTest, WithoutTheStoryTheInventoryShowsTheFirstTenObjects) {
    Launch([](Object& scene) {
        scene.AddChild("Events").Add<EventManager>();
        BuildCryptexScene(scene);
    });
    Walk("wait 0.5");
    const InventoryCryptexController& inventory = *InventoryCryptexController::instance;
    EXPECT_TRUE(inventory.IsTesting());
    EXPECT_EQ(inventory.ItemsInPossessionCount(), 10);
    EXPECT_EQ(inventory.Cells().front()->id, 9);
    EXPECT_EQ(inventory.Cells().back()->id, 0);
}

} // namespace
} // namespace veyla::puzzles
