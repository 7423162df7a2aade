#pragma once

#include "engine/render/sprite.h"
#include "story/saves/player_prefs_utils.h"

#include <string>

namespace veyla::story {
class FlowVariableStorage;
}

namespace veyla::chat {

/// Objects are numbered from 0 up to, but not including, this.
inline constexpr int ITEM_COUNT = story::PlayerPrefsUtils::ITEM_COUNT;

enum class ItemState {
    NeverSeen,
    /// Given in an earlier play, but not in this story.
    HasSeen,
    InPossesion,
    /// Given, and not yet opened from the grid.
    NewItem,
};

constexpr bool IsOwned(ItemState state) {
    return state >= ItemState::InPossesion;
}

std::string_view NameOf(ItemState state);

/// The story's variable if it has one for the object, and otherwise what the preferences remember.
ItemState LoadItemState(const story::FlowVariableStorage& variables, int itemId);
void StoreItemState(story::FlowVariableStorage& variables, int itemId, ItemState state);

/// In the current language.
std::string ItemName(int itemId);
std::string ItemDescription(int itemId);
/// 32 by 32.
Sprite ItemThumbnail(int itemId);
/// 96 by 96.
Sprite ItemPicture(int itemId);

/// The chime of an object given, raised in pitch.
void PlayNewItemSound();

} // namespace veyla::chat
