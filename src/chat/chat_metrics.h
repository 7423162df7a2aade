#pragma once

#include "engine/core/math.h"

namespace veyla::chat {

/// The badge in the bubble of an object's line.
struct ItemMarkerMetrics {
    Vec2 size;
    /// From the bubble's right edge to its text.
    float textInset;
};

/// What the chat's layout takes from the language and from the size of the device.
struct ChatMetrics {
    /// The height of a cell with one line, and what each further line adds.
    float cellHeight;
    float lineHeight;
    /// How far the list scrolls for a new sentence of one line, and for each further line.
    float sentenceHeight;
    float sentenceHeightDelta;
    /// The input panel's height with one line, and what each further line adds, as shares of its built height.
    float initialScaler;
    float scalerDelta;
    /// The height of a line of the typed answer, in that text's own units.
    float baseSizeForCurrentLanguage = 110;
    float answerFontSize = 5;
    /// Whether a sentence's lines are set closer than usual.
    bool hasCloseLines = false;
    ItemMarkerMetrics itemMarker;

    static ChatMetrics Current();
};

} // namespace veyla::chat
