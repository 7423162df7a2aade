#pragma once

#include <cstdint>
#include <string_view>

namespace veyla {

/// Whose forms the Chinese characters take. Every face has the letters of all the game's languages.
enum class FontRegion : uint8_t {
    AUTOMATIC, ///< Japanese beside kana, Korean beside Hangul, otherwise by `Fonts::SetLanguage`.
    SIMPLIFIED_CHINESE,
    TRADITIONAL_CHINESE,
    JAPANESE,
    KOREAN,
};

/// A face of Noto Sans CJK.
struct Font {
    FontRegion region = FontRegion::AUTOMATIC;
    bool bold = false;

    /// From a name such as "Noto Sans CJK JP" or "Noto Sans CJK SC Bold". A name without a region is automatic.
    static Font Named(std::string_view name);

    bool operator==(const Font&) const = default;
};

inline constexpr Font REGULAR_FONT{};
inline constexpr Font BOLD_FONT{.bold = true};

} // namespace veyla
