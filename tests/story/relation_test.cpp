/*
 * Covers the story's memory of the player: trust and bonding after an absence, shuffled index
 * arrays, the list of visited nodes and the resetting of variables. Some cases work on a
 * FlowVariableStorage of their own, while those that use the array controller need a booted
 * session, since it is reached through its instance. Arrays are followed through drawing, saving,
 * loading and damaged input.
 */
#include "story/relation/nodes_history_controller.h"
#include "story/relation/randomization_controller.h"
#include "story/relation/randomizer_behavior.h"
#include "story/relation/relation_modifier.h"
#include "story/story_fixture.h"

#include <set>

namespace veyla::story {
namespace {

using RelationTest = StoryTest;

RandomizationController& Arrays() {
    return *RandomizationController::instance;
}

// The first call advances the array, or creates it if needed, and the second reads the element it
// now stands on, so two calls in a row give two draws.
int Draw(const std::string& id, int length) {
    Arrays().AddIfNecessaryAndRandomize(id, length);
    return Arrays().GetNaturalElementForId(id);
}

TEST_F(RelationTest, AnAbsenceCostsMoreInABadMood) {
    struct Case {
        const char* absence;
        const char* status;
        const char* history;
        int trust;
        int bonding;
    };
    // Each case starts at trust 1 and bonding 4, and trust is the sum of its history, held at -3
    // or above. LONG with LOST gives 1 - 2 - 2 = -3; with OFENDED the sum is -4 and still reads
    // -3. MEDIUM with OFFENDED costs the same as with CALM.
    const Case cases[] = {
        {"SHORT", "ANGRY", "1", 1, 4},         {"MEDIUM", "CALM", "1,-1", 0, 4},     {"MEDIUM", "SICK", "1,-1", 0, 2},
        {"MEDIUM", "BLUE", "1,-1,-1", -1, 3},  {"MEDIUM", "OFFENDED", "1,-1", 0, 4}, {"LONG", "LOST", "1,-2,-2", -3, 0},
        {"LONG", "OFENDED", "1,-2,-3", -3, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.status);
        FlowVariableStorage variables;
        RelationModifier::ChangeTrust(variables, 1);
        RelationModifier::ChangeBonding(variables, 4);
        RelationModifier::ChangeRelationAfterAwayTime(variables, each.absence, each.status);
        EXPECT_EQ(variables.GetValue(Variables::TRUST_HISTORY), Value(each.history));
        EXPECT_EQ(RelationModifier::Trust(variables), each.trust);
        EXPECT_EQ(RelationModifier::Bonding(variables), each.bonding);
    }
}

TEST_F(RelationTest, RandomArraysGiveEachIndexOnceAndNeverTwiceRunning) {
    Boot();
    int previous = -1;
    for (int round = 0; round < 20; ++round) {
        std::set<int> seen;
        for (int draw = 0; draw < 3; ++draw) {
            const int index = Draw("lines", 3);
            // The previous index is carried over from one round to the next, so a reshuffled array
            // may not open with the index that closed the last one. The initial -1 matches no
            // index.
            EXPECT_NE(index, std::exchange(previous, index));
            seen.insert(index);
        }
        EXPECT_EQ(seen, (std::set{0, 1, 2}));
    }
    // The same id now asks for other lengths. With one element a repeat cannot be avoided, and
    // zero or negative lengths must still give index 0.
    for (const int length : {1, 1, 0, -4})
        EXPECT_EQ(Draw("lines", length), 0);
}

TEST_F(RelationTest, DamagedRandomArraysAreSkipped) {
    Boot();
    // The result counts the rejected entries; the blank line is not one of them. They fail in turn
    // by too few elements, a position of 2 in a length of 2, an element 7 beyond the length, a
    // huge length with one element, and missing fields.
    EXPECT_EQ(Arrays().Load(
                  "good-3-1-2,0,1,\r\n\nshort-3-0-1,0,\nindex-2-2-1,0,\nrange-2-0-1,7,\nhuge-2000000000-0-0,\nx-y\n"),
              5);
    Draw("DONT_SAVEpacing", 4);
    EXPECT_EQ(Arrays().Serialize(), "good-3-1-2,0,1,\n\n");
    // The loaded array 2,0,1 stands at position 1, so the next draw moves to position 2 and
    // returns 1.
    EXPECT_EQ(Draw("good", 3), 1);
}

TEST_F(RelationTest, RandomArraysAreSavedWithTheGameAndTheirKeysNeedDebugMode) {
    Perform("@call NaturalRandomize('greeting', 5)");
    const std::string drawn = Arrays().Serialize();
    Kill();
    Script("Chapter1", "== E_0\nDone\n@option E_0 Again");
    Play();
    Wait(1);
    EXPECT_EQ(Arrays().Serialize(), drawn);

    Draw("greeting", 5);
    // The extra draw makes the live arrays differ from the file, so a save by this key would show.
    // Without debug mode the file must stay as it was; with it, key 1 brings the saved state back.
    Walk("key 2");
    EXPECT_EQ(data.Read("RANDOMIZATION.txt"), drawn);
    layers->debugMode = true;
    Walk("key 1");
    EXPECT_EQ(Arrays().Serialize(), drawn);
}

TEST_F(RelationTest, TheRandomizerLeavesItsStateAfterFiveToNinePicks) {
    content.Write("animations/Pacing.json", R"({"start": "Choose", "clips": {"Step": {"frames": "", "length": 1,
        "cues": [[0, "Stepped"]], "next": "Choose"}}, "states": {"Left": {}, "Choose": {"next": ["Left if ExitState", "Step"],
        "behaviours": {"RandomizerBehavior": {"numItems": 5, "useNonRepeatingRandom": true, "randomizerId": "pace"}}}}})");
    Boot();
    auto& animator = World::SceneRoot().AddChild("Actor").Add<Animator>("Pacing");
    animator.DefineBehaviour<RandomizerBehavior>("RandomizerBehavior");
    std::vector<int> picks;
    animator.OnCue("Stepped", &animator, [&] { picks.push_back(animator.Integer("RandomIndex")); });
    Await([&] { return animator.StateName() == "Left"; }, "the exit");
    // This has to be an assertion that stops the test, because the next line reads the first five
    // picks.
    ASSERT_THAT(picks.size(), testing::AllOf(testing::Ge(5u), testing::Le(9u)));
    EXPECT_EQ(std::set(picks.begin(), picks.begin() + 5).size(), 5u);
}

