#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace veyla::baker {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path);
/// Creates the folders on the way.
void WriteFile(const fs::path& path, std::string_view bytes);
/// An absent file has a hash of its own, so that its arrival counts as a change.
std::uint64_t HashOf(const std::optional<std::string>& bytes);

/// What baking one source read and wrote, by paths relative to the content and the baked folder.
struct Record {
    std::map<std::string, std::uint64_t> inputs;
    std::vector<std::string> outputs;
};

/// The only way to the files while one source is baked, so that its record is complete.
class Workspace {
public:
    Workspace(fs::path content, fs::path baked) : content(std::move(content)), baked(std::move(baked)) {}

    std::optional<std::string> TryRead(const std::string& path);
    std::string Read(const std::string& path);
    void Write(const std::string& path, std::string_view bytes);

    const Record& GetRecord() const { return record; }

private:
    fs::path content;
    fs::path baked;
    Record record;
};

/// The path without its extension.
std::string StemOf(const std::string& path);

} // namespace veyla::baker
