/*
 * Prepares the font metrics of the language groups as constants and applies the chosen language.
 * Each switch goes through Terms, whose signal passes the new language on to Fonts. SaveLanguage
 * puts erasing and storing in front of ApplyLanguage, which alone does the switch and records the
 * code.
 */
#include "framework/language/localization_controller.h"

#include "engine/resources/terms.h"
#include "engine/text/fonts.h"
#include "framework/events/framework_events.h"
#include "framework/ports.h"
#include "framework/scaling/device_detector.h"

namespace veyla {
namespace {

/// The heights are those of lines of that size in the chat's bubbles.
constexpr FontGroupConfiguration GroupOf(FontRegion region, int size) {
    const auto letters = static_cast<float>(size);
    // A size of 6 gives preferred heights of 14 and 7 and sentence heights of 14.5 and 7; a size
    // of 5 gives 13, 6, 13.5 and 6.
    const FontConfiguration standard{.Font = {region},
                                     .FONT_SIZE = size,
                                     .SENTENCE_BASE_PREFERRED_HEIGHT = size + 8,
                                     .SENTENCE_DELTA_PREFERRED_HEIGHT = size + 1,
                                     .SENTENCE_HEIGHT_ONELINE = letters + 8.5f,
                                     .SENTENCE_HEIGHT_DELTA = letters + 1};
    // The phone variant keeps the font, its size and the growth per further sentence line; only
    // the scalers and the one-line heights differ.
    FontConfiguration phone = standard;
    phone.INITIAL_SCALER = DeviceDetector::K_PHONE_INITIAL_SCALER;
    phone.SCALER_DELTA = DeviceDetector::K_PHONE_SCALER_DELTA;
    phone.SENTENCE_BASE_PREFERRED_HEIGHT = DeviceDetector::K_PHONE_SENTENCE_BASE_PREFERRED_HEIGHT;
    phone.SENTENCE_HEIGHT_ONELINE = DeviceDetector::K_PHONE_SENTENCE_HEIGHT_ONELINE;
    return {standard, phone};
}

constexpr FontGroupConfiguration JAPANESE_FONTS = GroupOf(FontRegion::JAPANESE, 6);
constexpr FontGroupConfiguration KOREAN_FONTS = GroupOf(FontRegion::KOREAN, 5);
/// Both Chinese scripts share the group; the automatic face takes the forms of whichever is current.
constexpr FontGroupConfiguration CHINESE_FONTS = GroupOf(FontRegion::AUTOMATIC, 6);
constexpr FontGroupConfiguration RUSSIAN_FONTS = GroupOf(FontRegion::AUTOMATIC, 5);

} // namespace

const FontConfiguration& FontGroupConfiguration::DeviceFont() const {
    return DeviceDetector::IsPhone() ? phoneFont : standardFont;
}

// The pointers lead to constants, so callers may keep them and must not free them.
const FontGroupConfiguration* LocalizationController::FontsOf(FontGroup group) {
    switch (group) {
    case FontGroup::JAPANESE:
        return &JAPANESE_FONTS;
    case FontGroup::KOREAN:
        return &KOREAN_FONTS;
    case FontGroup::CHINESE:
        return &CHINESE_FONTS;
    case FontGroup::RUSSIAN:
        return &RUSSIAN_FONTS;
    case FontGroup::NONE:
        break;
    }
    return nullptr;
}

std::optional<Font> LocalizationController::GetCurrentLanguageFont() {
    const FontGroupConfiguration* fonts = CurrentFonts();
    // Both variants of a group share one font, so the device does not matter here.
    return fonts ? std::optional(fonts->standardFont.Font) : std::nullopt;
}

void LocalizationController::OnCreate() {
    GetObject().KeepAcrossScenes();
    // The connection must exist before OnStart sets a first language, or Fonts would miss that
    // change.
    Terms::LanguageChanged().Connect(this, [] { Fonts::SetLanguage(Terms::Language()); });
}

// What shows before the save has been read, such as the real-name form, is in a new player's language.
void LocalizationController::OnStart() {
    // A language that is already set is kept. This goes around ApplyLanguage, so currentLanguage
    // stays empty.
    if (Terms::Language().empty())
        Terms::SetLanguage(PersistencePort::Get().StoredLanguage());
}

void LocalizationController::SaveLanguage(const std::string& code) {
    // The comparison must come before ApplyLanguage overwrites currentLanguage: with "en" applied,
    // "en" erases nothing and "ja" does. Without a connected port the language still switches, but
    // nothing is erased or stored.
    if (code != currentLanguage && PersistencePort::IsConnected()) {
        PersistencePort::Get().ClearAllPersistentData();
        QueueEvent(ClearDataEvent{});
        // Storing follows the clearing, so that the clearing cannot take the new code with it.
        PersistencePort::Get().PersistLanguage(code);
    }
    ApplyLanguage(code);
}

void LocalizationController::ApplyLanguage(const std::string& code) {
    Terms::SetLanguage(code);
    currentLanguage = code;
}

} // namespace veyla
