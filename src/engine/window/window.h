#pragma once

#include "engine/render/pixel_box.h"

#include <string>

struct SDL_Window;

namespace veyla {

class RenderTarget;

struct WindowSettings {
    std::string title;
    bool fullscreen = false;
    /// Only a graphics context, which needs no display.
    bool offscreen = false;
};

/// The largest box of the picture's proportions in the middle of the window.
PixelBox Letterbox(int pictureWidth, int pictureHeight, int windowWidth, int windowHeight);

/// A window, at first of the screen's size, with a current OpenGL ES 3.0 context. While a visible one exists, SIGINT
/// and SIGTERM arrive among its events as a request to quit.
class Window {
public:
    /// Throws `std::runtime_error`, with one line for the player, when there is no display or no context.
    explicit Window(WindowSettings settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Shows the picture, letterboxed.
    void Present(const RenderTarget& picture);

    SDL_Window* Native() const { return window; }

private:
    void Open();
    void Close();

    WindowSettings settings;
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

} // namespace veyla
