/*
 * Checks the shipped scenes in two ways: by playing them through the fixture, and by reading the
 * clips, room tables and interlude machines without playing. For the second way EndReports counts
 * the cues with which a clip says that it is over, CheckWayTo looks for a clip on a way between
 * floors, and Entered follows a machine from its start to the first block. CheckEntries and
 * CheckBlocks apply these to each interlude and its ending.
 */
#include "engine/animation/animator.h"
#include "engine/resources/content.h"
#include "framework/constants.h"
#include "scenes/interlude/house_scene_fixture.h"
#include "scenes/interlude/interlude_states.h"

#include <set>

// Every scene in the content folder, played as the story plays it and checked for what would hang it.
namespace veyla::scenes {
namespace {

constexpr double LONGEST_SCENE_SECONDS = 45;

class ShippedScenesTest : public HouseSceneTest {
protected:
    // The tests that only read data never call Begin, so the game is launched for them here. Begin
    // closes this game and launches its own.
    void SetUp() override { Launch(); }

    /// Those that the story can ask for: neither the menu's nor the endings.
    static Texts Interludes() {
        Texts ids = INTERLUDE_SCENES.Ids();
        // An ending is still covered, under the id of its interlude with _END added.
        std::erase_if(ids, [](const std::string& id) { return id.ends_with("_END") || id == "INTERLUDE_MENU"; });
        return ids;
    }
};

TEST_F(ShippedScenesTest, EveryRoomScenePlaysAllItsClipsAndReturnsToTheChat) {
    const Texts ids = ROOM_SCENES.Ids();
    // An empty list of ids would let the loop pass without playing anything.
    ASSERT_THAT(ids, testing::Contains("RS_PeelingWallpaper"));
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        Begin("PlayScriptedRoomScene Flow " + id);
        Watch(LONGEST_SCENE_SECONDS);
        const std::vector<SequenceAction> steps = ReadActionSequence(ROOM_SCENES, id).value().sequence;
        for (std::size_t i = 1; i < steps.size(); ++i) {
            const std::string& clip = steps[i].actionConfiguration.startAnimation;
            // NO_ANIMATION means that the step has no clip of its own to look for.
            EXPECT_TRUE(clip == Constants::NO_ANIMATION || !Played({clip}).empty()) << clip;
        }
        EXPECT_TRUE(Player().WaitFor([] { return walk::Sees(AFTER); }, 10));
    }
}

TEST_F(ShippedScenesTest, EveryDeathReachesTheDeathMenuAndStaysThere) {
    ASSERT_FALSE(DEATH_SCENES.Ids().empty());
    for (const std::string& id : DEATH_SCENES.Ids()) {
        SCOPED_TRACE(id);
        Begin("PlayScriptedKillScene Flow " + id);
        EXPECT_TRUE(Player().WaitFor([] { return walk::Sees("Restart this chapter"); }, LONGEST_SCENE_SECONDS));
        // The death menu must hold the house open, so it is looked at again after ten seconds.
        Player().Wait(10);
        EXPECT_TRUE(IsInHouse());
    }
}

TEST_F(ShippedScenesTest, EveryInterludeKeepsHerBusyUntilItsTimeIsUpAndHasAnEnding) {
    constexpr int MINUTES = 4;
    ASSERT_FALSE(Interludes().empty());
    for (const std::string& id : Interludes()) {
        SCOPED_TRACE(id);
        const std::string command = fmt::format("PlayInterludeScene Flow {} 0 {} 0", id, MINUTES);
        Begin(command);
        // Ends when the interlude leaves the house. After a failure it stops too, or a stalled
        // scene would be watched to the end of its time.
        while (IsInHouse() && !HasFailure()) {
            // Emptied for each stretch of 20 seconds, so that clips from earlier ones cannot hide
            // a stall. The last stretch may be cut short by the end of the interlude and is
            // excused below.
            clipsSeen.clear();
            WatchFor(20);
            EXPECT_TRUE(!IsInHouse() || clipsSeen.size() > 2) << "stalled in " << clipsSeen.back();
        }

        Begin(command);
        // The interlude lasts 240 seconds and she is away for 241, so what plays on return is the
        // ending.
        ComeBack(MINUTES * 60 + 1);
        Watch(LONGEST_SCENE_SECONDS);
        EXPECT_THAT(clipsSeen.size(), testing::Gt(1U));
    }
}

// Counts cues and not different arguments, so the same report given twice makes 2. The type is
// checked first because an argument need not be a string.
int CountCues(const Clip& clip, const std::set<std::string>& arguments) {
    return static_cast<int>(std::ranges::count_if(clip.cues, [&](const Cue& cue) {
        return cue.argument.IsString() && arguments.contains(cue.argument.String());
    }));
}

int EndReports(const Clip& clip) {
    return CountCues(clip, {"FINISHED", "FINISHED_SAVE_END_POSITION", "FINISHED_AND_FORCE_END_POSITION"});
}

// An unknown name stops the test with that name in the message, where a null state would be
// followed blindly.
const Clip& ClipNamed(std::string_view name) {
    const AnimatorState* state = AnimatorController::Load("veyla")->Find(name);
    if (!state)
        throw std::runtime_error(fmt::format("there is no clip {}", name));
    return state->clip;
}

TEST_F(ShippedScenesTest, NoClipReportsTwiceOrFromALoopAndEveryTriggerLetsHerGoOn) {
    const AnimatorController::Ref clips = AnimatorController::Load("veyla");
    for (const AnimatorState& state : clips->states) {
        int reports = EndReports(state.clip);
        // The clips that this one can go on to are counted with it, since their cues come in the
        // same run: a report here and one in the next clip make 2 and fail. A loop would report in
        // each round, so it may have none.
        for (const Transition& next : state.transitions)
            reports += EndReports(ClipNamed(next.target));
        EXPECT_LE(reports, state.clip.loop ? 0 : 1) << state.name;
    }
    using Cycle = InterludeCharacterAnimation;
    // Walks the enumerators by number, so the cycles must stay in one unbroken run from WALK to
    // WALK_LOOK_AROUND and each must have a clip.
    for (int cycle = static_cast<int>(Cycle::WALK); cycle <= static_cast<int>(Cycle::WALK_LOOK_AROUND); ++cycle)
        EXPECT_TRUE(ClipNamed(StateOf(static_cast<Cycle>(cycle))).loop);

    const Json& rooms = Content::Table("house/rooms.json");
    for (const auto& [room, triggers] : Content::Table("house/trigger_clips.json").Members()) {
        for (const auto& [name, row] : triggers.Members()) {
            EXPECT_TRUE(rooms[room]["elements"].Has(name)) << name;
            if (!row.Has("play"))
                continue;
            const Clip& clip = ClipNamed(row["play"].String());
            // A trip interrupts a walk, so its clip must send her on to her target and must not
            // report an end. For the other triggers it is the reverse: no clip may resume the
            // walk.
            const bool isTrip = name == "walkTrip";
            EXPECT_EQ(CountCues(clip, {"RESUME_MOVEMENT_TO_TARGET"}), isTrip ? 1 : 0) << name;
            EXPECT_TRUE(!isTrip || EndReports(clip) == 0) << name;
        }
    }
}

TEST_F(ShippedScenesTest, EveryPassageStartsOnTheFloorBeforeItAndTakesHerToItsEnd) {
    const Json& rooms = Content::Table("house/rooms.json");
    for (const auto& [name, room] : rooms.Members()) {
        for (const Json& passage : room["traversals"].Items()) {
            const std::string& trigger = passage["walkTo"].String();
            SCOPED_TRACE(trigger);
            // The height comes from the room she leaves and not the one that owns the passage,
            // because she walks to the trigger on the old floor.
            const float floorBefore = rooms[passage["from"].String()]["node"]["at"].ToVec2().y;
            EXPECT_EQ(room["elements"][trigger]["at"].ToVec2().y, floorBefore);
            const Clip& clip = ClipNamed(Content::Table("house/trigger_clips.json")[name][trigger]["play"].String());
            EXPECT_EQ(EndReports(clip), 1);
            // FINISHED_AND_FORCE_END_POSITION meets this check and the one above with a single
            // cue, while CHECK_END_POSITION needs a separate report beside it.
            EXPECT_EQ(CountCues(clip, {"CHECK_END_POSITION", "FINISHED_AND_FORCE_END_POSITION"}), 1);
        }
    }
}

/// A trigger without a clip only stops her, so one that leads to another floor would leave her on the old one.
void CheckWayTo(const ScriptableActionConfiguration& action) {
    const std::string_view roomName = NameOf(action.roomNode);
    const Json& room = Content::Table("house/rooms.json")[roomName];
    const Json& target = room["targets"][std::to_string(action.roomConfiguration)];
    // A target is either the bare name of a trigger or an object that names it under walkTo.
    const std::string trigger = target.IsString() ? target.String() : target["walkTo"].String("");
    const Json& element = room["elements"][trigger];
    // Only a change of height matters: a trigger at -22 that ends at 103 needs a clip, while one
    // that ends at -22 does not.
    if (element.Has("end") && element["end"].ToVec2().y != element["at"].ToVec2().y) {
        EXPECT_TRUE(Content::Table("house/trigger_clips.json")[roomName][trigger].Has("play")) << trigger;
    }
}

TEST_F(ShippedScenesTest, EveryStepToAnotherFloorHasAClipToTakeHerThere) {
    for (const SceneFolder& kind : {ROOM_SCENES, DEATH_SCENES}) {
        for (const std::string& id : kind.Ids()) {
            SCOPED_TRACE(id);
            const std::vector<SequenceAction> steps = ReadActionSequence(kind, id).value().sequence;
            for (std::size_t i = 1; i < steps.size(); ++i)
                CheckWayTo(steps[i].actionConfiguration);
        }
    }
}

TEST_F(HouseSceneTest, ASceneThatGoesANewWayBetweenFloorsNeedsOnlyData) {
    content.Write("house/trigger_clips.json", R"({"MIRRORS": {"toboganSlide": {"play": "DownTheWell"}}})");
    content.Write(ROOM_SCENES.FileOf("RS_SlideToMirrors"), R"({
        "house": "HOUSE_PLUS_MIRRORS", "onlyRoom": "MIRRORS", "at": [220, -594],
        "steps": [{"room": "MIRRORS", "start": "Idle", "hold": 0.5}, {"spot": 3, "start": "Think", "hold": 1}]})");
    Begin("PlayScriptedRoomScene Flow RS_SlideToMirrors");
    // Waits without Watch, so the checks of view, step and floor do not run during the slide. The
    // place of arrival, 143 pixels below the start, is what counts.
    Player().Require([] { return Clips().StateName() == "Think"; }, LONGEST_SCENE_SECONDS, "she never arrived");
    EXPECT_EQ(Feet(), Vec2(64, -737));
    Walk("see \"I am back\" 15");
}

