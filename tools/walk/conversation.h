#pragma once

#include "walk/walker.h"

#include <string>
#include <vector>

// The player's side of the chat.
namespace veyla::walk {

/// The captions of the answers on offer, from left to right.
std::vector<std::string> OfferedAnswers();
/// Taps the one at that place, and then the send key until it has gone.
void SendAnswer(Walker& walker, std::size_t place);

bool IsNameAsked();
/// Types it into the name field and sends it.
void SendName(Walker& walker, std::string_view name);

// The steps.
void Answer(Walker& walker, Arguments& arguments);
void Name(Walker& walker, Arguments& arguments);

} // namespace veyla::walk
