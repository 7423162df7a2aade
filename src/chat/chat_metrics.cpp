/*
 * Works out the chat's measurements in three steps, each overriding the one before: the defaults
 * for a phone or a tablet, then the current font group's configuration, then the item marker for
 * the language. The result is a plain value computed at each call, so a holder must ask again
 * after a change of language.
 */
#include "chat/chat_metrics.h"

#include "engine/resources/terms.h"
#include "framework/language/languages.h"
#include "framework/language/localization_controller.h"
#include "framework/scaling/device_detector.h"
#include "framework/scaling/perfect_pixel.h"

#include <algorithm>

namespace veyla::chat {
namespace {

constexpr ItemMarkerMetrics PHONE_MARKER{{16, 9}, 22};
constexpr ItemMarkerMetrics TABLET_MARKER{{14, 8}, 17};

struct LanguageMarkers {
    std::string_view language;
    ItemMarkerMetrics phone;
    // Rows that give only a phone marker, such as "ru" and "fr", use the general tablet marker.
    ItemMarkerMetrics tablet = TABLET_MARKER;
};

// Only languages that need another badge have a row. The codes must match Terms::Language()
// exactly, which is why "zh" and "zh-tw" both stand here with equal values.
constexpr LanguageMarkers MARKERS[] = {
    {"ja", {{30, 11}, 35}, {{21.5f, 9}, 26}},
    {"ko", {{17, 11}, 21}, {{20, 8}, 23}},
    {"zh", {{13.5f, 11}, 17}, {{13, 9}, 17}},
    {"zh-tw", {{13.5f, 11}, 17}, {{13, 9}, 17}},
    {"de", {{25, 11}, 27}, {{20, 8}, 23}},
    {"ru", {{31, 11}, 33}},
    {"fr", {{22, 11}, 27}},
};

constexpr ChatMetrics TABLET{.cellHeight = 12,
                             .lineHeight = 7,
                             .sentenceHeight = 12.5f,
                             .sentenceHeightDelta = 7,
                             .initialScaler = 1,
                             .scalerDelta = 0.07f,
                             .itemMarker = TABLET_MARKER};
// These figures hold in full only while there is no font group. TakeFontMetrics replaces the
// scalers for every language and the heights for all but Korean.
constexpr ChatMetrics PHONE{.cellHeight = DeviceDetector::K_PHONE_SENTENCE_BASE_PREFERRED_HEIGHT,
                            .lineHeight = DeviceDetector::K_PHONE_SENTENCE_DELTA_PREFERRED_HEIGHT,
                            .sentenceHeight = DeviceDetector::K_PHONE_SENTENCE_HEIGHT_ONELINE,
                            .sentenceHeightDelta = DeviceDetector::K_PHONE_SENTENCE_HEIGHT_DELTA,
                            .initialScaler = DeviceDetector::K_PHONE_INITIAL_SCALER,
                            .scalerDelta = 2 * DeviceDetector::K_PHONE_SCALER_DELTA,
                            .itemMarker = PHONE_MARKER};

void TakeFontMetrics(ChatMetrics& metrics, const FontGroupConfiguration& fonts) {
    const FontConfiguration& font = fonts.DeviceFont();
    const bool isKorean = CurrentLanguage().fontGroup == FontGroup::KOREAN;
    metrics.initialScaler = font.INITIAL_SCALER;
    metrics.scalerDelta = font.SCALER_DELTA;
    metrics.answerFontSize = static_cast<float>(font.FONT_SIZE);
    // Korean measures a typed line by the device's own font, the others by the group's standard
    // font. The pixel scale converts the height to the text's units.
    metrics.baseSizeForCurrentLanguage =
        static_cast<float>((isKorean ? font : fonts.standardFont).BASE_ORIGINAL_HEIGHT * StandardPixelScale());
    // Korean keeps the device's default heights for cells and scrolling, and hasCloseLines stays
    // false.
    if (isKorean)
        return;
    metrics.cellHeight = static_cast<float>(font.SENTENCE_BASE_PREFERRED_HEIGHT);
    metrics.lineHeight = static_cast<float>(font.SENTENCE_DELTA_PREFERRED_HEIGHT);
    metrics.sentenceHeight = font.SENTENCE_HEIGHT_ONELINE;
    metrics.sentenceHeightDelta = font.SENTENCE_HEIGHT_DELTA;
    metrics.hasCloseLines = true;
}

} // namespace

ChatMetrics ChatMetrics::Current() {
    const bool isPhone = DeviceDetector::IsPhone();
    ChatMetrics metrics = isPhone ? PHONE : TABLET;
    // Without fonts the defaults remain, including 110 for the typed line's height and 5 for the
    // answer's font size.
    if (const FontGroupConfiguration* fonts = LocalizationController::CurrentFonts())
        TakeFontMetrics(metrics, *fonts);
    // Comes last, since the font step leaves the marker alone. "ru" on a tablet finds its row and
    // gets 14 by 8 with an inset of 17; a language without a row keeps the device's marker.
    const auto* const markers = std::ranges::find(MARKERS, Terms::Language(), &LanguageMarkers::language);
    if (markers != std::end(MARKERS))
        metrics.itemMarker = isPhone ? markers->phone : markers->tablet;
    return metrics;
}

} // namespace veyla::chat
