/*
 * Checks in which order and in which frame the engine calls a component's hooks, and when objects,
 * handles and scenes really go away. A probe writes its hooks into a shared trace. A test sets up
 * objects, steps a frame, then takes the trace with Calls(), which also empties it, so an
 * expectation covers just what happened since the last one. Reactions let a probe act from inside
 * a hook, which is where order matters most. The last test builds its own engine instead of using
 * the fixture, because it looks at what the engine's destruction does.
 */
#include "engine/core/application.h"
#include "engine/core/object_pool.h"
#include "engine/core/scenes.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace veyla {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

/// Writes each call that it gets into a trace, and can act on one.
class Probe : public Component {
public:
    Probe(Trace& trace, std::string name) : trace(trace), name(std::move(name)) {}

    std::map<std::string, std::function<void()>> reactions;

private:
    void Note(const std::string& call) {
        // The call is noted before its reaction runs, so whatever the reaction sets off comes
        // later in the trace.
        trace.push_back(name + " " + call);
        // Indexing the map without this check would insert an empty function, and calling that
        // throws.
        if (reactions.contains(call))
            reactions[call]();
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Trace& trace;
    std::string name;
};

class Lonely : public Singleton<Lonely> {};

struct Traced {
    Trace trace;
};

// Bases are built in order and destroyed in reverse, so the trace outlives EngineTest. As a member
// of this class it would be gone first, and a probe destroyed along with EngineTest would write
// into a dead vector.
class LifecycleTest : protected Traced, public EngineTest {
protected:
    Probe& AddProbe(Object& parent, const std::string& name) { return parent.AddChild(name).Add<Probe>(trace, name); }
    Probe& AddProbe(const std::string& name) { return AddProbe(World::SceneRoot(), name); }
    Trace Calls() { return std::exchange(trace, {}); }
};

Routine NoteNextFrame(Trace* trace) {
    co_await NextFrame();
    trace->push_back("routine");
    co_await EndOfFrame();
    trace->push_back("end of frame");
}

TEST_F(LifecycleTest, AFrameRunsItsPhasesInOrder) {
    Scenes::Define({0, "first", [&](Object& scene) { AddProbe(scene, "old"); }});
    Scenes::Define({1, "second", [&](Object& scene) {
                        // Added first but given order 1, so that the trace shows order beating
                        // creation: a comes before b.
                        AddProbe(scene, "b").SetOrder(1);
                        AddProbe(scene, "a");
                        // Lands in the trace before "a create", since the hooks are held back
                        // until the whole scene is built.
                        trace.push_back("built");
                    }});
    Scenes::Load(0);
    Step();
    // The owner lives under the kept root, so its connection, routine, delayed call and tween all
    // outlast the change of scene below.
    Component& kept = World::KeptRoot().AddChild("Kept").Add<Component>();
    Scenes::Loaded().Connect(&kept, [&](int index) { trace.push_back("loaded " + std::to_string(index)); });
    kept.Start(NoteNextFrame(&trace));
    kept.After(0, [&] { trace.push_back("delayed"); });
    TweenValue(kept, 0.0f, 1.0f, 0, [&](float) { trace.push_back("tween"); });
    Calls();

    Scenes::Load("second");
    // Load() merely asks for the scene. The old one is taken down and the new one built in the
    // next step.
    EXPECT_THAT(Calls(), IsEmpty());
    Step();
    // One frame in full: the old scene goes, the new one is built, created and announced, then
    // come starts, updates, tweens, delayed calls, routines, late updates and the end of the
    // frame.
    EXPECT_THAT(Calls(), ElementsAre("old disable", "old destroy", "built", "a create", "a enable", "b create",
                                     "b enable", "loaded 1", "a start", "b start", "a update", "b update", "tween",
                                     "delayed", "routine", "a late", "b late", "end of frame"));
    EXPECT_EQ(Scenes::ActiveName(), "second");
}

TEST_F(LifecycleTest, AnObjectThatHidesItselfAtCreationStartsWhenShown) {
    Handle<Probe> probe;
    // Hooks wait until the function given to Assemble() returns. That leaves time to set the
    // reaction before "create" is sent.
    World::Assemble([&] {
        probe = AddProbe("p");
        probe->reactions["create"] = [&] { probe->GetObject().SetActive(false); };
        AddProbe(probe->GetObject(), "child");
    });
    Step();
    // Hiding itself in "create" costs the probe its "enable", and the child below it is not even
    // created yet.
    EXPECT_THAT(Calls(), ElementsAre("p create"));
    EXPECT_FALSE(World::Find("p"));

    probe->GetObject().SetActive(true);
    // Showing the object sends the overdue hooks within the call, without a second "p create". The
    // starts wait for the next frame.
    EXPECT_THAT(Calls(), ElementsAre("p enable", "child create", "child enable"));
    Step();
    EXPECT_THAT(Calls(), ElementsAre("p start", "child start", "p update", "child update", "p late", "child late"));
}

TEST_F(LifecycleTest, HandlesEmptyAtDestructionButMemoryLastsTheFrame) {
    const Handle<Probe> deferred = AddProbe("deferred");
    const Handle<Probe> immediate = AddProbe("immediate");
    deferred->reactions["update"] = [&] { deferred->GetObject().Destroy(); };
    immediate->reactions["update"] = [&] {
        // The reference is taken before DestroyNow(), because the handle leads nowhere afterwards.
        // The running lambda is itself stored in the probe, so it too relies on the memory
        // lasting.
        Object& object = immediate->GetObject();
        object.DestroyNow();
        EXPECT_FALSE(immediate);
        EXPECT_TRUE(deferred);
        EXPECT_EQ(object.Name(), "immediate");
    };
    Step();
    // Destroy() lets the object finish its frame, late update included, and the handle is empty
    // once the step is over.
    EXPECT_THAT(Calls(), testing::Contains("deferred late"));
    EXPECT_FALSE(deferred);

    AddProbe("takes the freed slots");
    // A handle that has become empty must stay so, even when a new object is made afterwards.
    EXPECT_FALSE(immediate);
}

TEST_F(LifecycleTest, FollowingAnEmptyHandleCostsALogLineAndNotTheFrame) {
    AddProbe("faulty").reactions["update"] = [] { Handle<Object>()->SetActive(true); };
    AddProbe("sound");
    Step();
    EXPECT_EQ(errors.Take("empty handle"), 1U);
    // The failure ends with the hook that caused it, so the next probe still gets its update.
    EXPECT_THAT(Calls(), testing::Contains("sound update"));
}

TEST_F(LifecycleTest, ASecondSingletonVanishesWithoutSideEffects) {
    const Handle<Lonely> first = NewObject().Add<Lonely>();
    // Assembled as a whole, so that the copy can be dropped before its child gets a single hook.
    World::Assemble([&] { AddProbe(NewObject("Copy").Add<Lonely>().GetObject(), "part of the copy"); });
    Step();
    EXPECT_EQ(Lonely::instance, first);
    EXPECT_FALSE(World::Find("Copy"));
    EXPECT_THAT(Calls(), IsEmpty());

    first->GetObject().DestroyNow();
    EXPECT_FALSE(Lonely::instance);
}

TEST_F(LifecycleTest, ABackgroundLoadWaitsForItsReleaseAndSparesKeptObjects) {
    Scenes::Define({5, "next", [](Object&) {}});
    const Handle<Object> shown = NewObject();
    const Handle<Object> kept = NewObject();
    kept->KeepAcrossScenes();

    const Handle<BackgroundLoad> load = Scenes::LoadInBackground(5);
    // Asking for an unknown scene logs a line and leaves the waiting background load as it was.
    Scenes::Load(99);
    EXPECT_EQ(errors.Take("no scene 99"), 1U);
    Step(10);
    EXPECT_EQ(load->Progress(), BackgroundLoad::HELD_PROGRESS);
    EXPECT_TRUE(shown);

    load->AllowActivation();
    Step();
    EXPECT_EQ(Scenes::ActiveIndex(), 5);
    // The handle to the load empties as well, once its scene has become the active one.
    EXPECT_FALSE(shown || load);
    EXPECT_TRUE(kept);
}

TEST_F(LifecycleTest, APoolReusesWhatIsReturned) {
    auto& pool =
        NewObject().Add<ObjectPool>([&](Object& parent) -> Object& { return AddProbe(parent, "cell").GetObject(); });
    Object& list = NewObject("List");
    Object& cell = pool.Take(list);
    pool.Return(cell);
    // The second return must change nothing. If the cell were stored twice, the next two calls of
    // Take() would both hand it out, which the last expectation rules out.
    pool.Return(cell);
    EXPECT_EQ(&pool.Take(list), &cell);
    EXPECT_THAT(Calls(), ElementsAre("cell create", "cell enable", "cell disable", "cell enable"));
    EXPECT_NE(&pool.Take(list), &cell);
}

TEST(EngineLifetimeTest, QuitComesBeforeDestructionAndTheNextGameStartsClean) {
    // The second round fails if the first engine leaves anything behind in static state, such as
    // the singleton's instance or the frame count.
    for (int game = 0; game < 2; ++game) {
        // Declared outside the engine's scope, because the hooks sent while the engine is
        // destroyed still write into it.
        Trace trace;
        {
            Engine engine;
            EXPECT_FALSE(Lonely::instance);
            EXPECT_EQ(Clock::Frame(), 0);
            Object& object = World::KeptRoot().AddChild("Kept");
            object.Add<Lonely>();
            Application::Quitting().Connect(&object.Add<Probe>(trace, "p"), [&] { trace.push_back("quit"); });
            engine.Step();
            trace.clear();
        }
        EXPECT_THAT(trace, ElementsAre("quit", "p disable", "p destroy"));
    }
}

} // namespace
} // namespace veyla
