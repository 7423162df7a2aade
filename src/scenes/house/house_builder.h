#pragma once

#include "engine/render/sprite_renderer.h"
#include "scenes/house/house_controller.h"

namespace veyla::scenes {

/// What the rest of a scene needs of the house.
struct House {
    struct Trigger {
        RoomEnum room;
        /// As in "house/rooms.json".
        std::string name;
        Handle<TriggerElement> element;
        /// Its row there, which lives as long as the game.
        const Json* row;
    };

    /// At the world's origin and scaled by the pixel scale, so that its children stand in the floor plan's art
    /// pixels. Actors and set pieces go below it. The scenery is on the layer BACKGROUND at negative orders.
    Handle<Object> root;
    Handle<HouseController> controller;
    Handle<ElementsController> elements;
    Handle<LightsController> lights;
    /// The plain colour behind everything.
    Handle<SpriteRenderer> skyImage;
    /// The entry floor's scenery and lamps.
    Handle<Object> firstFloor;
    /// Those that are to stop her.
    std::vector<Trigger> triggers;
};

/// Builds the rooms, their props, lights and triggers, and the night outside. Call `controller->ConfigureHouse` to
/// light it, and BuildSceneCamera to see it.
House BuildHouse(Object& scene);

} // namespace veyla::scenes
