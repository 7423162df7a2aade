#pragma once

#include "engine/core/component.h"
#include "scenes/house/path_graph.h"
#include "scenes/vocabulary.h"

#include <bitset>
#include <optional>

namespace veyla::scenes {

inline constexpr int NUM_CONFIGURATIONS = 8;

/// A room's place in the search.
struct NodeConfiguration {
    /// In the world.
    Vec2 position{0, 0};
    std::vector<RoomEnum> neighbors;
    std::bitset<NUM_CONFIGURATIONS> enabledForConfig;
};

/// Finds the chain of rooms from one room to another.
class PathfindingController : public Singleton<PathfindingController> {
public:
    /// One node for each room, in the order of their values.
    explicit PathfindingController(std::vector<NodeConfiguration> graphNodes) : graphNodes(std::move(graphNodes)) {}

    /// Rebuilds the graph and gives its rooms, in ascending order. A number outside 0 to 7 is logged and has no rooms.
    std::vector<RoomEnum> ConfigurePathForHouseConfiguration(int configuration);

    /// The rooms' values in walking order, both ends included; empty when there is no way. Before any graph has been
    /// built, the start room alone.
    std::vector<int> FindPath(int pathStartIndex, int pathEndIndex);

    const std::vector<NodeConfiguration> graphNodes;
    int currentConfiguration = 0;

private:
    std::vector<RoomEnum> CreateGraph(int configuration);

    std::optional<PathfindingUtils::Graph> pathfindingGraph;
};

} // namespace veyla::scenes
