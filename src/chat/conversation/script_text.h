#pragma once

#include "chat/chat_events.h"

namespace veyla::dialogue {
class VariableStorage;
}

// From what a script says to what the chat shows. A text is translated and its marks are read; only then is its first
// variable filled in, so that nothing the player typed is ever taken for a mark.
namespace veyla::chat {

/// "HACKER>" and "ITEM>" choose the owner. The script's own text is the sentence's id.
story::Sentence SentenceOfLine(const std::string& line, const dialogue::VariableStorage& variables);

/// An option is "button&answer". One without "&" is both, as it stands.
FeedbackModel FeedbackOfOptions(const std::vector<std::string>& options, const dialogue::VariableStorage& variables);

} // namespace veyla::chat
