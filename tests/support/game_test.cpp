/*
 * Runs the game inside a test and carries its virtual time from one launch to the next. The
 * options, the data folder and the content folder outlive a launch, while the game and its walker
 * are built anew from them. Launching goes through Close, which stores the clock in the options,
 * so a relaunch continues from the moment the last run ended.
 */
#include "support/game_test.h"

#include "engine/core/scenes.h"
#include "engine/core/strings.h"
#include "engine/resources/json.h"

#include <filesystem>

namespace veyla {
namespace {

constexpr std::string_view NODE_MARK = "== ";

} // namespace

GameTest::GameTest() {
    using namespace std::chrono_literals;
    options.dataDir = data.Path();
    options.contentDirs = {content.Path()};
    options.seed = 1;
    options.systemLanguage = "en";
    options.now = std::chrono::sys_days(2030y / 1 / 2) + 10h;
    data.Write("preferences.json", R"({"verified": "true"})");
}

void GameTest::AsUnverifiedPlayer() const {
    // An object without "verified" takes the place of what the constructor wrote, so this belongs
    // before the launch.
    data.Write("preferences.json", "{}");
}

void GameTest::Walk(std::string_view steps, const char* file, int line) {
    try {
        Player().Walk(steps);
    } catch (const walk::StepFailure& failure) {
        // The file and line default to those of the caller, so the failure points at the step in
        // the test.
        GTEST_FAIL_AT(file, line) << failure.what();
        // The test framework takes this one as "already reported", and goes on to the next test.
        throw testing::AssertionException({testing::TestPartResult::kFatalFailure, file, line, failure.what()});
    }
}

walk::Walker& GameTest::Player() {
    if (!walker)
        Launch();
    return walker.value();
}

void GameTest::Script(std::string_view name, std::string_view text) const {
    std::vector<std::pair<std::string, Json>> bodies;
    for (const std::string_view rawLine : Split(text, '\n')) {
        const std::string_view line = Trim(rawLine);
        if (line.starts_with(NODE_MARK))
            bodies.emplace_back(line.substr(NODE_MARK.size()), Json::Array());
        else if (!line.empty() && bodies.empty())
            throw std::invalid_argument("A script begins with \"== Title\"");
        else if (!line.empty())
            bodies.back().second.Add(line);
    }
    // The node goes in front: "== A" with the line "Hello" becomes an empty CONFIG, then A with
    // "Hello".
    if (std::ranges::none_of(bodies, [](const auto& node) { return node.first == "CONFIG"; }))
        bodies.emplace(bodies.begin(), "CONFIG", Json::Array());

    Json nodes = Json::Array();
    for (const auto& [title, body] : bodies)
        nodes.Add(Json::Object({{"title", title}, {"body", body}}));
    content.Write(fmt::format("StoryScripts/{}.json", name), nodes.Write({.indented = true}));
}

void GameTest::Launch() {
    Close();
    walker.emplace(game.emplace(options).GetEngine());
}

void GameTest::Launch(std::function<void(Object&)> build) {
    // No frame runs between this launch and the load below, so the game's own first scene gets
    // none.
    Launch();
    Scenes::Define({.name = "Test", .build = std::move(build)});
    Scenes::Load("Test");
}

void GameTest::Close() {
    // Read while the game still runs; without one, the time already in the options stands.
    if (game)
        options.now = Clock::UtcNow();
    // The walker was built on the game's engine, so it goes first.
    walker.reset();
    game.reset();
}

void GameTest::Kill() {
    namespace fs = std::filesystem;
    // The copy is taken before Close, so whatever the game writes while shutting down is dropped
    // when the folder is restored.
    const TempFolder untouched;
    fs::copy(data.Path(), untouched.Path(), fs::copy_options::recursive);
    Close();
    fs::remove_all(data.Path());
    fs::copy(untouched.Path(), data.Path(), fs::copy_options::recursive);
}

void GameTest::Relaunch(double secondsLater) {
    Close();
    const std::chrono::duration<double> away(secondsLater);
    options.now = options.now.value() + std::chrono::duration_cast<UtcTime::duration>(away);
    Launch();
}

} // namespace veyla
