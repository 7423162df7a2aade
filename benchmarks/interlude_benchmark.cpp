#include "app/game.h"
#include "engine/render/renderer.h"
#include "walk/walker.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace veyla::scenes {
namespace {

constexpr int FRAMES = 60 * 60;

constexpr const char* SCRIPT = R"([{"title": "CONFIG", "body": []}, {"title": "E_0", "body": [
    "@set $cat = true", "@set $plate = 'Zidar'", "@set $fireFly = true", "@set $fluorescentLight = true",
    "Wait here.", "@do PlayInterludeScene Flow {} 1 0 0"]}])";

/// The first minute of an interlude in the real game, with the cat and the firefly.
void PlayInterlude(benchmark::State& state, const char* id, bool draw) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("veyla-bench-{}", getpid());
    std::filesystem::create_directories(folder / "StoryScripts");
    std::string script = SCRIPT;
    std::ofstream(folder / "StoryScripts/Chapter1.json") << script.replace(script.find("{}"), 2, id);
    {
        app::Game game(
            {.dataDir = folder, .contentDirs = {folder}, .seed = 1, .now = std::chrono::system_clock::now()});
        walk::Walker(game.GetEngine()).Walk("enter\nscene 12");
        if (draw)
            Renderer::Screenshot();
        for ([[maybe_unused]] auto frame : state) {
            game.GetEngine().Step();
            if (draw && Renderer::Current().Draw())
                glFinish();
        }
    }
    std::filesystem::remove_all(folder);
}

void AsFrames(benchmark::internal::Benchmark* run) {
    run->Iterations(FRAMES)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(PlayInterlude, StepEntryFloor, "INTERLUDE_4_5", false)->Apply(AsFrames);
BENCHMARK_CAPTURE(PlayInterlude, DrawEntryFloor, "INTERLUDE_4_5", true)->Apply(AsFrames);
BENCHMARK_CAPTURE(PlayInterlude, StepKitchen, "INTERLUDE_11_12", false)->Apply(AsFrames);
BENCHMARK_CAPTURE(PlayInterlude, DrawKitchen, "INTERLUDE_11_12", true)->Apply(AsFrames);

} // namespace
} // namespace veyla::scenes
