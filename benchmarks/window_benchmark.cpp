#include "app/game.h"
#include "engine/render/renderer.h"
#include "engine/window/main_loop.h"
#include "engine/window/window.h"
#include "walk/walker.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace veyla::app {
namespace {

using RealSeconds = std::chrono::duration<double>;

/// Time for the window to open and its first pictures to settle, which is not what is measured.
constexpr RealSeconds SETTLING{1};
constexpr RealSeconds MEASURED{8};

constexpr const char* VERIFY_AND_WAIT = R"(tap @NameInputField
type "Ann"
tap @IDInputField
type "00000019900101000X"
tap @ConfirmButton
tap @CloseBtn_verifiedtip
wait 3)";

constexpr const char* INTERLUDE_SCRIPT = R"([{"title": "CONFIG", "body": []}, {"title": "E_0", "body": [
    "@set $cat = true", "@set $plate = 'Zidar'", "@set $fireFly = true", "@set $fluorescentLight = true",
    "Wait here.", "@do PlayInterludeScene Flow INTERLUDE_4_5 1 0 0"]}])";

/// The processor time of all the process's threads, the software renderer's among them.
double ProcessorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// The most memory that the process has held, in MiB.
double PeakMebibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
    }
    return 0;
}

/// A new player's game on a data folder of its own, in a window of the benchmark's size.
Options InWindowOf(const benchmark::State& state, const std::filesystem::path& folder) {
    return {.dataDir = folder / "data",
            .width = static_cast<int>(state.range(0)),
            .height = static_cast<int>(state.range(1)),
            .seed = 1,
            .systemLanguage = "en",
            .now = std::chrono::system_clock::now()};
}

/// The real game, brought by a walk to a place where the player only watches, then left in a real window for a
/// while. "cores" is its processor time over real time while it was left there, measured as a laptop would bill it.
/// Needs a display: `scripts/measure-window` starts one. Peak memory is the process's, so it means most when the
/// benchmark runs alone.
void SitInWindow(benchmark::State& state, const char* steps, const char* script) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display");
        return;
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("veyla-bench-window-{}", getpid());
    double processorSeconds = 0;
    for ([[maybe_unused]] auto run : state) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "content/StoryScripts");
        Options options = InWindowOf(state, folder);
        if (script) {
            std::ofstream(folder / "content/StoryScripts/Chapter1.json") << script;
            options.contentDirs = {folder / "content"};
        }
        Game game(options);
        walk::Walker(game.GetEngine()).Walk(steps);
        std::thread watch([&] {
            std::this_thread::sleep_for(SETTLING);
            const double start = ProcessorSeconds();
            std::this_thread::sleep_for(MEASURED);
            processorSeconds += ProcessorSeconds() - start;
            SDL_Event quit{.type = SDL_QUIT};
            SDL_PushEvent(&quit);
        });
        RunInWindow(game.GetEngine(), {.title = "Veyla"});
        watch.join();
    }
    std::filesystem::remove_all(folder);
    state.counters["cores"] = processorSeconds / (MEASURED.count() * static_cast<double>(state.iterations()));
    state.counters["peak_MiB"] = PeakMebibytes();
}

void InBothSizes(benchmark::internal::Benchmark* run) {
    run->Args({1280, 720})->Args({1920, 1080})->Iterations(1)->Repetitions(3)->ReportAggregatesOnly();
    run->UseRealTime()->Unit(benchmark::kSecond);
}

/// From nothing to the game's first picture in a real window, as the player starts it: the game made, the window
/// opened, the first frame stepped, drawn and shown. Loading the graphics driver is part of it, so it means something
/// only as the first to open a window in the process: run each size alone, `--benchmark_filter=FirstPicture/1280`.
void FirstPicture(benchmark::State& state) {
    if (!std::getenv("DISPLAY") || SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(std::getenv("DISPLAY") ? "must run alone" : "needs a display");
        return;
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("veyla-bench-first-{}", getpid());
    double seconds = 0;
    for ([[maybe_unused]] auto run : state) {
        std::filesystem::remove_all(folder);
        const auto start = std::chrono::steady_clock::now();
        Game game(InWindowOf(state, folder));
        Renderer::Current().OpenWindow({.title = "Veyla"});
        game.GetEngine().Step();
        Renderer::Current().Draw();
        Renderer::Current().Present(true);
        glFinish();
        seconds = RealSeconds(std::chrono::steady_clock::now() - start).count();
    }
    std::filesystem::remove_all(folder);
    state.counters["first_picture_s"] = seconds;
}

BENCHMARK(FirstPicture)->Args({1280, 720})->Args({1920, 1080})->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

BENCHMARK_CAPTURE(SitInWindow, StartMenu, VERIFY_AND_WAIT, nullptr)->Apply(InBothSizes);
BENCHMARK_CAPTURE(SitInWindow, ChatWaiting, "enter\nsee \"I'm real\"\nwait 2", nullptr)->Apply(InBothSizes);
BENCHMARK_CAPTURE(SitInWindow, InterludeWalking, "enter\nscene 12\nwait 1", INTERLUDE_SCRIPT)->Apply(InBothSizes);

} // namespace
} // namespace veyla::app
