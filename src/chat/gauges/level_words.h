#pragma once

#include <string>
#include <string_view>

namespace veyla::chat {

/// The translation of a trust or bonding level.
std::string LevelWord(std::string_view word);
/// The translation of a status. One that has no term stands as it is, and before the first there is a dash.
std::string StatusWord(const std::string& status);
/// A caption's translation, followed by a reading in the gauges' colour.
std::string CaptionWithReading(std::string_view captionTerm, std::string_view separator, std::string_view reading);

} // namespace veyla::chat
