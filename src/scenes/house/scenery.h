#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/resources/json.h"

namespace veyla::scenes {

/// The storeys of the house, each of which is at work only while the camera is near it.
class Floors {
public:
    /// Adds one for each floor line of the list, which runs from the top down.
    Floors(Object& root, const std::vector<float>& floorLines);

    /// The holder, at the house's origin, for what belongs at that point.
    Object& At(Vec2 point) const;
    /// The holder for what spans several floors.
    Object& Everywhere() const { return *everywhere; }

private:
    struct Floor {
        float line;
        Handle<Object> scenery;
    };

    Handle<Object> everywhere;
    std::vector<Floor> floors;
};

/// Decides a piece's usual place in the drawing order, from back to front, and whether it is lit.
enum class SceneryKind { OUTSIDE, ROOM, PROP, GLOW };

/// Adds a picture from a row such as `{"sprite": "bathroom/towel", "in": "bathroom"}`; docs/house.md lists the members.
SpriteRenderer& AddScenery(const Floors& floors, const Json& row, SceneryKind kind);

} // namespace veyla::scenes
