#pragma once

#include "engine/core/screen.h"

namespace veyla {

enum class DeviceType { Phone = 1, Tablet = 2 };

/// Tells a phone from a tablet, and holds the phone's text settings for the languages without a font group.
struct DeviceDetector {
    static constexpr float K_PHONE_DIAGONAL_INCHES_THRESHOLD = 8;
    static constexpr int K_PHONE_FONT_SIZE = 5;
    static constexpr int K_PHONE_FEEDBACK_FONT_SIZE = 4;
    static constexpr int K_PHONE_INVENTORY_FONT_SIZE = 4;
    static constexpr float K_PHONE_SCALER_DELTA = 0.08f;
    static constexpr float K_PHONE_INITIAL_SCALER = 1.07f;
    static constexpr int K_PHONE_SENTENCE_BASE_PREFERRED_HEIGHT = 16;
    static constexpr int K_PHONE_SENTENCE_DELTA_PREFERRED_HEIGHT = 8;
    static constexpr float K_PHONE_SENTENCE_HEIGHT_ONELINE = 16.5f;
    static constexpr float K_PHONE_SENTENCE_HEIGHT_DELTA = 14;

    /// A screen of unknown density is a tablet's.
    static bool IsPhone() { return glm::length(Screen::Size()) < K_PHONE_DIAGONAL_INCHES_THRESHOLD * Screen::Dpi(); }
    static DeviceType Type() { return IsPhone() ? DeviceType::Phone : DeviceType::Tablet; }
};

} // namespace veyla
