/*
 * Plays a tiny first chapter in the real game, walks to the interlude or battle that it starts,
 * and times the frames from there. The chapter is written into a temporary folder that serves as
 * both the game's content and its data folder, and is removed after the run. PlayInterlude steps
 * with or without drawing, which tells the two costs apart, while SlowestFrame draws at a larger
 * size and also keeps its worst frame.
 */
#include "app/game.h"
#include "engine/render/renderer.h"
#include "walk/walker.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace veyla::scenes {
namespace {

// A minute at sixty frames a second: 3,600 frames.
constexpr int FRAMES = 60 * 60;
// This and BATTLE_SCENE are what the walk is told to reach, so each has to be the scene that its
// script's last command leads to.
constexpr int INTERLUDE_SCENE = 12;
constexpr int BATTLE_SCENE = 27;
constexpr int WIDE_WIDTH = 1920;
constexpr int WIDE_HEIGHT = 1080;

// Filled in by a plain search for the braces, not by fmt, so the braces of the JSON stay single.
constexpr const char* INTERLUDE_SCRIPT = R"([{"title": "CONFIG", "body": []}, {"title": "E_0", "body": [
    "@set $cat = true", "@set $plate = 'Zidar'", "@set $fireFly = true", "@set $fluorescentLight = true",
    "Wait here.", "@do PlayInterludeScene Flow {} 1 0 0"]}])";
constexpr const char* BATTLE_SCRIPT = R"([{"title": "CONFIG", "body": []}, {"title": "E_0", "body": [
    "Ready.", "@do PlayPuzzleScene Flow puzzle_17"]}])";

/// The real game with a first chapter of its own, walked to the scene of that build index.
class GameInScene {
public:
    GameInScene(std::string script, int scene, int width = 1280, int height = 720)
        : folder(std::filesystem::temp_directory_path() / fmt::format("veyla-bench-{}", getpid())) {
        // The folder and the chapter have to be there before the game is made, as it refuses a
        // content folder that it cannot read.
        std::filesystem::create_directories(folder / "StoryScripts");
        // The stream is a temporary, so the text is written out and the file closed by the end of
        // this statement.
        std::ofstream(folder / "StoryScripts/Chapter1.json") << script;
        game.emplace(app::Options{.dataDir = folder,
                                  .contentDirs = {folder},
                                  .width = width,
                                  .height = height,
                                  .seed = 1,
                                  .now = std::chrono::system_clock::now()});
        walk::Walker(game->GetEngine()).Walk(fmt::format("enter\nscene {}", scene));
    }

    ~GameInScene() {
        // The game holds a lock on the folder and may still use its files, so it has to go before
        // the folder does.
        game.reset();
        std::filesystem::remove_all(folder);
    }

    void Step() { game->GetEngine().Step(); }

private:
    std::filesystem::path folder;
    std::optional<app::Game> game;
};

std::string Interlude(const char* id) {
    std::string script = INTERLUDE_SCRIPT;
    // Swaps the two characters of the placeholder for the name: "Flow {} 1 0 0" becomes "Flow
    // INTERLUDE_4_5 1 0 0".
    return script.replace(script.find("{}"), 2, id);
}

/// The first minute of an interlude in the real game, with the cat and the firefly.
void PlayInterlude(benchmark::State& state, const char* id, bool draw) {
    GameInScene game(Interlude(id), INTERLUDE_SCENE);
    if (draw)
        Renderer::Screenshot();
    for ([[maybe_unused]] auto frame : state) {
        game.Step();
        if (draw && Renderer::Current().Draw())
            glFinish();
    }
}

/// A minute of a scene at 1920x1080, each frame stepped and drawn. "slowest_ms" is the longest that a frame took in
/// wall time, which must stay within a sixtieth of a second.
void SlowestFrame(benchmark::State& state, const std::string& script, int scene) {
    GameInScene game(script, scene, WIDE_WIDTH, WIDE_HEIGHT);
    Renderer::Screenshot();
    double slowest = 0;
    for ([[maybe_unused]] auto frame : state) {
        const auto start = std::chrono::steady_clock::now();
        game.Step();
        if (Renderer::Current().Draw())
            glFinish();
        // Covers the step, the drawing and the wait for the graphics commands. Keeping the longest
        // lets a single slow frame show, which the mean of 3,600 would hide.
        slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["slowest_ms"] = slowest * 1000;
}

void AsFrames(benchmark::internal::Benchmark* run) {
    // The number of frames is fixed because the scene plays on from one to the next: another
    // number would time another stretch of it.
    run->Iterations(FRAMES)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(PlayInterlude, StepEntryFloor, "INTERLUDE_4_5", false)->Apply(AsFrames);
BENCHMARK_CAPTURE(PlayInterlude, DrawEntryFloor, "INTERLUDE_4_5", true)->Apply(AsFrames);
BENCHMARK_CAPTURE(PlayInterlude, StepKitchen, "INTERLUDE_11_12", false)->Apply(AsFrames);
BENCHMARK_CAPTURE(PlayInterlude, DrawKitchen, "INTERLUDE_11_12", true)->Apply(AsFrames);
BENCHMARK_CAPTURE(SlowestFrame, WideEntryFloor, Interlude("INTERLUDE_4_5"), INTERLUDE_SCENE)->Apply(AsFrames);
BENCHMARK_CAPTURE(SlowestFrame, WideBattle, BATTLE_SCRIPT, BATTLE_SCENE)->Apply(AsFrames);

} // namespace
} // namespace veyla::scenes
