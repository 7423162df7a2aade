#pragma once

#include "engine/core/service.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace veyla {

/// The engine's small key-value store, `preferences.json` in the data folder. It is no part of a saved game.
///
/// Changes are written by `Flush`, which the engine also calls at pause and quit. A damaged file is set aside.
class Preferences : public Service<Preferences> {
public:
    /// With an empty folder the values live in memory only.
    explicit Preferences(const std::string& dataFolder);

    static bool HasKey(std::string_view key);
    /// The fallback also stands for a value of the other type.
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteAll();

    /// Replaces the file atomically if anything changed. A failure is logged, and the next flush tries again.
    static bool Flush();

private:
    using Entry = std::variant<int, std::string>;

    void Load();
    void Set(std::string_view key, Entry value);

    std::string path;
    std::map<std::string, Entry, std::less<>> entries;
    bool changed = false;
};

} // namespace veyla
