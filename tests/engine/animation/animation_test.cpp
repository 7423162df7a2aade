/*
 * Tests clip tables, the animator that plays them and the flipbook, all on one actor with a sprite
 * renderer. WithPictures writes sprite indexes for two picture sets with four frames each, and
 * Table builds a controller from JSON members. Cue handlers and the Witness behaviour append to
 * one shared list of notes, so a test can check what happened and in which order. Time moves only
 * through Step and Run, which lets the tests name the exact step at which something is due.
 */
#include "engine/animation/animator.h"
#include "engine/animation/flipbook.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace veyla {
namespace {

using testing::ElementsAre;
using Notes = std::vector<std::string>;

/// Notes its entry and exit, and sets the trigger "Done" once its state has played through.
class Witness : public StateBehaviour {
public:
    Witness(const Json& settings, Notes* notes) : name(settings.String()), notes(notes) {}

private:
    void OnStateEnter(Animator&) override { notes->push_back("enter " + name); }
    void OnStateExit(Animator&) override { notes->push_back("exit " + name); }
    void OnStateUpdate(Animator& animator) override {
        // A state has played through at a normalized time of 1. The trigger is set again on each
        // later update until a transition leaves the state.
        if (animator.NormalizedTime() < 1)
            return;
        notes->push_back("done " + name);
        animator.SetTrigger("Done");
    }

    std::string name;
    Notes* notes;
};

struct WithPictures {
    WithPictures() {
        const auto index = [](std::string_view set) {
            return fmt::format(R"({{"pages": ["none.png"], "sprites": {{"{}/walk": {{"size": [1, 1], "pivot": [0, 0],
                "frames": [[0,0,0,1,1,0,0], [0,1,0,1,1,0,0], [0,2,0,1,1,0,0], [0,3,0,1,1,0,0]]}}}}}})",
                               set);
        };
        content.Write("art/cat.json", index("cat"));
        content.Write("art/dog.json", index("dog"));
    }

    EngineSettings Settings(EngineSettings settings) const {
        settings.contentFolders = {content.Path()};
        return settings;
    }

    TempFolder content;
};

// WithPictures comes first among the bases, so the folder and its index files exist before the
// engine starts and outlive it.
class AnimationTest : public WithPictures, public EngineTest {
protected:
    AnimationTest() : EngineTest(Settings(DefaultSettings())) {
        animator.OnCue("Note", &actor, [this](const std::string& text) { notes.push_back(text); });
        animator.DefineBehaviour<Witness>("Witness", &notes);
    }

    // Adds the outer braces. Faults in the table are logged under the name test.json, which is
    // what the tests look for.
    static AnimatorController::Ref Table(std::string_view members) {
        return AnimatorController::Read(Json::ParseContent(fmt::format("{{{}}}", members), "test.json"), "cat");
    }

    static Sprite Walk(int frame) { return Sprite::Frames("cat/walk").at(frame); }

    Notes notes;
    Object& actor = NewObject();
    SpriteRenderer& picture = actor.Add<SpriteRenderer>();
    Animator& animator = actor.Add<Animator>();
};

TEST_F(AnimationTest, RowsPickAndRepeatFramesAndAFileServesOtherPictures) {
    content.Write("animations/cat.json", R"({"sprites": "cat", "defaults": {"fps": 4},
                                             "clips": {"walk": {}, "Limp": "walk 2-1 3*2 walk*1"}})");
    content.Write("animations/dog.json", R"({"base": "cat", "sprites": "dog"})");

    // "2-1" runs backwards, "3*2" shows one frame twice, and a name inside the row adds that whole
    // sequence: 2, 1, 3, 3, then 0 to 3.
    EXPECT_THAT(AnimatorController::Load("cat")->Find("Limp")->clip.frames,
                ElementsAre(Walk(2), Walk(1), Walk(3), Walk(3), Walk(0), Walk(1), Walk(2), Walk(3)));
    // The dog's file has no clips of its own. It takes the cat's rows, fills them with dog frames
    // and inherits 4 frames a second, so four frames last 1 second.
    const Clip& dog = AnimatorController::Load("dog")->Find("walk")->clip;
    EXPECT_EQ(dog.frames, Sprite::Frames("dog/walk"));
    EXPECT_EQ(dog.Seconds(), 1);
}

