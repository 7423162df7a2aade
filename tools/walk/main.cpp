/*
 * Plays a file of steps against a freshly made game and turns the outcome into an exit code.
 * Whatever standard exception is thrown on the way ends as one line on stderr and a failure code.
 */
#include "app/game.h"
#include "engine/resources/file_system.h"
#include "walk/walker.h"

#include <fmt/core.h>

#include <cstdlib>
#include <iostream>
#include <iterator>

namespace {

std::string ReadSteps(const std::string& file) {
    // "-" reads the steps from standard input up to its end.
    if (file == "-")
        return {std::istreambuf_iterator<char>(std::cin), {}};
    std::string steps;
    if (const std::error_code error = veyla::FileSystem::Disk().Read(file, steps))
        throw std::runtime_error(fmt::format("cannot read \"{}\": {}", file, error.message()));
    return steps;
}

} // namespace

int main(int argc, char** argv) {
    using namespace veyla;
    try {
        // Without options there is nothing to play, and the program still ends with success.
        if (auto options = app::ParseOptions(app::ProgramKind::WALK_PLAYER, argc, argv)) {
            // Read before the game is made, so an unreadable file fails without starting it.
            const std::string steps = ReadSteps(options->walkFile);
            options->now = options->now.value_or(std::chrono::system_clock::now());
            app::Game game(*options);
            walk::Walker(game.GetEngine()).Walk(steps);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "veyla-walk: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
