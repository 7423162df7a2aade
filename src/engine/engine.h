#pragma once

#include "engine/audio/audio_output.h"
#include "engine/core/clock.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veyla {

struct EngineSettings {
    int width = 1280;
    int height = 720;
    float dpi = 0;
    std::uint64_t seed = 0;
    /// With a date here the clock is virtual, and a run can be repeated exactly.
    std::optional<UtcTime> virtualStart;
    /// Searched in this order.
    std::vector<std::string> contentFolders;
    /// Holds the saves and the preferences. With none, the preferences live in memory only.
    std::string dataFolder;
    /// A language code that stands in for the locale variables.
    std::string systemLanguage;
    AudioOutput audioOutput = AudioOutput::NONE;
};

/// One running game: it owns the services and takes them through the frame.
class Engine {
public:
    explicit Engine(const EngineSettings& settings = {});
    /// Quits, if that has not happened yet, and then destroys the objects.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// One frame, without drawing.
    void Step(double seconds = Clock::FRAME_SECONDS);

    void SetPaused(bool paused);
    void SetFocused(bool focused);
    /// Tells the game that it is ending, once, while everything still exists.
    void Quit();

private:
    struct Services;

    std::unique_ptr<Services> services;
    bool isPaused = false;
    bool isFocused = true;
    bool hasQuit = false;
};

} // namespace veyla