TEST_F(RelationTest, TheNodeHistoryLogsEachNodeOnce) {
    Perform("");
    NodesHistoryController& history = *NodesHistoryController::instance;
    history.SetCurrentChapter("Chapter1");
    // "Do" is the beginning of "Door", so a plain text search would wrongly take it as visited.
    // The second Door adds nothing and leaves the current node marked as not new.
    for (const char* node : {"Door", "Do", "Door"})
        history.LogNode(node);
    EXPECT_FALSE(history.IsCurrentNodeNew());
    EXPECT_EQ(Vars().GetGlobalValue("$visitedNodesFromChapter1"), Value("Door,Do"));
}

TEST_F(RelationTest, ResetsTouchOnlyTheStorysOwnVariables) {
    using Type = Value::Type;
    // An unreadable number becomes 0, a default of type Variable is refused with an error, and a
    // null one exists but is empty.
    FlowVariableStorage variables(
        {{"n", "many", Type::Number}, {"bad", "$n", Type::Variable}, {"none", "", Type::Null}});
    variables.SetGlobalValue("$done_once_global", Value(true));
    variables.SetValue("$old", Value(true));
    variables.ResetToDefaults();
    EXPECT_EQ(errors.Take("Can't set variable bad to $n"), 1u);
    EXPECT_EQ(variables.GetVariables(), (VariableMap{{"$n", Value(0.0f)}, {"$none", Value()}}));

    variables.SetValue("$done_once_bath", Value(true));
    // The prefix counts only at the start of a name, so the second variable keeps its value.
    variables.SetValue("$not_$done_once_", Value(true));
    variables.ResetDoneOnceVariables();
    EXPECT_EQ(variables.GetValue("$done_once_bath"), Value(false));
    EXPECT_EQ(variables.GetValue("$not_$done_once_"), Value(true));
    EXPECT_EQ(variables.GetGlobalValue("$done_once_global"), Value(true));
    EXPECT_FALSE(variables.HasValue("$done_once_global"));
}

} // namespace
} // namespace veyla::story
