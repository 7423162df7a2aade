/*
 * Gives a test a folder of its own under the system's temporary directory and deletes it with
 * everything in it at the end.
 */
#include "support/temp_folder.h"

#include "engine/resources/file_system.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace veyla {

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "veyla-test-XXXXXX") {
    // Fills in the X's in place, so the path then holds the real name.
    if (mkdtemp(path.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), path);
    }
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string TempFolder::PathOf(std::string_view name) const {
    return path + "/" + std::string(name);
}

void TempFolder::Write(std::string_view name, std::string_view bytes) const {
    // Lets a name such as "a/b.json" bring its own subfolder.
    std::filesystem::create_directories(std::filesystem::path(PathOf(name)).parent_path());
    if (const std::error_code error = FileSystem::Disk().Write(PathOf(name), 0, bytes)) {
        throw std::system_error(error, PathOf(name));
    }
}

std::optional<std::string> TempFolder::Read(std::string_view name) const {
    std::string bytes;
    // A failed read gives nullopt, an empty file an empty string.
    return FileSystem::Disk().Read(PathOf(name), bytes) ? std::nullopt : std::optional(bytes);
}

} // namespace veyla