std::optional<InterludeBlock> BlockOf(const AnimatorState& state) {
    const auto use = std::ranges::find_if(state.behaviours, [](const BehaviourUse& behaviour) {
        return behaviour.name == "InterludeStateBehaviour" || behaviour.name == "InterludeCatStateBehaviour";
    });
    return use == state.behaviours.end() ? std::nullopt : std::optional(InterludeBlock::Read(use->settings));
}

/// The block that the machine starts with.
std::optional<InterludeBlock> Entered(const AnimatorController& machine, int randomIndex, bool startExecution = false) {
    // The first transition that matches wins, so their order matters. One on StartExecution is
    // taken only when that is asked for; the others compare their value with the index, so index 2
    // passes over the values 0 and 1.
    for (const Transition& transition : machine.Find(machine.start)->transitions) {
        const Condition& condition = transition.conditions.at(0);
        if (condition.parameter == "StartExecution" ? startExecution : condition.value == randomIndex)
            return BlockOf(*machine.Find(transition.target));
    }
    return std::nullopt;
}

void CheckEntries(const InterludeConfiguration& interlude, bool isEnding) {
    const AnimatorController& machine = *interlude.interludeModel;
    // An ending has its entry 0 checked even if it names no alternative starts, as the larger of 0
    // and 1 is used.
    for (int index = 0; index < std::max(interlude.numberOfAlternativeStarts, isEnding ? 1 : 0); ++index)
        EXPECT_TRUE(Entered(machine, index).value().isStartState) << "entry " << index;
    if (!isEnding) {
        // It has to come first, or a transition on the index could be taken before it.
        EXPECT_EQ(machine.Find(machine.start)->transitions.at(0).conditions.at(0).parameter, "StartExecution");
        EXPECT_TRUE(Entered(machine, 0, true).value().isStartState);
    }
    for (const AnimatorState& state : machine.states) {
        for (const BehaviourUse& use : state.behaviours) {
            if (use.name != "DisruptInterludeBehaviour")
                continue;
            const int entry = use.settings["entry"].Int();
            // Random starts use the indices from 0 up, so with three of them a disruption may
            // enter at 3 or later. It may not be 0 in any case, because that value of the session
            // variable stands for no disruption.
            EXPECT_GE(entry, std::max(1, interlude.numberOfAlternativeStarts)) << state.name;
            EXPECT_TRUE(Entered(machine, entry)) << state.name;
        }
    }
}