TEST_F(AnimationTest, BadRowsAreReportedWithTheirFile) {
    for (const char* row : {R"("run")", R"("walk 2-9")", R"({"frames": "walk", "cues": [[5, "Note"]]})",
                            R"({"frames": "walk", "next": "Nowhere"})", R"({"frames": "walk", "next": "A if B = 1"})",
                            R"({"frames": "walk", "tracks": {"x": "0: a"}})", R"({"frames": "walk", "fps": 0})",
                            R"({"frames": "walk", "loop": true, "fps": 1e30})", R"({"frames": "walk", "lop": true})"}) {
        // A bad row is logged rather than thrown, and each must give exactly one error. The rows
        // include frames beyond the last one, a cue at frame 5 of 4, a target state that doesn't
        // exist and a misspelt member.
        Table(fmt::format(R"("clips": {{"A": {}}})", row));
        EXPECT_EQ(errors.Take("test.json"), 1U) << row;
    }
}

TEST_F(AnimationTest, FirstLastAndSkippedCuesFireOnceALap) {
    animator.SetController(Table(R"("defaults": {"frames": "walk", "cues": [[0, "Note", "first"],
                                        ["end", "Note", "last"], [-2, "Note", "middle"]]},
                                    "clips": {"Once": {}, "Loop": {"loop": true}})"));
    // The first step shows the clip at its very start. The end cue is due 20 steps later, so it is
    // still missing after 20 steps in all and there after 21. The second after that adds no notes,
    // as a clip that doesn't loop fires each cue once.
    Step();
    EXPECT_THAT(notes, ElementsAre("first"));
    Step(19);
    EXPECT_EQ(notes.size(), 2U);
    Step();
    EXPECT_EQ(notes.size(), 3U);
    Run(1);
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("first", "middle", "last"));
    EXPECT_EQ(picture.GetSprite(), Walk(3));

    // A lap takes 20 steps, so at speed 35 one step covers 35 / 20 = 1.75 laps. The first step
    // shows the starting point 0.25 and the second ends at exactly 2. All six cues passed on the
    // way must fire in order, including the first cue of the lap that begins there.
    animator.SetSpeed(35);
    animator.Play("Loop", 0.25f);
    animator.Play("NoAnimation");
    Step(2);
    EXPECT_THAT(notes, ElementsAre("middle", "last", "first", "middle", "last", "first"));
    EXPECT_EQ(animator.NormalizedTime(), 2);
}

TEST_F(AnimationTest, ACueCanPlayAnotherStateWhichShowsInTheSameFrameWithTracksUndone) {
    Object& body = actor.AddChild("Body", {.position = {1, 1}});
    // At speed 3 the second step lands on frame 3, past the cues at frame 2. The tracks are
    // applied before the cues fire, so the handler sees y = 40 * 3 / 4 = 30. The cue of the same
    // moment still fires after the change of state, the later one doesn't, and Body returns to
    // where it was before the clip.
    animator.SetController(Table(R"("clips": {"Rest": "walk 1", "Climb": {"frames": "walk", "fps": 60,
        "tracks": {"Body.position": "0: 0,0; 4: 8,40"},
        "cues": [[2, "Finish", 7], [2, "Note", "same moment"], [3, "Note", "too late"]]}})"));
    animator.OnCue("Finish", &actor, [&](int argument) {
        notes.push_back(fmt::format("{} at {}", argument, body.LocalPosition().y));
        animator.Play("Rest");
    });
    animator.SetSpeed(3);
    animator.Play("Climb");
    Step(2);
    EXPECT_THAT(notes, ElementsAre("7 at 30", "same moment"));
    EXPECT_EQ(picture.GetSprite(), Walk(1));
    EXPECT_EQ(body.LocalPosition(), Vec2(1, 1));
}

