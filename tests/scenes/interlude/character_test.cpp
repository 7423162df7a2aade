/*
 * Plays short scenes written as JSON in the running game and checks where she stands and which
 * clips she starts. A test begins an interlude or a room scene, lets frames pass with AwaitClip or
 * Watch, and then compares Feet and Played with what the steps call for. Both waits go through the
 * fixture's checks in each frame, so a jump or a place off the floor fails a test too.
 */
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "scenes/character/character_action_selector.h"
#include "scenes/interlude/house_scene_fixture.h"

#include <fmt/core.h>

namespace veyla::scenes {
namespace {

using testing::ElementsAre;

class CharacterTest : public HouseSceneTest {
protected:
    // Watch also ends when the house is left, hence the second check. Each frame is recorded
    // before the condition is asked, so the awaited clip is the last entry of clipsSeen on return.
    void AwaitClip(std::string_view clip) {
        Watch(60, [&] { return Clips().StateName() == clip; });
        ASSERT_TRUE(IsInHouse()) << "the scene ended before " << clip;
    }

    /// A machine of one block, which starts by the window and is the last.
    void BeginBlock(std::string_view settings) {
        BeginInterlude(fmt::format(R"("Only": {{"behaviours": {{"InterludeStateBehaviour": {{
            "isStartState": true, "isEndState": true, "at": [16, -22], {}}}}}}})",
                                   settings));
    }
};

TEST_F(CharacterTest, GoesFromTheDeskToTheGreenhouseAndBackThroughEveryPassage) {
    BeginInterlude(R"("Only": {"behaviours": {"InterludeStateBehaviour": {
        "isStartState": true, "isEndState": true, "at": [-95, -22], "actions": [3, 4], "pool": {"inOrder": [
            {"room": "MAIN_ROOM", "start": "AtDesk", "end": "StandUp", "state": "AT_DESK", "hold": 1},
            {"room": "GREENHOUSE", "spot": 12, "start": "SmellFlowers"},
            {"room": "MAIN_ROOM", "spot": 1, "start": "Type", "state": "AT_DESK"}]}}}})");
    AwaitClip("SmellFlowers");
    EXPECT_EQ(Feet(), Vec2(66, 103));
    AwaitClip("Type");
    EXPECT_EQ(Feet(), Vec2(-95, -22));
    // Door stands twice, for the way out and the way back. Played reads its list as a mere set of
    // names, so one list can be both filter and expected order.
    const Texts passages{"StandUp",      "Door",          "UpToAttic", "OutOfCrawlway",
                         "IntoCrawlway", "DownFromAttic", "Door",      "SitAtDesk"};
    EXPECT_EQ(Played(passages), passages);
}

TEST_F(CharacterTest, MovesAtTheSpeedOfHerCycleAndRestsOnWholePixels) {
    struct Case {
        const char* type;
        const char* clip;
        float speed;
        const char* lastClip;
    };
    for (const Case& each :
         {Case{"WALK", "Walk", 60, "Walk"}, {"RUN", "Run", 130, "Walk"}, {"CRAWL", "Crawl", 40, "Crawl"}}) {
        SCOPED_TRACE(each.type);
        BeginRoomScene(fmt::format(R"({{"house": "HOUSE_1", "paths": 0, "at": [-50.3, -22], "walk": "{}", "steps": [
            {{"start": "Idle", "hold": 1}}, {{"spot": 6, "start": "Think"}}]}})",
                                   each.type));
        AwaitClip(each.clip);
        // WatchFor stops at the first frame past the half second, so the time is measured and not
        // assumed. A run has covered about 65 of its 142.3 pixels by then and is still a run.
        const float from = Feet().x;
        const double start = Clock::Time();
        WatchFor(0.5);
        EXPECT_NEAR((Feet().x - from) / (Clock::Time() - start), each.speed, 0.01);
        AwaitClip("Think");
        // Think is the last entry, so the one before it is the clip in which she arrived.
        EXPECT_EQ(clipsSeen.end()[-2], each.lastClip);
        EXPECT_EQ(Feet(), Vec2(92, -22));
    }
}

TEST_F(CharacterTest, AStepWithNowhereToWalkIsPlayedWhereSheStandsEvenWithoutAGraph) {
    BeginRoomScene(R"({"house": "HOUSE_1", "onlyRoom": "MAIN_ROOM", "at": [0, -22], "steps": [
        {"start": "Idle", "hold": 1},
        {"room": "CELLAR", "start": "Think"},
        {"room": "MAIN_ROOM", "spot": 99, "start": "Sigh"},
        {"spot": 8, "start": "Gaze"}]})");
    AwaitClip("Sigh");
    EXPECT_EQ(Feet().x, 0);
    Watch(20);
    EXPECT_THAT(Played({"Think", "Sigh", "Walk", "Gaze"}), ElementsAre("Think", "Sigh", "Walk", "Gaze"));
}

