#pragma once

#include "engine/core/component.h"

#include <functional>
#include <optional>
#include <string_view>

namespace veyla::puzzles {

/// Gives the sorting order of a piece, or nothing for an object that is not one that may be taken.
using PieceOrder = std::function<std::optional<int>(Object& object)>;

/// Of the colliders at `point` on `layers` whose objects bear `tag`, the object that is drawn on top by `orderOf`;
/// among equals the first that the search met. Null without any.
Handle<Object> TopmostPieceAt(Vec2 point, LayerMask layers, std::string_view tag, const PieceOrder& orderOf);

/// One of `pieces` that `isWanted` accepts, at random; null without any.
Handle<Object> AnyPieceWhere(const std::vector<Handle<Object>>& pieces,
                             const std::function<bool(const Handle<Object>&)>& isWanted);

} // namespace veyla::puzzles
