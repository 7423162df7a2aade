#pragma once

#include "engine/input/input_event.h"

#include <map>
#include <optional>

struct SDL_Window;
union SDL_Event;

namespace veyla {

/// Feeds a window's mouse, touches and keys, and the machine's gamepads, to Input.
class SdlInput {
public:
    explicit SdlInput(SDL_Window* window);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// Give it every event; it ignores those that are not input.
    void Translate(const SDL_Event& event);
    /// Starts and stops the system's text input as the game asks for it. Call it once a frame.
    void FollowTextInput();

private:
    void TranslateMouseButton(const SDL_Event& event) const;
    void TranslateFinger(const SDL_Event& event);

    Vec2 WindowSize() const;
    /// From screen pixels, y up, to window points, y down.
    Affine ScreenToWindow() const;
    Vec2 ToScreen(Vec2 windowPoint) const { return ScreenToWindow().Inverse().Point(windowPoint); }

    SDL_Window* window;
    std::optional<Rect> textArea;
    /// The system's ids are wide and arbitrary; the game's are small.
    std::map<std::int64_t, int> fingers;
    int nextFinger = 0;
};

} // namespace veyla