void CheckBlocks(const AnimatorController& machine, bool isEnding) {
    for (const AnimatorState& state : machine.states) {
        const std::optional<InterludeBlock> block = BlockOf(state);
        if (!block)
            continue;
        EXPECT_TRUE(block->isEndState || !state.transitions.empty()) << state.name << " leads nowhere";
        for (const Transition& next : isEnding ? state.transitions : std::vector<Transition>{})
            EXPECT_GT(machine.Find(next.target), &state) << "an ending goes round in a circle";
        for (const ActionInInterlude& action : block->actionPool.pool) {
            // Comes before CheckWayTo, which looks the room up by name. A failure leaves the rest
            // of this machine unchecked, but the caller goes on.
            ASSERT_NE(action.actionConfig.roomNode, RoomEnum::NO_ROOM) << state.name;
            CheckWayTo(action.actionConfig);
        }
        for (const ActionPool* pool : {&block->actionPool, &block->idle.pool, &block->idle.rarePool})
            for (const ActionInInterlude& action : pool->pool)
                for (const std::string& clip : {action.actionConfig.startAnimation, action.actionConfig.endAnimation})
                    EXPECT_TRUE(clip == Constants::NO_ANIMATION || EndReports(ClipNamed(clip)) == 1) << clip;
    }
}

TEST_F(ShippedScenesTest, EveryEntryOfAMachineShowsTheViewAndEveryPooledClipEnds) {
    for (const std::string& id : Interludes()) {
        for (const bool isEnding : {false, true}) {
            SCOPED_TRACE(id + (isEnding ? "_END" : ""));
            // Reading the value also demands that the file exists, so an interlude without an
            // ending fails here.
            const InterludeConfiguration interlude = ReadInterludeConfiguration(isEnding ? id + "_END" : id).value();
            CheckEntries(interlude, isEnding);
            CheckBlocks(*interlude.interludeModel, isEnding);
        }
    }
}

} // namespace
} // namespace veyla::scenes
