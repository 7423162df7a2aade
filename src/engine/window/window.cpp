#include "engine/window/window.h"

#include "engine/core/screen.h"
#include "engine/render/gpu/gl_texture.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

namespace veyla {
namespace {

constexpr int GL_ES_VERSION = 3;
constexpr int BITS_PER_CHANNEL = 8;

void Require(bool succeeded, std::string_view what) {
    if (!succeeded) {
        throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
    }
}

void AskForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, GL_ES_VERSION);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, BITS_PER_CHANNEL);
    }
}

/// Left to itself, SDL falls back to its offscreen driver, and the player would have a game that nobody can see.
void ChooseVideoDriver(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    // Where there is no driver, GLX ends the process; EGL reports it.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
}

/// Video stays up until the process ends: the driver is slow to load, and leaks each time that it is unloaded.
void StartVideo(bool offscreen) {
    ChooseVideoDriver(offscreen);
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "open the display");
    AskForContext();
    Require(SDL_GL_LoadLibrary(nullptr) == 0, "load OpenGL ES 3.0");
}

} // namespace

PixelBox Letterbox(int pictureWidth, int pictureHeight, int windowWidth, int windowHeight) {
    const int width = std::min(windowWidth, windowHeight * pictureWidth / pictureHeight);
    const int height = std::min(windowHeight, windowWidth * pictureHeight / pictureWidth);
    const int left = (windowWidth - width) / 2;
    const int bottom = (windowHeight - height) / 2;
    return {left, bottom, left + width, bottom + height};
}

Window::Window(WindowSettings settings) : settings(std::move(settings)) {
    try {
        Open();
    } catch (...) {
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        StartVideo(settings.offscreen);
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    int width = settings.offscreen ? 1 : Screen::Width();
    int height = settings.offscreen ? 1 : Screen::Height();
    if (settings.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Without a window manager nothing resizes the window to the display, while SDL takes it for the display's
        // size all the same and the picture would be cut off; so it starts that size.
        if (SDL_Rect display; SDL_GetDisplayBounds(0, &display) == 0) {
            width = display.w;
            height = display.h;
        }
    }
    window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    Require(window != nullptr, "open a window with OpenGL ES 3.0");
    context = SDL_GL_CreateContext(window);
    Require(context != nullptr, "create an OpenGL ES 3.0 context");
    // The main loop keeps its own time; waiting for the display as well would make it fall behind.
    SDL_GL_SetSwapInterval(0);
    glDisable(GL_DITHER);
}

void Window::Close() {
    if (context) {
        SDL_GL_DeleteContext(context);
    }
    if (window) {
        SDL_DestroyWindow(window);
    }
}

void Window::Present(const RenderTarget& picture) {
    PixelBox whole;
    SDL_GL_GetDrawableSize(window, &whole.right, &whole.top);
    const PixelBox box = Letterbox(picture.Width(), picture.Height(), whole.right, whole.top);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, whole.right, whole.top);
    glDisable(GL_SCISSOR_TEST);
    if (box != whole) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    picture.BindForReading();
    const GLenum filter = box.Width() % picture.Width() == 0 ? GL_NEAREST : GL_LINEAR;
    glBlitFramebuffer(0, 0, picture.Width(), picture.Height(), box.left, box.bottom, box.right, box.top,
                      GL_COLOR_BUFFER_BIT, filter);
    SDL_GL_SwapWindow(window);
}

} // namespace veyla
