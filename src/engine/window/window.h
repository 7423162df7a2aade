#pragma once

#include "engine/render/pixel_box.h"

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;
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

    /// Shows the picture, letterboxed. Where the window keeps what it showed last, only `changes` are made to that,
    /// unless `whole` asks for all.
    void Present(const RenderTarget& picture, const PictureChanges& changes, bool whole);

    SDL_Window* Native() const { return window; }

private:
    void Open();
    void Close();
    /// Says whether it could show the picture as the window's own pixels.
    bool ShowPixels(const RenderTarget& picture, const PictureChanges& changes, bool whole);

    WindowSettings settings;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    /// The size of the window when the whole picture was last copied through GL; empty before.
    PixelBox shownWindow;
    bool showsPixels = false;
    /// The window's pixels as they were last shown, if they were.
    SDL_Surface* shownSurface = nullptr;
    std::vector<std::uint8_t> readPixels;
};

} // namespace veyla
