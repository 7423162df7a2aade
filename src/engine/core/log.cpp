/*
 * Formats log lines and passes them to standard error and to the registered hooks. One shared
 * state, built on first use, holds the logger, the threshold and the hooks, so logging needs no
 * setup. Write applies the threshold to the output alone; hooks hear everything.
 */
#include "engine/core/log.h"

#include <cxxabi.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

namespace veyla {
namespace {

struct LogState {
    LogState() {
        // Lets all levels through, since spdlog's default would drop debug lines; LowestShown does
        // the filtering.
        logger.set_level(spdlog::level::debug);
        logger.set_pattern("[%l] %v");
    }

    LogLevel LowestShown() const { return chosenLevel.value_or(enabled ? LogLevel::WARNING : LogLevel::ERROR); }

    spdlog::logger logger{"veyla", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::optional<LogLevel> chosenLevel;
    bool enabled = true;
    // Points into living LogHook objects, which cannot be copied and remove themselves on
    // destruction.
    std::vector<const LogHook::Function*> hooks;
};

LogState& State() {
    static LogState state;
    return state;
}

} // namespace

void Log::Reset(std::optional<LogLevel> chosenLevel) {
    State().chosenLevel = chosenLevel;
    State().enabled = true;
}

void Log::SetEnabled(bool enabled) {
    State().enabled = enabled;
}

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    // Indexed by LogLevel, so the order must match that enum.
    constexpr std::array SINK_LEVELS{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                     spdlog::level::err};
    LogState& state = State();
    const bool shown = level >= state.LowestShown();
    // Skips the formatting when nobody would receive the line.
    if (!shown && state.hooks.empty())
        return;

    const std::string line = fmt::vformat(format, args);
    if (shown)
        state.logger.log(SINK_LEVELS[static_cast<std::size_t>(level)], spdlog::string_view_t{line});
    for (const LogHook::Function* hook : state.hooks)
        (*hook)(level, line);
}

LogHook::LogHook(Function function) : function(std::move(function)) {
    State().hooks.push_back(&this->function);
}

LogHook::~LogHook() {
    std::erase(State().hooks, &function);
}

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> demangled{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free};
    const std::string name = demangled ? demangled.get() : type.name();
    // Searches backwards from the first '<', so colons in template arguments don't count:
    // "veyla::Handle<veyla::Door>" becomes "Handle<veyla::Door>".
    const std::size_t lastColon = name.rfind(':', name.find('<'));
    return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

} // namespace veyla
