#include "app/game.h"
#include "engine/core/clock.h"
#include "walk/walker.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <unistd.h>

#include <filesystem>

namespace veyla::app {
namespace {

/// The whole opening, from an empty data folder to her night at the end of Chapter 4 (where the interlude's hint
/// shows), answered as the seed has it, as fast as the game can go. The counter is game seconds played per real second.
void PlayTheOpening(benchmark::State& state, const char* language, const char* night) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("veyla-bench-opening-{}", getpid());
    double gameSeconds = 0;
    for ([[maybe_unused]] auto run : state) {
        std::filesystem::remove_all(folder);
        Game game({.dataDir = folder, .seed = 1, .systemLanguage = language, .now = std::chrono::system_clock::now()});
        const double start = Clock::UnscaledTime();
        walk::Walker(game.GetEngine()).Walk(fmt::format("enter\nplay 4000 \"{}\"", night));
        gameSeconds += Clock::UnscaledTime() - start;
    }
    std::filesystem::remove_all(folder);
    state.counters["times_real_speed"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(PlayTheOpening, English, "en", "Veyla is busy.")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(PlayTheOpening, Chinese, "zh", "薇拉正忙着")->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace veyla::app
