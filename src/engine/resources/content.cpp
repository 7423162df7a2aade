/*
 * Turns resource names into paths by trying the root folders in order, then reads, lists or parses
 * what is there. Name lookups all pass through FindAll, and both listings through ListWith; each
 * asks StaysInside first. Table and RecordSlot keep their results in maps of the current Content,
 * which grow on demand.
 */
#include "engine/resources/content.h"

#include "engine/core/log.h"
#include "engine/resources/file_system.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace veyla {

namespace {

namespace fs = std::filesystem;

// Compares whole path components, so "a/../b" is refused while "a..b" passes. A zero byte is
// refused because C file calls would end the path there and use a shorter name than the one
// checked.
bool StaysInside(std::string_view name) {
    if (name.starts_with('/') || name.find('\0') != std::string_view::npos) {
        return false;
    }
    const fs::path path(name);
    return std::find(path.begin(), path.end(), "..") == path.end();
}

template <typename Iterator>
std::vector<std::string> ListWith(std::string_view folder, std::string_view suffix) {
    if (!StaysInside(folder)) {
        return {};
    }
    // The set merges a name found under several roots into one entry and sorts the result.
    std::set<std::string> names;
    for (const std::string& root : Content::Folders()) {
        std::error_code error;
        // A folder missing under this root gives an end iterator, so the root is skipped without a
        // throw. An absolute `folder` would make `/` discard the root, which the check above rules
        // out.
        for (Iterator entry(fs::path(root) / folder, error), end; entry != end; entry.increment(error)) {
            if (entry->is_regular_file(error) && entry->path().native().ends_with(suffix)) {
                names.insert(entry->path().lexically_relative(root));
            }
        }
    }
    return {names.begin(), names.end()};
}

} // namespace

Content::Content(std::vector<std::string> folders) : folders(std::move(folders)) {}

const std::vector<std::string>& Content::Folders() {
    return Current().folders;
}

std::optional<std::string> Content::Find(std::string_view name) {
    std::vector<std::string> paths = FindAll(name);
    return paths.empty() ? std::nullopt : std::optional(std::move(paths.front()));
}

std::vector<std::string> Content::FindAll(std::string_view name) {
    std::vector<std::string> paths;
    if (!StaysInside(name)) {
        return paths;
    }
    for (const std::string& folder : Folders()) {
        std::string path = fmt::format("{}/{}", folder, name);
        // Size gives nothing for a folder, so only regular files count as found.
        if (FileSystem::Disk().Size(path)) {
            paths.push_back(std::move(path));
        }
    }
    return paths;
}

bool Content::Exists(std::string_view name) {
    return Find(name).has_value();
}

std::optional<std::string> Content::Read(std::string_view name) {
    const std::optional<std::string> path = Find(name);
    if (!path) {
        return std::nullopt;
    }
    std::string bytes;
    if (const std::error_code error = FileSystem::Disk().Read(*path, bytes)) {
        Log::Error("{}: {}", *path, error.message());
        return std::nullopt;
    }
    return bytes;
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view suffix) {
    return ListWith<fs::directory_iterator>(folder, suffix);
}

std::vector<std::string> Content::ListTree(std::string_view folder, std::string_view suffix) {
    return ListWith<fs::recursive_directory_iterator>(folder, suffix);
}

Json Content::ReadJson(std::string_view name) {
    const std::optional<std::string> text = Read(name);
    if (!text) {
        Log::Error("{}: not found in the content folders", name);
        return {};
    }
    return Json::ParseContent(*text, name);
}

// A failed read is kept as null too, so its error is logged once and the file is not tried again.
// Map nodes do not move, so the reference stays valid as more tables are added.
const Json& Content::Table(std::string_view name) {
    auto& tables = Current().tables;
    auto found = tables.find(name);
    if (found == tables.end()) {
        found = tables.emplace(name, ReadJson(name)).first;
    }
    return found->second;
}

// A first request creates an empty slot, which Load sees as null and fills.
std::shared_ptr<const void>& Content::RecordSlot(std::string_view name, std::type_index type) {
    return Current().records[{std::string(name), type}];
}

} // namespace veyla
