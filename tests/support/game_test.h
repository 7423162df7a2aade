#pragma once

#include "app/game.h"
#include "support/logged_errors.h"
#include "support/temp_folder.h"
#include "walk/walker.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace veyla {

class Object;

/// The whole real game, in this process, on a virtual clock, with a fixed seed and no saved game.
///
/// Set `options` and write fixtures first; the first `Walk` launches the game. A logged error that the test does not
/// take from `errors` fails it.
class GameTest : public testing::Test {
protected:
    GameTest();

    /// Plays steps (see docs/testing.md). One that fails ends the test there.
    void Walk(std::string_view steps, const char* file = __builtin_FILE(), int line = __builtin_LINE());
    /// For what is easier said in code than in steps. It launches the game if need be.
    walk::Walker& Player();

    /// Puts a story script in the place of the game's own. "== Title" begins a node and each other line is a statement.
    /// An empty CONFIG node is added if there is none.
    void Script(std::string_view name, std::string_view text) const;

    /// Brings the real-name form, which a test's player has otherwise passed already.
    void AsUnverifiedPlayer() const;

    /// No frame has run when this returns.
    void Launch();
    /// Launches into a scene of the test's own instead of the game's first.
    void Launch(std::function<void(Object& scene)> build);
    /// As a closed window does.
    void Close();
    /// Ends the game and leaves its files as they are at this moment, as if the process had been killed.
    void Kill();
    /// Closes the game if it is running, and launches it on the same data that much later.
    void Relaunch(double secondsLater = 0);

    LoggedErrors errors;
    /// The saves and the preferences.
    TempFolder data;
    /// Searched before the game's own content.
    TempFolder content;
    app::Options options;

private:
    std::optional<app::Game> game;
    std::optional<walk::Walker> walker;
};

} // namespace veyla
