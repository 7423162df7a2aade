#pragma once

#include "engine/core/component.h"
#include "engine/core/strings.h"

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace veyla::story {

/// A command as a script writes it: `Name Object arguments...`, split at every single blank.
struct CommandLine {
    explicit CommandLine(std::string text);

    /// Commands that begin with "Play" or "Pause" take time, and the story waits for them.
    bool IsAwaited() const { return name.starts_with("Play") || name.starts_with("Pause"); }

    std::string text;
    std::string name;
    std::string object;
    std::vector<std::string> arguments;
};

/// The script commands that an object carries. Scripts reach them by the object's name.
class CommandTable : public Component {
public:
    /// A command with its arguments read. Calling it does a plain command's work, or gives the routine to wait for.
    using Call = std::function<Routine()>;

    /// Registers a method that returns nothing or a Routine. Its parameters say how the arguments are read: as
    /// std::string, int, float, bool, or a type with `static std::optional<T> Parse(std::string_view)`.
    template <class Target, class Result, class... Parameters>
    void Add(std::string name, Target* target, Result (Target::*method)(Parameters...)) {
        const auto bind = [target = Handle<Target>(target), method](std::span<const std::string> words) -> Call {
            auto word = words.begin();
            const std::tuple arguments{Parse<std::decay_t<Parameters>>(*word++)...};
            if (word != words.end() ||
                !std::apply([](const auto&... each) { return (each.has_value() && ...); }, arguments))
                return nullptr;
            return [=]() -> Routine {
                const auto invoke = [&](const auto&... each) { return ((*target).*method)(*each...); };
                if constexpr (std::is_void_v<Result>) {
                    std::apply(invoke, arguments);
                    return {};
                } else {
                    return std::apply(invoke, arguments);
                }
            };
        };
        commands[std::move(name)] = {sizeof...(Parameters), bind};
    }

    /// Finds the command on the active object that the line names, and reads its arguments; missing ones are empty
    /// texts. What is wrong with the line is logged as an error, and gives no call.
    static Call Bind(const CommandLine& line);

    std::vector<std::string> Names() const;

private:
    struct Entry {
        std::size_t parameterCount = 0;
        std::function<Call(std::span<const std::string>)> bind;
    };

    template <class T>
    static std::optional<T> Parse(const std::string& word) {
        if constexpr (std::is_same_v<T, std::string>)
            return word;
        else if constexpr (std::is_same_v<T, int>)
            return ParseInteger(word);
        else if constexpr (std::is_same_v<T, float>)
            return ParseFinite(word);
        else if constexpr (std::is_same_v<T, bool>)
            return ParseBool(word);
        else
            return T::Parse(word);
    }

    static std::optional<float> ParseFinite(std::string_view word);

    std::map<std::string, Entry, std::less<>> commands;
};

} // namespace veyla::story