TEST_F(CharacterTest, AOneStepSceneIsHeldFromTheEndOfItsClip) {
    BeginRoomScene(R"({"house": "HOUSE_1", "paths": 0, "at": [0, -22], "steps": [{"start": "Gaze", "hold": 2}]})");
    // Stand follows when Gaze has run out, so the two seconds of hold are counted from here and
    // not from the start of the scene.
    AwaitClip("Stand");
    const double clipEnd = Clock::Time();
    Watch(5, [] { return story::FlowController::instance->playbackScene; });
    EXPECT_NEAR(Clock::Time() - clipEnd, 2, 0.05);
}

TEST_F(CharacterTest, ARandomPoolPlaysEveryActionBeforeAnyRepeats) {
    BeginBlock(
        R"("actions": [9, 10], "pool": {"anyOf": [{"start": "Think"}, {"start": "Sigh"}, {"start": "Shiver"}]})");
    Watch(60);
    const Texts pool{"Think", "Sigh", "Shiver"};
    const Texts played = Played(pool);
    // Asserted first, because each of the three rounds below reads three entries from its start.
    ASSERT_EQ(played.size(), 9U);
    for (auto round = played.begin(); round != played.end(); round += 3)
        EXPECT_TRUE(std::is_permutation(pool.begin(), pool.end(), round));
    // A clip may not close one round and open the next, which the check of single rounds would let
    // through.
    EXPECT_EQ(std::ranges::adjacent_find(played), played.end());
}

TEST_F(CharacterTest, APoolThatIsAskedForTooMuchGoesRoundAgain) {
    BeginBlock(R"("actions": [3, 4], "pool": {"anyOf": [{"start": "Sigh", "hold": 0.5}]})");
    Watch(30);
    EXPECT_THAT(Played({"Sigh"}), ElementsAre("Sigh", "Sigh", "Sigh"));

    BeginBlock(R"("actions": [3, 4], "pool": {"inOrder": [{"start": "Sigh"}, {"start": "Think"}]})");
    Watch(30);
    EXPECT_THAT(Played({"Sigh", "Think"}), ElementsAre("Sigh", "Think", "Sigh"));
}

TEST_F(CharacterTest, RareIdlesAndClosingClipsComeUpOnlyOnce) {
    BeginBlock(R"("actions": [3, 4], "pool": {"inOrder": [{"start": "Sigh", "end": "Stretch"}]},
        "idle": {"chance": 1.1, "rareChance": 1.1, "pool": {"anyOf": [{"start": "Think"}]},
                 "rarePool": {"anyOf": [{"start": "Hum"}]}})");
    Watch(60);
    // The first Sigh is followed by the rare Hum, the second by the closing Stretch and then
    // Think, the third by Think alone.
    EXPECT_THAT(Played({"Sigh", "Stretch", "Think", "Hum"}),
                ElementsAre("Sigh", "Hum", "Sigh", "Stretch", "Think", "Sigh", "Think"));
}

TEST_F(CharacterTest, TheLastActionOfThePoolEndsTheInterludeWhenItIsAskedFor) {
    BeginBlock(
        R"("actions": [50, 51], "pool": {"inOrder": [{"start": "Sigh"}, {"start": "Think"}, {"start": "Shiver"}]})");
    // BeginBlock stops in the first frame of the house, so the request comes at the first of fifty
    // actions: Sigh still plays, Think is passed over and Shiver is the end.
    CharacterActionSelector::instance->TriggerLastActionInPool();
    Watch(15);
    EXPECT_THAT(Played({"Sigh", "Think", "Shiver"}), ElementsAre("Sigh", "Shiver"));
}

TEST_F(CharacterTest, SheTripsOnceInAnInterludeAndWalksOn) {
    BeginBlock(R"("actions": [30, 31], "pool": {"inOrder": [{"room": "MAIN_ROOM", "spot": 2, "start": "Idle"},
                                                            {"room": "MAIN_ROOM", "spot": 5, "start": "Idle"}]})");
    Watch(120);
    EXPECT_THAT(Played({"Trip"}), ElementsAre("Trip"));
    EXPECT_FALSE(IsInHouse());
}

} // namespace
} // namespace veyla::scenes
