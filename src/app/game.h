#pragma once

#include "app/options.h"
#include "engine/engine.h"

namespace veyla::app {

/// The whole game on an engine of its own, as the window, the walk player and the tests run it. Its first step loads
/// scene 0. The clock is virtual when the options give a start date.
class Game {
public:
    /// Throws `std::runtime_error`, with one line for the user, when a folder cannot be used, another copy of the game
    /// holds the data folder, or the font is missing.
    explicit Game(Options options);

    Engine& GetEngine() { return engine; }

private:
    Options options;
    DataFolderLock dataFolder;
    Engine engine;
};

} // namespace veyla::app
