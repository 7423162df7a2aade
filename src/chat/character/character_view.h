#pragma once

#include "chat/character/character_animation_selector.h"

namespace veyla::chat {

/// Fills `region`, which must be masked, with what her camera sees.
CharacterAnimationSelector& BuildCharacterView(Object& region);

} // namespace veyla::chat
