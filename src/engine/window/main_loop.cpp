/*
 * Runs the engine in a window until a quit is requested. Each turn takes the waiting events, runs
 * the frames that the pacer finds due, draws and presents if needed, and sleeps until the next
 * frame.
 */
#include "engine/window/main_loop.h"

#include "engine/core/application.h"
#include "engine/engine.h"
#include "engine/input/sdl_input.h"
#include "engine/render/renderer.h"
#include "engine/window/links.h"
#include "engine/window/window.h"

#include <SDL.h>

#include <thread>

namespace veyla {
namespace {

using RealSeconds = std::chrono::duration<double>;

constexpr RealSeconds PAUSED_POLL_INTERVAL{0.1};
/// Twelve pictures a second, which is the rate of most pixel animation.
constexpr int FRAMES_PER_RESTING_PICTURE = 5;

// A steady clock does not jump when the system's time is set, which would upset the pacer.
double Now() {
    return RealSeconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

class MainLoop : public Tracked {
public:
    MainLoop(Engine& engine, Window& window) : engine(engine), input(window.Native()) {
        Application::UrlOpened().Connect(this, [](const std::string& url) { OpenLink(url); });
        Application::CursorChanged().Connect(this, [](bool visible) { SDL_ShowCursor(visible); });
    }

    void Run() {
        for (TakeEvents(); !Application::IsQuitRequested(); TakeEvents()) {
            if (minimised) {
                std::this_thread::sleep_for(PAUSED_POLL_INTERVAL);
                // A new pacer forgets the time spent minimised; otherwise the first frame
                // afterwards would have to make up for all of it.
                pacer = FramePacer(Now());
            } else {
                RunDueFrames();
                std::this_thread::sleep_for(RealSeconds(pacer.NextFrame() - Now()));
            }
        }
        engine.Quit();
    }

private:
    void RunDueFrames() {
        for (const double seconds : pacer.TakeDueFrames(Now())) {
            engine.Step(seconds);
            // While the renderer rests, the count falls from 5 and every fifth frame is drawn. A
            // frame without rest sets it to 0, so a picture follows at once.
            framesToPicture = Renderer::Current().TakeRest() ? framesToPicture - 1 : 0;
            if (Application::IsQuitRequested()) {
                return;
            }
        }
        input.FollowTextInput();
        if (framesToPicture > 0 && !windowIsStale) {
            return;
        }
        framesToPicture = FRAMES_PER_RESTING_PICTURE;
        const bool changed = Renderer::Current().Draw();
        if (windowIsStale || changed) {
            // The flag is passed on as the wish for a whole picture and cleared in the same step.
            Renderer::Current().Present(std::exchange(windowIsStale, false));
        }
    }

    void TakeEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            input.Translate(event);
            if (event.type == SDL_QUIT) {
                Application::Quit();
            } else if (event.type == SDL_WINDOWEVENT) {
                OnWindowEvent(event.window.event);
            }
        }
    }

    void OnWindowEvent(int kind) {
        switch (kind) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // Maximising ends the pause just as restoring does.
            minimised = kind == SDL_WINDOWEVENT_MINIMIZED;
            engine.SetPaused(minimised);
            windowIsStale = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            windowIsStale = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            engine.SetFocused(kind == SDL_WINDOWEVENT_FOCUS_GAINED);
            break;
        default:
            break;
        }
    }

    Engine& engine;
    SdlInput input;
    FramePacer pacer{Now()};
    int framesToPicture = 0;
    bool minimised = false;
    // True at first, so that the first picture is shown whole.
    bool windowIsStale = true;
};

} // namespace

std::vector<double> FramePacer::TakeDueFrames(double now) {
    if (now < nextFrame) {
        return {};
    }
    // With `now` 7.5 frames past `nextFrame`, 8 are due and 5 are taken. The last is lengthened by
    // the other 3, to 4 frames' time, and `nextFrame` ends half a frame after `now`. At least one
    // is due here, so `back` has an element.
    const double due = std::floor((now - nextFrame) / Clock::FRAME_SECONDS) + 1;
    const double taken = std::min<double>(due, MOST_FRAMES_AT_ONCE);
    std::vector<double> frames(static_cast<std::size_t>(taken), Clock::FRAME_SECONDS);
    frames.back() += (due - taken) * Clock::FRAME_SECONDS;
    nextFrame += due * Clock::FRAME_SECONDS;
    return frames;
}

void RunInWindow(Engine& engine, const WindowSettings& settings) {
    MainLoop(engine, Renderer::Current().OpenWindow(settings)).Run();
}

} // namespace veyla
