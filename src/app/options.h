#pragma once

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/engine.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace veyla::app {

enum class PlatformChoice { ANDROID, IOS, XBOX, GENERIC };

/// How a game is to be run. The defaults are a test's: nothing is asked of the network.
struct Options {
    /// Holds the save files and `preferences.json`.
    std::string dataDir;
    /// Searched, in order, before the game's own content.
    std::vector<std::string> contentDirs;

    int width = EngineSettings{}.width;
    int height = EngineSettings{}.height;
    /// Absent for that of a phone with this many pixels.
    std::optional<float> dpi;
    bool fullscreen = false;

    /// "HOST" or "HOST:PORT". This and the other servers are empty for none.
    std::string timeServer;
    std::string webServer;
    std::string holidayServer;

    PlatformChoice platform = PlatformChoice::ANDROID;
    /// Absent for a different one each run.
    std::optional<std::uint64_t> seed;
    bool debug = false;
    std::optional<LogLevel> logLevel;
    /// For tests: a language code that stands in for the locale variables.
    std::string systemLanguage;

    /// Where the virtual clock starts; absent for the real one. Only the walk player has this option.
    std::optional<UtcTime> now;
    /// The sound of a game on the virtual clock: none, or a loopback device from which a test takes the mix.
    AudioOutput virtualAudio = AudioOutput::NONE;
    /// The walk to play, or "-" for standard input.
    std::string walkFile;
};

enum class ProgramKind { GAME, WALK_PLAYER };

/// Its text is one line for the user.
struct OptionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads the command line and the settings file, over which the command line wins. The file is the one named by
/// `--settings`; without that, the game (but no walk) reads `veyla/settings.ini` in the XDG configuration folder.
///
/// Gives nothing when help was asked for, having printed it. Throws `OptionError`.
std::optional<Options> ParseOptions(ProgramKind program, int argc, const char* const* argv);

/// Keeps the data folder for one running copy of the game, so that two never write the same saves.
class DataFolderLock {
public:
    /// Throws `OptionError` when another copy holds the folder.
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int descriptor = -1;
};

/// Creates the data folder and checks that it can be read, and written if it is still empty, and that the content
/// folders can be read; then holds the data folder. Throws `OptionError`.
[[nodiscard]] DataFolderLock PrepareFolders(const Options& options);

} // namespace veyla::app
