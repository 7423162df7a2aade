#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace veyla {

enum class LogLevel { DEBUG, INFO, WARNING, ERROR };

/// The log on standard error. It works without an engine. Errors always show.
class Log {
public:
    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::DEBUG, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::INFO, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::WARNING, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::ERROR, format, fmt::make_format_args(args...));
    }

    /// Starts the log afresh, showing warnings and errors or from the level that the user chose.
    static void Reset(std::optional<LogLevel> chosenLevel);
    /// The game's own switch: off leaves only errors. A level chosen by the user holds over it.
    static void SetEnabled(bool enabled);

private:
    static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
};

/// Hears every line of the log, shown or not, for as long as it exists. It must not log.
class LogHook {
public:
    using Function = std::function<void(LogLevel, std::string_view)>;

    explicit LogHook(Function function);
    ~LogHook();
    LogHook(const LogHook&) = delete;
    LogHook& operator=(const LogHook&) = delete;

private:
    Function function;
};

/// A class's name as written in the code, without namespaces.
std::string TypeName(const std::type_info& type);

/// Runs game code so that its failure costs a log line and not the frame. False when it failed.
template <class Function>
bool Guarded(Function&& function) {
    try {
        function();
        return true;
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return false;
    }
}

} // namespace veyla
