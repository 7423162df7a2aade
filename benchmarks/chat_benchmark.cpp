#include "app/game.h"
#include "chat/conversation/user_interface_controller.h"
#include "chat/list/recycling_scroll_rect.h"
#include "framework/utilities/utils.h"
#include "story/saves/persistent_data_controller.h"
#include "walk/walker.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace veyla::chat {
namespace {

/// The real game at its first choice, resumed with a transcript of that many lines.
class GameAtAChoice {
public:
    explicit GameAtAChoice(std::int64_t lines) {
        options.dataDir = std::filesystem::temp_directory_path() / fmt::format("veyla-chat-bench-{}", getpid());
        options.seed = 1;
        options.systemLanguage = "en";
        options.now = UtcTime(std::chrono::years(60));
        WalkToTheChoice();
        game.reset();

        std::ofstream transcript(options.dataDir + "/CURRENT_SCRIPT.txt", std::ios::app);
        for (std::int64_t line = 0; line < lines; ++line)
            transcript << "There is a draught behind bookcase number " << line << ".###There is a draught.\n";
        transcript.close();
        WalkToTheChoice();
    }

    ~GameAtAChoice() {
        game.reset();
        std::filesystem::remove_all(options.dataDir);
    }

    void Step() { game->GetEngine().Step(); }

private:
    void WalkToTheChoice() { walk::Walker(game.emplace(options).GetEngine()).Walk("enter\nsee \"I'm real\"\nwait 2"); }

    app::Options options;
    std::optional<app::Game> game;
};

/// A frame of waiting, without drawing. The count stays below what the inactivity warning allows.
void ChatStep(benchmark::State& state) {
    GameAtAChoice game(100);
    for (auto _ : state)
        game.Step();
}
BENCHMARK(ChatStep)->Iterations(20'000)->Unit(benchmark::kMicrosecond);

/// From the file to the newest cells.
void OpenTranscript(benchmark::State& state) {
    GameAtAChoice game(state.range());
    for (auto _ : state) {
        UserInterfaceController::instance->LoadTranscript(
            story::PersistentDataController::instance->LoadScriptFromPersistentData().value());
        game.Step();
    }
}
BENCHMARK(OpenTranscript)->Arg(20'000)->Unit(benchmark::kMillisecond);

/// A frame of scrolling fast, fifty lines back and forth again.
void ScrollChat(benchmark::State& state) {
    constexpr int FRAMES_EACH_WAY = 100;
    constexpr float UNITS_A_FRAME = 8;
    GameAtAChoice game(state.range());
    auto& list =
        *Utils::Search(UserInterfaceController::instance->ScreenCanvas(), "ChatScroll")->Get<RecyclingScrollRect>();
    int frame = 0;
    for (auto _ : state) {
        list.OnForcedScroll(frame++ / FRAMES_EACH_WAY % 2 == 0 ? -UNITS_A_FRAME : UNITS_A_FRAME);
        game.Step();
    }
}
BENCHMARK(ScrollChat)->Arg(100)->Arg(20'000)->Iterations(10'000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace veyla::chat
