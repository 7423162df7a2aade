#pragma once

#include "framework/ui/skin.h"
#include "framework/ui/stage.h"

#include <string>
#include <string_view>

namespace veyla::platform {

/// The layout that the platform's messages share: a title, an emblem beside a text, and a row for buttons.
struct Notice {
    skin::Dialog dialog;
    Text& text;
};

/// The size of a notice's frame, unless it needs to be larger, e.g. to cover a dialog that opens it.
inline constexpr Vec2 NOTICE_SIZE{204, 104};

/// `emblem` is one of `content/art/platform/emblems.svg`.
Notice AddNotice(Object& parent, std::string name, std::string titleTerm, std::string_view emblem, std::string textTerm,
                 Vec2 size = NOTICE_SIZE);

/// Where a button sits in a dialog's bottom row. One on the left is the lesser choice.
enum class Slot { LEFT = -1, MIDDLE = 0, RIGHT = 1 };

GenericButtonScript& AddDialogButton(Object& body, std::string name, std::string term, Slot slot = Slot::MIDDLE);

/// A picture that plays its frames round and round.
Image& AddMovingPicture(Object& parent, std::string name, const Placement& placement, std::string_view sprite,
                        float framesPerSecond);

/// The front door of the house, framed, at the left of a dialog that asks who is coming in. It is 88 by 136.
void AddDoorstep(Object& body);

} // namespace veyla::platform
