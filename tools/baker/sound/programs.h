#pragma once

#include "baker/workspace.h"

namespace veyla::baker {

/// A temporary folder for the files that outside programs read and write. It is removed with this object.
class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::string PathOf(std::string_view name) const { return (folder / name).string(); }
    std::string Read(std::string_view name) const;
    /// Runs a program without a shell and gives what it printed. Throws that when the program fails.
    std::string Run(std::vector<std::string> command) const;

private:
    fs::path folder;
};

} // namespace veyla::baker
