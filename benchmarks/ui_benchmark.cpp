#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"

#include <benchmark/benchmark.h>

namespace veyla {
namespace {

constexpr const char* SENTENCE = "There is a draught behind the bookcase. 书架后面有一股冷风。";

/// What a still screen costs each frame: 16 lines in a layout, a pointer that hovers, and the list of what to draw.
void StillCanvas(benchmark::State& state) {
    Engine engine;
    Canvas& canvas = AddCanvas(World::SceneRoot(), "Canvas", {.scaleFactor = 4});
    canvas.GetObject().Add<VerticalLayout>(StackSettings{.childWidth = ChildSize::FILL});
    for (int line = 0; line < 16; ++line) {
        Object& row = AddButton(canvas.GetObject(), "Row", {.size = {0, 10}}, {}).GetObject();
        AddText(row, "Label", Placement::Fill(), {.text = SENTENCE});
    }
    Input::Inject(input::MouseMoved{{640, 700}});

    DrawList list;
    for (auto _ : state) {
        engine.Step();
        list.Reset(1280, 720);
        list.SetView({.origin = {640, 360}});
        canvas.Draw(list);
    }
}
BENCHMARK(StillCanvas)->Unit(benchmark::kMicrosecond);

/// Shaping, breaking and fitting a sentence from scratch, as happens for each letter that is typed.
void SetAndMeasureText(benchmark::State& state) {
    const Engine engine;
    Text& text = AddText(World::SceneRoot(), "Label", {.size = {60, 12}}, {.bestFit = true});
    for (auto _ : state) {
        text.SetText("");
        text.SetText(SENTENCE);
        benchmark::DoNotOptimize(text.LineCount());
    }
}
BENCHMARK(SetAndMeasureText)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace veyla
