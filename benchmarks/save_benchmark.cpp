/*
 * Times a line's save after a short and after a long transcript, which shows whether the cost
 * grows with the transcript. The services are built on a temporary folder, and the transcript is
 * filled and saved before the timed loop begins.
 */
#include "engine/core/world.h"
#include "engine/engine.h"
#include "story/saves/persistent_data_controller.h"
#include "story/saves/saves_builder.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

namespace veyla::story {
namespace {

constexpr std::string_view LINE = "The lamp came on by itself again.###The lamp came on by itself again.";

/// One line's save point on the real disk, syncs included, after a transcript of that many lines.
void SaveALine(benchmark::State& state) {
    const std::string folder = std::filesystem::temp_directory_path() / fmt::format("veyla-bench-{}", getpid());
    {
        // The enclosing block ends the engine and its scene before the folder is removed.
        const Engine engine;
        World::SceneRoot().AddChild("Bus").Add<EventManager>();
        BuildSavesAndTime(World::SceneRoot(), {.persistence = {.dataFolder = folder}});
        PersistenceWrapper::instance->RetrieveSavedData();
        PersistentDataController& saves = *PersistentDataController::instance;
        for (int line = 0; line < state.range(0); ++line) {
            saves.SaveSentence(LINE);
        }
        saves.DoSaveGame(true, false);
        // Comes before the loop, so that the writing left over from the preparation is not timed
        // with the first rounds.
        PersistenceWrapper::instance->Flush();

        int step = 0;
        for ([[maybe_unused]] auto round : state) {
            // The step rises in each round, so no round saves the same point as the one before it.
            saves.SaveWithNextSentence("Chapter1", "E_0", ++step);
            saves.SaveSentence(LINE);
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveALine)
    ->ArgName("lines")
    ->Arg(100)
    ->Arg(20000)
    ->Iterations(100)
    ->Repetitions(5)
    ->ReportAggregatesOnly()
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace veyla::story
