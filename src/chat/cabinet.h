#pragma once

#include "chat/chat_layout.h"

namespace veyla::chat {

/// The bare apparatus: its woodwork, frames and fittings, with empty places for all that goes in it.
struct Cabinet {
    ChatRegions regions;
    /// All but the popups.
    Object& body;
    Object& clock;
    /// Below the bonding instrument.
    Object& keys;
    /// Hangs from the view.
    Object& conversation;
    /// Stands on the bottom edge, and holds the input line above the answer keys.
    Object& inputPanel;
};

/// Covers a pixel canvas. The middle column takes what width the instruments leave; they shrink if that is too little.
Cabinet BuildCabinet(Object& canvas);

} // namespace veyla::chat
