#pragma once

#include "engine/core/component.h"

#include <string_view>

namespace veyla {

class DrawList;

/// Back to front.
enum class SortingLayer { BACKGROUND, DEFAULT, ENVIRONMENT, FOREGROUND, USER_INTERFACE };

/// The layer called "Background", "Default", "Environment", "Foreground" or "UserInterface". Any other name
/// logs an error and gives the default layer.
SortingLayer SortingLayerNamed(std::string_view name);

/// How a drawable's world positions reach the screen.
enum class DrawSpace {
    /// Through the camera: sprites, world text and world-space canvases.
    WORLD,
    /// Fixed to the screen (origin at its centre, a unit to a pixel) wherever the camera is, but sorted among
    /// the world's drawables and seen through the camera's effects: camera-space canvases.
    SCREEN,
    /// Fixed to the screen likewise, above everything else and after the effects: overlay canvases.
    OVERLAY,
};

/// A component that shows something while it is enabled and its object is active. Drawables are drawn by
/// sorting layer, then order, then as they were added.
class Drawable : public Component {
public:
    SortingLayer sortingLayer = SortingLayer::DEFAULT;
    int sortingOrder = 0;

    virtual DrawSpace Space() const { return DrawSpace::WORLD; }

    /// Adds what it shows. The list's transform is already its object's. A game may step without drawing, so
    /// nothing that the game can observe may depend on this call.
    virtual void Draw(DrawList& list) = 0;

protected:
    explicit Drawable(SortingLayer layer = SortingLayer::DEFAULT, int order = 0);
};

} // namespace veyla
