/*
 * Turns an item id into what the rest of the inventory needs: its stored state, its localized
 * texts and its sprite paths. Loading and storing both take the variable's name from VariableOf,
 * so they cannot drift apart.
 */
#include "chat/inventory/items.h"

#include "framework/audio/general_audio_holder.h"
#include "framework/ui/localized_text.h"
#include "story/variables/flow_variable_storage.h"

#include <fmt/core.h>

namespace veyla::chat {
namespace {

// Indexed by the enum's number, so the order must match ItemState.
constexpr std::string_view STATE_NAMES[] = {"NeverSeen", "HasSeen", "InPossesion", "NewItem"};

std::string VariableOf(int itemId) {
    return fmt::format("$ItemState{}", itemId);
}

} // namespace

std::string_view NameOf(ItemState state) {
    return STATE_NAMES[static_cast<int>(state)];
}

ItemState LoadItemState(const story::FlowVariableStorage& variables, int itemId) {
    // A stored value wins even if it is 0, which reads as NeverSeen; the preferences are asked
    // just when there is none. Numbers outside the enum are clamped, so 7 loads as NewItem.
    const story::Value& stored = variables.GetValue(VariableOf(itemId));
    if (stored.type != story::Value::Type::Null)
        return static_cast<ItemState>(std::clamp(stored.AsInteger(), 0, static_cast<int>(ItemState::NewItem)));
    return story::PlayerPrefsUtils::RetrieveItemSeen(itemId) ? ItemState::HasSeen : ItemState::NeverSeen;
}

void StoreItemState(story::FlowVariableStorage& variables, int itemId, ItemState state) {
    variables.SetValue(VariableOf(itemId), story::Value(static_cast<float>(state)));
}

std::string ItemName(int itemId) {
    // The id is padded to three digits: 7 gives Inventory/[I_N_007].
    return Localize(fmt::format("Inventory/[I_N_{:03}]", itemId));
}

std::string ItemDescription(int itemId) {
    return Localize(fmt::format("Inventory/[I_D_{:03}]", itemId));
}

Sprite ItemThumbnail(int itemId) {
    return fmt::format("inventory/thumbnails/{}", itemId);
}

Sprite ItemPicture(int itemId) {
    return fmt::format("inventory/pictures/{}", itemId);
}

void PlayNewItemSound() {
    constexpr float PITCH = 1.5f;
    PlaySound("new_item", 1, PITCH);
}

} // namespace veyla::chat
