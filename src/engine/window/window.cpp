#include "engine/window/window.h"

#include "engine/core/screen.h"
#include "engine/render/gpu/gl_texture.h"

#include <EGL/egl.h>
#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>
#include <cstring>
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
    // The window's own pixels, for a picture that software GL has drawn in main memory already; see `ShowPixels`.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "open the display");
    AskForContext();
    Require(SDL_GL_LoadLibrary(nullptr) == 0, "load OpenGL ES 3.0");
}

/// Asks that a shown picture stay in the window's back buffer, so that the next needs only what changed drawn over it.
/// Only an EGL surface can be asked, and a driver may refuse.
void AskToKeepPicture() {
    const EGLDisplay display = eglGetCurrentDisplay();
    if (display != EGL_NO_DISPLAY) {
        eglSurfaceAttrib(display, eglGetCurrentSurface(EGL_DRAW), EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
    }
}

/// Asked each time, since a surface can be made anew behind SDL's back, as a phone's is when the game comes back.
bool KeepsPicture() {
    const EGLDisplay display = eglGetCurrentDisplay();
    EGLint behaviour = EGL_BUFFER_DESTROYED;
    return display != EGL_NO_DISPLAY &&
           eglQuerySurface(display, eglGetCurrentSurface(EGL_DRAW), EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
           behaviour == EGL_BUFFER_PRESERVED;
}

/// Where GL draws in software, on X11, the picture is best handed to the display as pixels: a GL copy into the window
/// and a swap cost a whole-window pass each, however little has changed.
bool HasSoftwareGl() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    return driver == "x11" &&
           (renderer.find("llvmpipe") != std::string_view::npos || renderer.find("softpipe") != std::string_view::npos);
}

/// Copies a part of the picture into the window's pixels, which run from the top down.
void CopyPixels(const PixelBox& part, const SDL_Surface& surface, std::vector<std::uint8_t>& read) {
    constexpr int CHANNELS = 4;
    read.resize(static_cast<std::size_t>(part.Width()) * part.Height() * CHANNELS);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(part.left, part.bottom, part.Width(), part.Height(), GL_RGBA, GL_UNSIGNED_BYTE, read.data());
    const SDL_PixelFormat& format = *surface.format;
    for (int row = 0; row < part.Height(); ++row) {
        const std::uint8_t* from = read.data() + static_cast<std::size_t>(row) * part.Width() * CHANNELS;
        auto* into =
            reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(surface.pixels) +
                                      static_cast<std::ptrdiff_t>(surface.h - 1 - part.bottom - row) * surface.pitch) +
            part.left;
        for (int x = 0; x < part.Width(); ++x, from += CHANNELS) {
            into[x] = (Uint32{from[0]} << format.Rshift) | (Uint32{from[1]} << format.Gshift) |
                      (Uint32{from[2]} << format.Bshift) | format.Amask;
        }
    }
}

/// Moves the window's pixels as the picture has moved, y up; what moves in is left to be copied.
void MovePixels(const SDL_Surface& surface, glm::ivec2 by) {
    constexpr int PIXEL_BYTES = 4;
    // The window's rows run from the top down.
    const int down = -by.y;
    const int width = surface.w - std::abs(by.x);
    if (width <= 0 || std::abs(down) >= surface.h) {
        return;
    }
    const auto row = [&](int y) {
        return static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    };
    const auto move = [&](int y) {
        std::memmove(row(y + down) + std::max(by.x, 0) * PIXEL_BYTES, row(y) + std::max(-by.x, 0) * PIXEL_BYTES,
                     static_cast<std::size_t>(width) * PIXEL_BYTES);
    };
    if (down > 0) {
        for (int y = surface.h - 1 - down; y >= 0; --y) {
            move(y);
        }
    } else {
        for (int y = -down; y < surface.h; ++y) {
            move(y);
        }
    }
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
    AskToKeepPicture();
    showsPixels = !settings.offscreen && HasSoftwareGl();
}

void Window::Close() {
    if (context) {
        SDL_GL_DeleteContext(context);
    }
    if (window) {
        SDL_DestroyWindow(window);
    }
}

void Window::Present(const RenderTarget& picture, const PictureChanges& changes, bool whole) {
    PixelBox window;
    SDL_GL_GetDrawableSize(this->window, &window.right, &window.top);
    const PixelBox box = Letterbox(picture.Width(), picture.Height(), window.right, window.top);
    if (showsPixels && box == window && ShowPixels(picture, changes, whole)) {
        return;
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, window.right, window.top);
    glDisable(GL_SCISSOR_TEST);
    picture.BindForReading();
    // A whole number of window pixels to a picture pixel, so that a part of the picture covers whole pixels of the
    // window just as it does when all is copied.
    const int scale = box.Width() / picture.Width();
    const bool scalesWhole = box.Width() == scale * picture.Width() && box.Height() == scale * picture.Height();
    if (whole || changes.moved != glm::ivec2(0) || !scalesWhole || window != shownWindow || !KeepsPicture()) {
        if (box != window) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        const GLenum filter = scalesWhole ? GL_NEAREST : GL_LINEAR;
        glBlitFramebuffer(0, 0, picture.Width(), picture.Height(), box.left, box.bottom, box.right, box.top,
                          GL_COLOR_BUFFER_BIT, filter);
        shownWindow = window;
    } else {
        for (const PixelBox& part : changes.boxes) {
            glBlitFramebuffer(part.left, part.bottom, part.right, part.top, box.left + part.left * scale,
                              box.bottom + part.bottom * scale, box.left + part.right * scale,
                              box.bottom + part.top * scale, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
    }
    SDL_GL_SwapWindow(this->window);
    shownSurface = nullptr;
}

bool Window::ShowPixels(const RenderTarget& picture, const PictureChanges& changes, bool whole) {
    constexpr int PIXEL_BYTES = 4;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface || surface->format->BytesPerPixel != PIXEL_BYTES || surface->w != picture.Width() ||
        surface->h != picture.Height()) {
        return false;
    }
    // A surface made anew, for a new size or after the window was last shown through GL, holds nothing yet.
    const PixelBox all{0, 0, surface->w, surface->h};
    const bool isAnew = whole || surface != std::exchange(shownSurface, surface);
    const std::vector<PixelBox> parts = isAnew ? std::vector{all} : changes.boxes;
    shownWindow = {};
    const bool moves = !isAnew && changes.moved != glm::ivec2(0);
    if (moves) {
        MovePixels(*surface, changes.moved);
    }
    std::vector<SDL_Rect> rectangles;
    if (moves) {
        rectangles.push_back({0, 0, surface->w, surface->h});
    }
    picture.BindForReading();
    for (const PixelBox& part : parts) {
        CopyPixels(part, *surface, readPixels);
        if (!moves) {
            rectangles.push_back({part.left, surface->h - part.top, part.Width(), part.Height()});
        }
    }
    if (!rectangles.empty()) {
        SDL_UpdateWindowSurfaceRects(window, rectangles.data(), static_cast<int>(rectangles.size()));
    }
    return true;
}

} // namespace veyla
