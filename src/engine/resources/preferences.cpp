/*
 * Keeps integers and strings under text keys in an ordered map, which is filled from a JSON file
 * at construction and written back by Flush. The static methods reach that map through Current(),
 * and the setters just mark it as changed, so a new value stays in memory until a flush. An empty
 * path means memory only, either because no folder was given or because a damaged file could not
 * be moved away.
 */
#include "engine/resources/preferences.h"

#include "engine/core/log.h"
#include "engine/resources/file_system.h"
#include "engine/resources/json.h"

namespace veyla {

namespace {

// Null both for an absent key and for a value of the other type, which is how the getters come to
// use their fallback.
template <typename Value, typename Entries>
const Value* Find(const Entries& entries, std::string_view key) {
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : std::get_if<Value>(&found->second);
}

} // namespace

Preferences::Preferences(const std::string& dataFolder) {
    if (!dataFolder.empty()) {
        path = dataFolder + "/preferences.json";
        Load();
    }
}

bool Preferences::HasKey(std::string_view key) {
    return Current().entries.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(Current().entries, key);
    return value != nullptr ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(Current().entries, key);
    return value != nullptr ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Current().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Current().Set(key, std::string(value));
}

void Preferences::DeleteAll() {
    Preferences& store = Current();
    // With a plain assignment, a second DeleteAll before the flush would find the map empty and
    // reset the mark, and the old file would stay as it was.
    store.changed |= !store.entries.empty();
    store.entries.clear();
}

bool Preferences::Flush() {
    Preferences& store = Current();
    if (!store.changed || store.path.empty()) {
        return true;
    }
    Json document = Json::Object();
    for (const auto& [key, entry] : store.entries) {
        document.Set(key, std::visit([](const auto& value) { return Json(value); }, entry));
    }
    const std::string text = document.Write({.indented = true}) + "\n";
    if (const std::error_code error = FileSystem::Disk().ReplaceDurably(store.path, text)) {
        Log::Error("Could not write {}: {}", store.path, error.message());
        return false;
    }
    store.changed = false;
    return true;
}

void Preferences::Load() {
    std::string text;
    const std::error_code error = FileSystem::Disk().Read(path, text);
    // Normal on a first start: the path is kept, so a later flush creates the file.
    if (error == std::errc::no_such_file_or_directory) {
        return;
    }
    const std::optional<Json> document = Json::Parse(text);
    if (error || !document || !document->IsObject()) {
        const std::optional<std::string> setAside = FileSystem::Disk().SetAside(path);
        Log::Error("Could not read {}; it is kept as {}", path, setAside.value_or(path));
        // The damaged file still lies at the path. Without a path Flush writes nothing, so it
        // cannot overwrite that file.
        if (!setAside) {
            path.clear();
        }
        return;
    }
    // Fills the map directly instead of through Set, so that loading does not count as a change.
    for (const auto& [key, value] : document->Members()) {
        entries[key] = value.IsString() ? Entry(value.String()) : Entry(value.Int());
    }
}

void Preferences::Set(std::string_view key, Entry value) {
    const auto found = entries.find(key);
    // Setting an equal value causes no write. The type counts too: the number 1 and the text "1"
    // differ.
    if (found == entries.end() || found->second != value) {
        entries[std::string(key)] = std::move(value);
        changed = true;
    }
}

} // namespace veyla
