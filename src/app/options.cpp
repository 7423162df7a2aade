/*
 * Turns the command line and the settings file into an Options value, then prepares and locks the
 * folders that it names. ParseOptions sets the defaults before it registers the options, because
 * the help quotes them, and the options' callbacks write into that same value while the parser
 * runs. Input that is refused ends as an OptionError with a message for the user. PrepareFolders
 * needs the finished options and returns the lock on the data folder.
 */
#include "app/options.h"

#include "engine/core/strings.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <sys/file.h>
#include <unistd.h>

namespace veyla::app {
namespace {

constexpr int SMALLEST_WIDTH = 320;
constexpr int SMALLEST_HEIGHT = 180;
constexpr int LARGEST_SIDE = 8192;
constexpr float LARGEST_DPI = 2000;
constexpr int LARGEST_PORT = 65535;
// What the user writes for no server. It is stored as an empty address.
constexpr const char* NO_SERVER = "none";
constexpr const char* PUBLIC_TIME_SERVER = "pool.ntp.org";

// This map and the one below serve both the check of a name and its lookup, so a name that passes
// the check is always found by at().
const std::map<std::string, PlatformChoice> PLATFORMS{{"android", PlatformChoice::ANDROID},
                                                      {"ios", PlatformChoice::IOS},
                                                      {"xbox", PlatformChoice::XBOX},
                                                      {"generic", PlatformChoice::GENERIC}};

const std::map<std::string, LogLevel> LOG_LEVELS{
    {"debug", LogLevel::DEBUG}, {"info", LogLevel::INFO}, {"warning", LogLevel::WARNING}, {"error", LogLevel::ERROR}};

/// The game's folder under an XDG base folder; empty when there is no home either.
std::string XdgFolder(const char* variable, std::string_view belowHome) {
    // A relative path is passed over, as the XDG rules ask. With the variable at /data the result
    // is /data/veyla; with it unset and HOME at /home/me, the saves go to
    // /home/me/.local/share/veyla.
    if (const char* base = std::getenv(variable); base && base[0] == '/') {
        return fmt::format("{}/veyla", base);
    }
    const char* home = std::getenv("HOME");
    return home ? fmt::format("{}/{}/veyla", home, belowHome) : "";
}

/// The number that is the whole of `text`, when it lies from `least` to `most`.
std::optional<int> NumberWithin(std::string_view text, int least, int most) {
    const std::optional<int> number = ParseInteger(text);
    return number && *number >= least && *number <= most ? number : std::nullopt;
}

void ReadSize(std::string_view text, Options& options) {
    const std::size_t cross = text.find('x');
    // Without an "x" the position is npos, so the width is read from the whole text, and cross + 1
    // wraps round to 0, so the height is too. Neither substr throws, and the test for npos below
    // refuses a text such as "800".
    const std::optional<int> width = NumberWithin(text.substr(0, cross), SMALLEST_WIDTH, LARGEST_SIDE);
    const std::optional<int> height = NumberWithin(text.substr(cross + 1), SMALLEST_HEIGHT, LARGEST_SIDE);
    if (cross == std::string_view::npos || !width || !height) {
        throw OptionError(fmt::format("--size: \"{}\" is not a size from {}x{} to {}x{}", text, SMALLEST_WIDTH,
                                      SMALLEST_HEIGHT, LARGEST_SIDE, LARGEST_SIDE));
    }
    options.width = *width;
    options.height = *height;
}

std::string ReadTimeServer(const std::string& text) {
    const std::size_t colon = text.find(':');
    // A port is looked for only when there is exactly one colon, so an IPv6 address such as ::1
    // passes whole as a host. With one colon, ":123" is refused for its missing host and "host:0"
    // for its port.
    const bool onePort = colon != std::string::npos && colon == text.rfind(':');
    if (onePort && (colon == 0 || !NumberWithin(text.substr(colon + 1), 1, LARGEST_PORT))) {
        throw OptionError(fmt::format("--time-server: \"{}\" is not HOST or HOST:PORT", text));
    }
    return text == NO_SERVER ? "" : text;
}

UtcTime ReadMoment(const std::string& text) {
    std::tm parts{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &parts);
    // Kept from before timegm, which rewrites the parts. For 2030-02-30 this is 30, while timegm
    // leaves 2, for the 2nd of March, and the difference gives the false date away.
    const int day = parts.tm_mday;
    const std::time_t moment = timegm(&parts); // This turns the 30th of February into a day of March.
    // The clock counts nanoseconds, which reach only some three centuries either side of 1970.
    const std::time_t largest = std::chrono::duration_cast<std::chrono::seconds>(UtcTime::duration::max()).count();
    // The end is null when the text does not fit the form, so that is tested before it is read; a
    // character left over there is refused too. The range is checked before the conversion below,
    // which would overflow: the limit falls in the year 2262, so 2300 is refused.
    if (!end || *end != '\0' || parts.tm_mday != day || moment > largest || moment < -largest) {
        throw OptionError(fmt::format("--now: \"{}\" is not a moment such as 2030-01-02T10:00:00Z", text));
    }
    return std::chrono::system_clock::from_time_t(moment);
}

template <typename Reader>
CLI::Option* AddText(CLI::App& parser, const std::string& name, const char* form, const std::string& help,
                     Reader read) {
    return parser.add_option_function<std::string>(name, read, help)->type_name(form);
}

void AddWebServer(CLI::App& parser, const std::string& name, std::string& address, const char* help) {
    // The callback runs during parsing, after this function has returned. The name is therefore
    // copied, while the address is held by reference and has to outlive the parser's run.
    AddText(parser, name, "URL", help, [name, &address](const std::string& text) {
        if (text != NO_SERVER && !text.starts_with("http://") && !text.starts_with("https://")) {
            throw OptionError(fmt::format("{}: \"{}\" is not an http or https address", name, text));
        }
        address = text == NO_SERVER ? "" : text;
    });
}

void AddCommonOptions(CLI::App& parser, Options& options) {
    parser.add_option("--data-dir", options.dataDir, fmt::format("Where the saves are kept ({})", options.dataDir))
        ->type_name("DIR");
    // Each use takes one folder, so in "--content mods walk.txt" the second word is left to be the
    // walk's file. Uses add up in the order given, in place of the parser's usual rule that the
    // last one wins.
    parser.add_option("--content", options.contentDirs, "Searched before the game's own content")
        ->type_name("DIR")
        ->allow_extra_args(false)
        ->take_all();
    AddText(parser, "--size", "WxH",
            fmt::format("The picture's size in pixels ({}x{})", EngineSettings{}.width, EngineSettings{}.height),
            [&](const std::string& text) { ReadSize(text, options); });
    parser.add_option("--dpi", options.dpi, "The screen's dots per inch (a phone's, for the picture's size)")
        ->type_name("N")
        // A range alone would let "nan" through, as no comparison with it fails.
        ->check(CLI::Validator(
            [](const std::string& text) {
                const std::optional<float> dpi = ParseNumber(text);
                // An empty string tells the parser that the value is good; any other is the
                // message of its error.
                if (dpi && std::isfinite(*dpi) && *dpi >= 0 && *dpi <= LARGEST_DPI)
                    return std::string();
                return fmt::format("{} is not a number from 0 to {}", text, LARGEST_DPI);
            },
            ""));
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the display");
    // Shows an empty default as the word that the user would write for it.
    const std::string timeServer = options.timeServer.empty() ? NO_SERVER : options.timeServer;
    AddText(parser, "--time-server", "HOST[:PORT]",
            fmt::format("Where the true time is asked for, or \"none\" ({})", timeServer),
            [&](const std::string& text) { options.timeServer = ReadTimeServer(text); });
    AddWebServer(parser, "--web-server", options.webServer, "The server of timings and answer statistics (none)");
    AddWebServer(parser, "--holiday-server", options.holidayServer, "The server of public holidays (none)");
    AddText(parser, "--platform", "NAME", "The platform to behave as (android)", [&](const std::string& name) {
        options.platform = PLATFORMS.at(name);
    })->check(CLI::IsMember(PLATFORMS));
    parser.add_option("--seed", options.seed, "Makes chance repeatable");
    parser.add_flag("--debug", options.debug, "Turn the debug tools on");
    AddText(parser, "--log-level", "LEVEL", "The least that is logged (warning)", [&](const std::string& name) {
        options.logLevel = LOG_LEVELS.at(name);
    })->check(CLI::IsMember(LOG_LEVELS));
}

void AddWalkOptions(CLI::App& parser, Options& options) {
    AddText(parser, "--now", "MOMENT", "Where the clock starts, such as 2030-01-02T10:00:00Z",
            [&](const std::string& text) { options.now = ReadMoment(text); });
    // The name has no dashes, so the file is given by its position. Leaving it out raises the
    // RequiredError that ParseOptions handles apart.
    parser.add_option("FILE", options.walkFile, "The walk, or - for standard input")->required();
}

} // namespace

// Returns nothing when the help was asked for, which it has then printed. By default the game asks
// a public time server and the walk player none, and only the walk player takes a start moment and
// a file.
std::optional<Options> ParseOptions(ProgramKind program, int argc, const char* const* argv) {
    const bool isGame = program == ProgramKind::GAME;
    Options options;
    options.dataDir = XdgFolder("XDG_DATA_HOME", ".local/share");
    options.timeServer = isGame ? PUBLIC_TIME_SERVER : "";

    CLI::App parser(isGame ? "Veyla" : "Plays Veyla from a list of steps, without a window");
    // Options copy these defaults when they are added, so this has to come before the first of
    // them. It makes "--seed 1 --seed 2" mean 2, where the parser would otherwise report an error.
    parser.option_defaults()->take_last();
    // A misspelt name in the settings file is reported, where the parser's default is to ignore
    // it.
    parser.allow_config_extras(CLI::config_extras_mode::error);
    // The default file may be absent, and the walk player reads one only when --settings names it.
    // An option on the command line wins over the same one in the file.
    parser.set_config("--settings", isGame ? XdgFolder("XDG_CONFIG_HOME", ".config") + "/settings.ini" : "",
                      "A file of options, one \"name = value\" a line");
    AddCommonOptions(parser, options);
    if (!isGame) {
        AddWalkOptions(parser, options);
    }
    // The errors caught first all derive from CLI::ParseError, so its handler has to stay last.
    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", parser.help());
        return std::nullopt;
    } catch (const CLI::ConfigError& error) {
        throw OptionError(fmt::format("the settings file: {}", error.what()));
    } catch (const CLI::RequiredError& error) {
        // The parser looks for what is missing before it looks at what it did not expect, which is the likelier
        // mistake.
        const std::vector<std::string> unexpected = parser.remaining();
        // When the walk player is given only a misspelt option such as --sede, the message is
        // about that option and not about the missing file.
        throw OptionError(unexpected.empty() ? error.what() : CLI::ExtrasError(unexpected).what());
    } catch (const CLI::ParseError& error) {
        throw OptionError(error.what());
    }
    return options;
}

