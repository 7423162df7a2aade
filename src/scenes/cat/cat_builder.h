#pragma once

#include "scenes/cat/cat_action_selector.h"
#include "scenes/scene_data.h"

namespace veyla::scenes {

struct House;

struct Cat {
    /// Puts it in its room, to hold the pose or else to go about by itself. Call it once the house is configured.
    void SetUp(RoomEnum catRoom, const std::optional<ScriptableCatConfiguration>& pose = {}) const;

    Handle<CatActionSelector> selector;
    Handle<CatMovement> movement;
    Handle<CatAnimation> animation;
};

/// Adds the cat and its heater's trigger, and hands the cat to the house's elements, which show it or hide it.
Cat BuildCat(const House& house, Object& character);

} // namespace veyla::scenes
