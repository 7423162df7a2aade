/*
 * Runs outside programs and gives them a temporary folder of their own. Each run sends its output
 * to the file "log" in that folder, which is read back once the program has ended and serves as
 * the result or as the error's text.
 */
#include "baker/sound/programs.h"

#include "baker/error.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace veyla::baker {

Scratch::Scratch() {
    std::string pattern = (fs::temp_directory_path() / "veyla-bake-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        Fail("cannot make the temporary folder {}", pattern);
    folder = pattern;
}

Scratch::~Scratch() {
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(folder, ignored);
}

std::string Scratch::Read(std::string_view name) const {
    std::optional<std::string> bytes = ReadFile(folder / name);
    if (!bytes)
        Fail("{} was not made", name);
    return std::move(*bytes);
}

std::string Scratch::Run(std::vector<std::string> command) const {
    // The extra element stays null and marks the end of the argument list.
    std::vector<char*> arguments(command.size() + 1);
    for (size_t index = 0; index < command.size(); ++index)
        arguments[index] = command[index].data();

    const std::string log = PathOf("log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRWXU);
    // Must follow the opening of stdout, or stderr would go to the baker's own output instead of
    // the log.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, command.at(0).c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure)
        Fail("cannot run {}: {}", command[0], std::generic_category().message(failure));

    int status = 0;
    // A program that a signal ended counts as failed too.
    const bool succeeded = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::string printed = Read("log");
    // If there is nothing but newlines, `npos + 1` wraps to 0 and the whole text is erased.
    printed.erase(printed.find_last_not_of('\n') + 1);
    if (!succeeded)
        Fail("{} failed: {}", command[0], printed);
    return printed;
}

} // namespace veyla::baker