// Takes an exclusive lock without waiting, so a second copy fails at once. The descriptor is
// closed on exec, so a program started from the game does not keep the lock alive.
DataFolderLock::DataFolderLock(const std::string& folder)
    : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    // The folder itself is locked, so that a folder on a read-only disk can be held too.
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return;
    // Saved first, because close may overwrite it. It holds the reason of whichever call failed,
    // as the lock is not tried when the folder could not be opened.
    const int failure = errno;
    // The destructor does not run for an object whose constructor throws, so the descriptor has to
    // be closed here.
    if (descriptor >= 0)
        close(descriptor);
    throw OptionError(failure == EWOULDBLOCK
                          ? fmt::format("the data folder \"{}\" is in use by another copy of the game", folder)
                          : fmt::format("cannot use the data folder \"{}\": {}", folder, std::strerror(failure)));
}

DataFolderLock::~DataFolderLock() {
    // Closing the descriptor gives up the lock. The system does the same when the process dies, so
    // a crash leaves no lock behind.
    close(descriptor);
}

// The caller has to keep the returned lock for as long as it uses the data folder. The content
// folders are checked first, so a wrong one is reported before a data folder is created.
DataFolderLock PrepareFolders(const Options& options) {
    std::error_code error;
    for (const std::string& folder : options.contentDirs) {
        // A folder needs the read right to be listed and the execute right for its files to be
        // reached.
        if (!std::filesystem::is_directory(folder, error) || access(folder.c_str(), R_OK | X_OK) != 0) {
            throw OptionError(fmt::format("cannot read the content folder \"{}\"", folder));
        }
    }
    // Makes missing parents too; a folder that is already there is no error.
    std::filesystem::create_directories(options.dataDir, error);
    // A saved game can be played on a read-only disk: every save reports it, until one can be written again.
    const int needed = !error && std::filesystem::is_empty(options.dataDir, error) ? R_OK | W_OK | X_OK : R_OK | X_OK;
    // Skipped when the folder could not be made or looked into, so the first reason is the one
    // reported. The reason for a refusal here is copied from errno, so that all these failures
    // share the message below.
    if (!error && access(options.dataDir.c_str(), needed) != 0) {
        error.assign(errno, std::generic_category());
    }
    if (error) {
        throw OptionError(fmt::format("cannot use the data folder \"{}\": {}", options.dataDir, error.message()));
    }
    // Comes last because the lock opens the folder, which has to exist by then.
    return DataFolderLock(options.dataDir);
}

} // namespace veyla::app
