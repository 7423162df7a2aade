#include "chat/chat_metrics.h"

#include "framework/language/languages.h"
#include "framework/language/localization_controller.h"
#include "framework/scaling/device_detector.h"

namespace veyla::chat {
namespace {

constexpr ChatMetrics TABLET{.cellHeight = 12, .lineHeight = 7, .initialScaler = 1, .scalerDelta = 0.07f};
constexpr ChatMetrics PHONE{.cellHeight = DeviceDetector::K_PHONE_SENTENCE_BASE_PREFERRED_HEIGHT,
                            .lineHeight = DeviceDetector::K_PHONE_SENTENCE_DELTA_PREFERRED_HEIGHT,
                            .initialScaler = DeviceDetector::K_PHONE_INITIAL_SCALER,
                            .scalerDelta = 2 * DeviceDetector::K_PHONE_SCALER_DELTA};

} // namespace

ChatMetrics ChatMetrics::Current() {
    ChatMetrics metrics = DeviceDetector::IsPhone() ? PHONE : TABLET;
    const FontGroupConfiguration* fonts = LocalizationController::CurrentFonts();
    if (!fonts)
        return metrics;
    const FontConfiguration& font = fonts->DeviceFont();
    metrics.initialScaler = font.INITIAL_SCALER;
    metrics.scalerDelta = font.SCALER_DELTA;
    if (CurrentLanguage().fontGroup != FontGroup::KOREAN) {
        metrics.cellHeight = static_cast<float>(font.SENTENCE_BASE_PREFERRED_HEIGHT);
        metrics.lineHeight = static_cast<float>(font.SENTENCE_DELTA_PREFERRED_HEIGHT);
        metrics.hasCloseLines = true;
    }
    return metrics;
}

} // namespace veyla::chat
