#pragma once

namespace veyla::chat {

struct ChatRegions;

/// The instruments for trust, mood and bonding, the panel that shows them in full, and the warnings.
void BuildGauges(const ChatRegions& regions);

} // namespace veyla::chat
