/*
 * Turns the names of levels and statuses into translated text, and joins a caption to its coloured
 * reading.
 */
#include "chat/gauges/level_words.h"

#include "engine/resources/terms.h"
#include "framework/ui/localized_text.h"

#include <fmt/core.h>

namespace veyla::chat {

std::string LevelWord(std::string_view word) {
    return Localize(fmt::format("Mood/[{}]", word));
}

std::string StatusWord(const std::string& status) {
    // The text "null" counts as no status, just like an empty string, and gives the dash.
    if (status.empty() || status == "null")
        return "—";
    const std::string word = Terms::Translate("Mood/" + status);
    return word.empty() ? status : word;
}

std::string CaptionWithReading(std::string_view captionTerm, std::string_view separator, std::string_view reading) {
    return fmt::format("{}{}<color=#81FFEBFF>{}</color>", Localize(captionTerm), separator, reading);
}

} // namespace veyla::chat
