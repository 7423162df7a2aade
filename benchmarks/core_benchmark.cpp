/*
 * Times the engine's step without drawing under two loads: a scene full of moving objects, and a
 * bus that delivers queued events. Each benchmark builds its scene on an engine of its own before
 * the timed loop, so only the stepping, and in the second the queueing too, is measured.
 */
#include "engine/core/world.h"
#include "engine/engine.h"
#include "framework/events/event_manager.h"

#include <benchmark/benchmark.h>

namespace veyla {
namespace {

// Moves through OnUpdate in every frame while active. Tick is a separate, endless routine that
// runs only on the objects the benchmark starts it for.
class Drifter : public Component {
public:
    Routine Tick() {
        while (true)
            co_await NextFrame();
    }

private:
    void OnUpdate() override { GetObject().SetLocalPosition(GetObject().LocalPosition() + Vec2{Clock::Delta(), 0}); }
};

/// 2,000 moving objects, 200 tweens and 50 routines, beside as many inactive objects as the argument says.
void StepWithoutDrawing(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 2000; ++i) {
        auto& drifter = World::SceneRoot().AddChild("Drifter").Add<Drifter>();
        // The first 200 objects get a tween and the first 50 of them a routine as well, so objects
        // 0 to 49 carry both.
        if (i < 200)
            ScaleTo(drifter.GetObject(), {2, 2}, 1).Yoyo();
        if (i < 50)
            drifter.Start(drifter.Tick());
    }
    Object& hidden = World::SceneRoot().AddChild("Hidden");
    for (int i = 0; i < state.range(0); ++i)
        hidden.AddChild("Drifter").Add<Drifter>();
    hidden.SetActive(false);

    for (auto _ : state)
        engine.Step();
}
BENCHMARK(StepWithoutDrawing)->Arg(0)->Arg(20'000)->Unit(benchmark::kMicrosecond);

struct Ping : GameStandardEvent {};

class PingCounter : public Component {
public:
    std::int64_t count = 0;

private:
    void OnCreate() override { Listen(&PingCounter::OnPing); }
    void OnPing(const Ping&) { ++count; }
};

void QueueAndDeliverAnEvent(benchmark::State& state) {
    constexpr int EVENTS_PER_FRAME = 100;
    Engine engine;
    World::SceneRoot().AddChild("Bus").Add<EventManager>();
    auto& counter = World::SceneRoot().AddChild("Counter").Add<PingCounter>();
    // Each event counts as one iteration, so the reported time is that of one event, with a
    // hundredth of a step in it.
    while (state.KeepRunningBatch(EVENTS_PER_FRAME)) {
        for (int i = 0; i < EVENTS_PER_FRAME; ++i)
            QueueEvent(Ping{});
        engine.Step();
    }
    // The count comes from the listener, so the rate is of events delivered, not of events queued.
    state.SetItemsProcessed(counter.count);
}
BENCHMARK(QueueAndDeliverAnEvent);

} // namespace
} // namespace veyla
