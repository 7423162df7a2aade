/*
 * Splits a script's command into words and binds it to a method that an object has registered.
 * Binding finds the object, fits the arguments to the number of parameters and has them read, but
 * runs nothing: the caller gets a call to make, or null after an error is logged.
 */
#include "story/runner/command_table.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/world.h"

#include <cmath>

namespace veyla::story {

CommandLine::CommandLine(std::string text) : text(std::move(text)) {
    // The parameter has been moved from and hides the member, so the words must come from
    // `this->text`. "PauseGiveItem Bag key" gives the name, the object "Bag" and one argument,
    // "key".
    const std::vector<std::string_view> words = Split(this->text, ' ');
    name = words[0];
    if (words.size() > 1) {
        object = words[1];
        arguments.assign(words.begin() + 2, words.end());
    }
}

CommandTable::Call CommandTable::Bind(const CommandLine& line) {
    // The object must have both the name and the command, so a namesake without the command
    // doesn't get in the way. If several fit, the first one found is used.
    const auto carriesCommand = [&line](const Object& candidate) {
        const CommandTable* table = candidate.Name() == line.object ? candidate.Get<CommandTable>() : nullptr;
        return table && table->commands.contains(line.name);
    };
    const std::vector<Object*> carriers = World::FindAll(carriesCommand);
    if (carriers.empty()) {
        Log::Error("Command \"{}\": no object \"{}\" has a command {}", line.text, line.object, line.name);
        return nullptr;
    }

    const Entry& entry = carriers.front()->Get<CommandTable>()->commands.at(line.name);
    // Tested before the resize below, which would silently drop the surplus.
    if (line.arguments.size() > entry.parameterCount) {
        Log::Error("Command \"{}\": {} takes {} arguments, not {}", line.text, line.name, entry.parameterCount,
                   line.arguments.size());
        return nullptr;
    }
    std::vector<std::string> arguments = line.arguments;
    // `bind` takes a word for each parameter without looking for the end, so the list must have
    // exactly this size.
    arguments.resize(entry.parameterCount);
    Call call = entry.bind(arguments);
    if (!call)
        Log::Error("Command \"{}\": an argument is missing or cannot be read", line.text);
    return call;
}

std::vector<std::string> CommandTable::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : commands)
        names.push_back(name);
    return names;
}

std::optional<float> CommandTable::ParseFinite(std::string_view word) {
    // An infinity or NaN counts as unreadable, so it can't reach a command as an argument.
    const std::optional<float> number = ParseNumber(word);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

} // namespace veyla::story
