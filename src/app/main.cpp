/*
 * Reads the options, makes the game and runs it in a window, and turns a standard exception from
 * any of these into one line on the error stream and a failing exit code.
 */
#include "app/game.h"
#include "engine/window/main_loop.h"
#include "engine/window/window.h"

#include <cstdlib>

int main(int argc, char** argv) {
    using namespace veyla;
    try {
        // No options and no exception means that the help was printed, which counts as success.
        if (const auto options = app::ParseOptions(app::ProgramKind::GAME, argc, argv)) {
            app::Game game(*options);
            RunInWindow(game.GetEngine(), {.title = "Veyla", .fullscreen = options->fullscreen});
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "veyla: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
