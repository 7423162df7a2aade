#pragma once

#include "engine/core/math.h"

namespace veyla {
class Object;
}

/// The chat screen is one apparatus of dark wood and brass, in art pixels:
///
///     +---------+ +---------------------------+ +---------+
///     | trust   | | view                      | | clock   |
///     +---------+ +---------------------------+ +---------+
///     | mood    | | conversation              | | bonding |
///     +---------+ |   or inventory            | +---------+
///                 +---------------------------+
///       tabs        input line, answer keys       power, fast-forward
namespace veyla::chat {

/// Her pictures are drawn this large, around the middle. A 16:9 screen shows 178 of the width, and none less than 148.
inline constexpr Vec2 VIEW_SIZE{208, 58};
// The dark wells inside the instruments' frames. Their captions are part of what goes in them.
inline constexpr Vec2 TRUST_SIZE{60, 44};
inline constexpr Vec2 MOOD_SIZE{60, 56};
inline constexpr Vec2 BONDING_SIZE{60, 56};
/// Room for two keys, one above the other, on the bare cabinet.
inline constexpr Vec2 TABS_SIZE{60, 36};

/// Empty objects that have their sizes already, back to front.
struct ChatRegions {
    /// The pixel canvas, which is inactive while another scene shows.
    Object& canvas;
    /// Masked.
    Object& view;
    Object& trust;
    Object& mood;
    Object& bonding;
    Object& tabs;
    /// Lies over the conversation, the input line and the answer keys: 178 by 112 on a 16:9 screen, 148 by 92 at the
    /// least. What goes in it must be opaque and stop the pointer.
    Object& inventory;
    /// Lies over the view, unmasked: for icons and banners that come and go.
    Object& notices;
    /// Covers the screen: for the bonding panel and an object's description.
    Object& popups;
};

} // namespace veyla::chat
