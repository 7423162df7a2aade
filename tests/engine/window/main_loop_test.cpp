/*
 * Runs the real main loop offscreen and feeds it window events through SDL's queue. A component
 * posts each event only after hearing of the one before, so the order of pause, resume and quit is
 * fixed by the signals and not by timing.
 */
#include "engine/core/application.h"
#include "engine/window/main_loop.h"
#include "engine/window/window.h"
#include "support/engine_test.h"

#include <SDL.h>

namespace veyla {
namespace {

using MainLoopTest = EngineTest;

void PostWindowEvent(SDL_WindowEventID kind) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(kind)}};
    // SDL copies the event into its queue, so a local one will do.
    SDL_PushEvent(&event);
}

/// Plays the desktop: minimises the window, restores it and closes it, each when the game has heard of the last.
class Desktop : public Component {
public:
    std::vector<std::string> heard;

private:
    void OnStart() override {
        Application::PauseChanged().Connect(this, &Desktop::OnPauseChanged);
        Application::Quitting().Connect(this, [this] { heard.emplace_back("quit"); });
        // Posted after both signals are connected, so that the first pause is heard.
        PostWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    }

    void OnPauseChanged(bool paused) {
        heard.emplace_back(paused ? "pause" : "resume");
        if (paused) {
            PostWindowEvent(SDL_WINDOWEVENT_RESTORED);
            framePausedIn = Clock::Frame();
            return;
        }
        // No frame may pass while the game is paused, so the resume falls in the same frame as the
        // pause.
        EXPECT_EQ(Clock::Frame(), framePausedIn);
        After(0.05f, [] {
            SDL_Event close{.type = SDL_QUIT};
            SDL_PushEvent(&close);
        });
    }

    std::int64_t framePausedIn = 0;
};

TEST_F(MainLoopTest, MinimisingPausesAndClosingQuitsBeforeAnythingIsDestroyed) {
    const Handle<Desktop> desktop = NewObject().Add<Desktop>();
    RunInWindow(engine, {.offscreen = true});
    // The component is read after the loop has returned, so closing the window must have left it
    // alive.
    EXPECT_EQ(desktop->heard, (std::vector<std::string>{"pause", "resume", "quit"}));
}

} // namespace
} // namespace veyla
