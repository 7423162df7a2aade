#pragma once

namespace veyla::chat {

/// What the chat's layout takes from the language and from the size of the device.
struct ChatMetrics {
    /// The height of a cell with one line, and what each further line adds.
    float cellHeight;
    float lineHeight;
    /// The input panel's height with one line, and what each further line adds, as shares of its built height.
    float initialScaler;
    float scalerDelta;
    /// Whether a sentence's lines are set closer than usual.
    bool hasCloseLines = false;

    static ChatMetrics Current();
};

} // namespace veyla::chat
