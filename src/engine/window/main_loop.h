#pragma once

#include <vector>

namespace veyla {

class Engine;
struct WindowSettings;

/// Decides when frames are due, so that game time keeps up with real time. All times are in seconds.
class FramePacer {
public:
    /// Beyond this many frames behind, catching up would only make the game later still.
    static constexpr int MOST_FRAMES_AT_ONCE = 5;

    /// The first frame is due at `now`.
    explicit FramePacer(double now) : nextFrame(now) {}

    /// The lengths of the frames to run now. Each is the usual one, but after a stall the last takes all that is left.
    std::vector<double> TakeDueFrames(double now);
    double NextFrame() const { return nextFrame; }

private:
    double nextFrame;
};

/// Plays the game in a window until it asks to end, the window is closed, or SIGINT or SIGTERM arrives; then runs the
/// game's quit. The game is paused while the window is minimised. Throws `std::runtime_error` if no window opens.
void RunInWindow(Engine& engine, const WindowSettings& settings);

} // namespace veyla
