/*
 * Builds the graph of the rooms that one configuration opens, and searches it. A node's index is
 * its room's value throughout, which is why the two can be cast into each other.
 */
#include "scenes/house/pathfinding_controller.h"

#include "engine/core/log.h"

namespace veyla::scenes {

std::vector<RoomEnum> PathfindingController::ConfigurePathForHouseConfiguration(int configuration) {
    // A rejected number leaves the earlier graph and `currentConfiguration` in place.
    if (configuration < 0 || configuration >= NUM_CONFIGURATIONS) {
        Log::Error("There is no pathfinding configuration {}", configuration);
        return {};
    }
    currentConfiguration = configuration;
    return CreateGraph(configuration);
}

std::vector<RoomEnum> PathfindingController::CreateGraph(int configuration) {
    PathfindingUtils::Graph& graph = pathfindingGraph.emplace();
    std::vector<RoomEnum> rooms;
    for (const NodeConfiguration& node : graphNodes) {
        if (node.enabledForConfig[configuration]) {
            // Drops the fraction towards zero: {12.7, -3.4} becomes {12, -3}.
            const glm::ivec2 point{node.position};
            rooms.push_back(static_cast<RoomEnum>(graph.AddNode(point.x, point.y)));
        } else {
            // Without this placeholder, the rooms after it would get too low an index.
            graph.AddEmptyNode();
        }
    }
    // A second pass, because a connection's weight needs the positions of both its nodes.
    for (const RoomEnum room : rooms) {
        const int from = static_cast<int>(room);
        for (const RoomEnum neighbor : graphNodes[from].neighbors) {
            const int to = static_cast<int>(neighbor);
            if (graphNodes.at(to).enabledForConfig[configuration])
                graph.AddConnection(from, to);
            else
                graph.AddEmptyConnection();
        }
    }
    return rooms;
}

std::vector<int> PathfindingController::FindPath(int pathStartIndex, int pathEndIndex) {
    if (!pathfindingGraph)
        return {pathStartIndex};
    // Costs left from the last search would make this one pass over ways it has not yet tried.
    pathfindingGraph->ResetNodes();
    return PathfindAStar(*pathfindingGraph, pathStartIndex, pathEndIndex);
}

} // namespace veyla::scenes
