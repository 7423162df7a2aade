#pragma once

#include <fmt/core.h>

#include <array>
#include <string>
#include <string_view>

namespace veyla::story::save_files {

inline constexpr const char* VARIABLES = "CURRENT_SAVE.txt";
inline constexpr const char* TRANSCRIPT = "CURRENT_SCRIPT.txt";
inline constexpr const char* GLOBALS = "GLOBAL_SAVE.txt";
inline constexpr const char* NOTIFICATIONS = "NOTIFICATIONS.txt";
inline constexpr const char* RANDOMIZATION = "RANDOMIZATION.txt";
/// The preference record.
inline constexpr const char* RECORD = "master_save.txt";

inline constexpr std::array EXCLUDING_BASELINES{VARIABLES, TRANSCRIPT, GLOBALS, NOTIFICATIONS, RANDOMIZATION};

/// The story variables as they were when that chapter ended.
inline std::string BaselineVariables(int chapter) {
    return fmt::format("{}_BASELINE_SAVE.txt", chapter);
}

/// The transcript as it was when that chapter ended.
inline std::string BaselineTranscript(int chapter) {
    return fmt::format("{}_BASELINE_SCRIPT.txt", chapter);
}

inline bool IsBaseline(std::string_view name) {
    return name.ends_with("_BASELINE_SAVE.txt") || name.ends_with("_BASELINE_SCRIPT.txt");
}

} // namespace veyla::story::save_files
