#pragma once

namespace veyla::chat {

struct ChatRegions;

/// The tabs, the grid and the popup that describes an object.
void BuildInventory(const ChatRegions& regions);

} // namespace veyla::chat
