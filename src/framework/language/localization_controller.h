#pragma once

#include "engine/core/component.h"
#include "engine/text/font.h"
#include "framework/language/languages.h"

#include <optional>
#include <string>

namespace veyla {

// NOLINTBEGIN(readability-identifier-naming): the values are constants to those who read them.
/// A font and the chat's metrics for it, in canvas units.
struct FontConfiguration {
    veyla::Font Font;
    int FONT_SIZE = 5;
    /// The input line's height scaler for one line, and its growth with each further line.
    float INITIAL_SCALER = 1;
    float SCALER_DELTA = 0.2f;
    /// A sentence cell's preferred height with one line, and for each further line.
    int SENTENCE_BASE_PREFERRED_HEIGHT = 16;
    int SENTENCE_DELTA_PREFERRED_HEIGHT = 14;
    /// A sentence's height with one line, and for each further line.
    float SENTENCE_HEIGHT_ONELINE = 16.5f;
    float SENTENCE_HEIGHT_DELTA = 14;
    /// The input line's base height.
    int BASE_ORIGINAL_HEIGHT = 24;
};
// NOLINTEND(readability-identifier-naming)

struct FontGroupConfiguration {
    /// The phone font on a phone, and the standard one otherwise.
    const FontConfiguration& DeviceFont() const;

    FontConfiguration standardFont;
    FontConfiguration phoneFont;
};

/// Applies the player's choice of language, and knows the fonts of the language groups.
class LocalizationController : public Singleton<LocalizationController> {
public:
    /// Null for FontGroup::NONE.
    static const FontGroupConfiguration* FontsOf(FontGroup group);
    /// Null when the current language keeps the texts' own fonts.
    static const FontGroupConfiguration* CurrentFonts() { return FontsOf(CurrentLanguage().fontGroup); }
    /// The standard font of the current language's group, if it has one.
    static std::optional<Font> GetCurrentLanguageFont();

    /// Switches language by the player's choice. A different one erases the current game and is stored at once.
    void SaveLanguage(const std::string& code);
    /// Switches language and touches no save, as for the stored language at start-up.
    void ApplyLanguage(const std::string& code);

    /// The code last applied; empty until then.
    std::string currentLanguage;

private:
    void OnCreate() override;
    void OnStart() override;
};

} // namespace veyla
