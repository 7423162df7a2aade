/*
 * Finds pieces for the puzzles: the topmost one under a point, by an order that the caller
 * supplies, or a random one that passes the caller's test.
 */
#include "puzzles/common/piece_search.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace veyla::puzzles {

Handle<Object> TopmostPieceAt(Vec2 point, LayerMask layers, std::string_view tag, const PieceOrder& orderOf) {
    Handle<Object> topmost;
    int topOrder = 0;
    for (Collider* collider : Physics::CollidersAt(point, layers)) {
        Object& object = collider->GetObject();
        if (object.Tag() != tag)
            continue;
        const std::optional<int> order = orderOf(object);
        // The test for a null `topmost` lets the first piece in even when its order is negative
        // and so below the initial 0.
        if (order && (!topmost || *order > topOrder)) {
            topmost = &object;
            topOrder = *order;
        }
    }
    return topmost;
}

Handle<Object> AnyPieceWhere(const std::vector<Handle<Object>>& pieces,
                             const std::function<bool(const Handle<Object>&)>& isWanted) {
    std::vector<Handle<Object>> wanted;
    for (const Handle<Object>& piece : pieces)
        if (isWanted(piece))
            wanted.push_back(piece);
    return wanted.empty() ? Handle<Object>() : Random::Pick(wanted);
}

} // namespace veyla::puzzles
