/*
 * Reads and writes whole files, and keeps a record of what one bake touched. Workspace resolves
 * paths against its two folders but records them as given, with a hash for each input.
 */
#include "baker/workspace.h"

#include "baker/error.h"

#include <fstream>
#include <sstream>

namespace veyla::baker {

// An empty file gives an empty string; only a file that cannot be opened gives nothing.
std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    std::error_code ignored; // The write below fails as well, and names the file.
    fs::create_directories(path.parent_path(), ignored);
    std::ofstream file(path, std::ios::binary);
    // The flush brings out errors that would otherwise wait in the buffer until the destructor,
    // which cannot report them.
    if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush())
        Fail("cannot write {}", path.string());
}

std::uint64_t HashOf(const std::optional<std::string>& bytes) {
    return bytes ? std::hash<std::string>()(*bytes) : 0;
}

std::optional<std::string> Workspace::TryRead(const std::string& path) {
    std::optional<std::string> bytes = ReadFile(content / path);
    // Recorded even when the file is absent, and so before Read fails on it.
    record.inputs[path] = HashOf(bytes);
    return bytes;
}

std::string Workspace::Read(const std::string& path) {
    std::optional<std::string> bytes = TryRead(path);
    if (!bytes)
        Fail("cannot read {}", path);
    return std::move(*bytes);
}

void Workspace::Write(const std::string& path, std::string_view bytes) {
    WriteFile(baked / path, bytes);
    // Reached only once the file is written, since WriteFile throws otherwise.
    record.outputs.push_back(path);
}

std::string StemOf(const std::string& path) {
    return fs::path(path).replace_extension().string();
}

} // namespace veyla::baker