TEST_F(AnimationTest, ACueMayRestartItsClipForEverOrDestroyItsObject) {
    animator.SetController(Table(R"("clips": {"walk": {"cues": [[0, "Again"]]},
                                              "Vanish": {"frames": "walk", "cues": [[0, "Die"], [0, "Note", "dead"]]}})"));
    // Each restart makes the cue at 0 due again. The step must nevertheless end instead of firing
    // it forever.
    animator.OnCue("Again", &actor, [&] { animator.Play("walk"); });
    animator.OnCue("Die", &actor, &Object::DestroyNow);
    Step();
    const Handle<Object> watched = actor;
    animator.Play("Vanish");
    // The actor and its components are gone after this, so only the handle and the notes may be
    // used. The cue that follows "Die" at the same moment must not fire any more.
    Step(2);
    EXPECT_FALSE(watched);
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(AnimationTest, TransitionsGoInOrderUseUpTriggersAndPrecedeTheNextUpdate) {
    animator.SetController(Table(R"("states": {
        "Entry": {"next": ["A if Start and Index > 1", "B if Index == 2"]},
        "A": {"behaviours": {"Witness": "A"}, "next": "B if Done"},
        "B": {"behaviours": {"Witness": "B"}, "next": ["A if Start", "Entry if Leave"]}})"));
    // Both of Entry's transitions hold with these values, and the one listed first wins. Taking it
    // uses up Start, or B would lead straight back to A.
    animator.SetTrigger("Start");
    animator.SetInteger("Index", 2);
    Step(2);
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("enter A", "done A", "exit A", "enter B"));

    // Index 0 keeps Entry from moving on to B again. "done B" is missing from the notes because
    // the transition is taken before B gets its first update.
    animator.SetInteger("Index", 0);
    animator.SetTrigger("Leave");
    Step();
    EXPECT_THAT(notes, ElementsAre("exit B"));
}

TEST_F(AnimationTest, ABehaviourSeesItsClipEndBeforeTheExitTimeLeadsOn) {
    animator.SetController(Table(R"("clips": {"walk": {"behaviours": {"Witness": "walk"}, "next": "Idle"},
                                              "Idle": "walk 0"})"));
    Run(1);
    // "next" without a condition waits for the end of the clip. The behaviour must see that end
    // before the state is left.
    EXPECT_THAT(notes, ElementsAre("enter walk", "done walk", "exit walk"));
    EXPECT_EQ(animator.StateName(), "Idle");
}

TEST_F(AnimationTest, DisablingFreezesSwappingCarriesOnAndDeactivatingStartsOverWithoutAnExit) {
    const char* members = R"("clips": {"Idle": "walk 0", "walk": {"behaviours": {"Witness": "walk"}}})";
    animator.SetController(Table(members));
    animator.Play("walk");
    // One frame lasts 5 steps, so the 12th step, 11 after the start, shows frame 2. A restart
    // would show frame 0, and time that ran on while disabled would show the last frame.
    Step(11);
    animator.SetEnabled(false);
    Run(1);
    animator.SetEnabled(true);
    animator.SetController(Table(members));
    Step();
    EXPECT_EQ(picture.GetSprite(), Walk(2));

    actor.SetActive(false);
    actor.SetActive(true);
    Step();
    EXPECT_EQ(animator.StateName(), "Idle");
    // Both entries come from before the deactivation, since the state afterwards is Idle. No exit
    // is noted, either for the swap or for the deactivation.
    EXPECT_THAT(notes, ElementsAre("enter walk", "enter walk"));
}

TEST_F(AnimationTest, UnansweredCuesAndUndefinedBehavioursAreErrors) {
    animator.SetController(Table(R"("clips": {"walk": {"cues": [[0, "Typo"]], "behaviours": {"Ghost": {}}}})"));
    Step();
    EXPECT_EQ(errors.Take("Typo"), 1U);
    EXPECT_EQ(errors.Take("Ghost"), 1U);
}

TEST_F(AnimationTest, AFlipbookWaitsThenAnnouncesEveryFrameOnceAndStopsOnTheLast) {
    auto& film = actor.Add<Flipbook>(Table(R"("clips": {"Still": "walk 3",
                                                        "walk": {"fps": 200, "events": {"2": "door thud"}}})"));
    // The flipbook shows the first clip of its table at once, without being played.
    EXPECT_EQ(picture.GetSprite(), Walk(3));
    film.SetSequence("walk");
    // Flipbook frames count from 1, so these are the first, the second and the fourth, which is
    // the last.
    for (const int frame : {1, 2, film.FrameCount()}) {
        film.FrameReached(frame).Connect(&actor, [&](const Notes& events) {
            notes.push_back(std::to_string(film.CurrentFrame()));
            notes.insert(notes.end(), events.begin(), events.end());
        });
    }
    Run(1);
    EXPECT_THAT(notes, ElementsAre());

    film.Play();
    Run(1);
    // At 200 frames a second several frames pass in one step. Each must still be announced, with
    // CurrentFrame giving the announced frame and not the one finally reached. The event text
    // arrives split into words.
    EXPECT_THAT(notes, ElementsAre("1", "2", "door", "thud", "4"));
    EXPECT_FALSE(film.IsPlaying());
    film.GotoAndStop(2);
    EXPECT_EQ(picture.GetSprite(), Walk(1));
}

} // namespace
} // namespace veyla
