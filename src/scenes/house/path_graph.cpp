/*
 * Stores a graph as flat lists and searches it by index. An entry's place in its list is its
 * index, so what is left out gets a placeholder. PathfindAStar writes costs and back links into
 * the nodes, TraceBack reads the links, and ResetNodes has to clear both before the next search.
 */
#include "scenes/house/path_graph.h"

#include <algorithm>

namespace veyla::scenes::PathfindingUtils {

namespace {

// Follows the back links from the end, so the search must have reached it. With connections 0 to 1
// and 1 to 2 it collects 2, 1, 0 and turns them round. If start and end are the same, the path is
// that one node.
std::vector<int> TraceBack(const Graph& graph, int start, int end) {
    std::vector<int> path{end};
    while (path.back() != start)
        path.push_back(graph.connections[graph.nodes[path.back()].cameFromIndex].fromNodeIndex);
    std::ranges::reverse(path);
    return path;
}

} // namespace

float EuclideanDistanceSquared(Position a, Position b) {
    const auto across = static_cast<float>(a.x - b.x);
    const auto up = static_cast<float>(a.y - b.y);
    return across * across + up * up;
}

int Graph::AddNode(int x, int y) {
    const int index = AddEmptyNode();
    nodes.back() = {.index = index, .position = {x, y}};
    return index;
}

int Graph::AddEmptyNode() {
    // Both lists grow together, so that every node has its own list of connections, even if it
    // stays empty.
    nodes.emplace_back();
    connectionLUT.emplace_back();
    return static_cast<int>(nodes.size()) - 1;
}

int Graph::AddConnection(int fromIndex, int toIndex, float weight) {
    if (weight == BY_DISTANCE)
        weight = EuclideanDistanceSquared(nodes.at(fromIndex).position, nodes.at(toIndex).position);
    const int index = AddEmptyConnection();
    connections.back() = {index, fromIndex, toIndex, weight};
    connectionLUT.at(fromIndex).push_back(index);
    return index;
}

// It is not entered in `connectionLUT`, so the search does not follow it.
int Graph::AddEmptyConnection() {
    connections.emplace_back();
    return static_cast<int>(connections.size()) - 1;
}

void Graph::AddBidirectionalConnection(int indexA, int indexB, float weight) {
    AddConnection(indexA, indexB, weight);
    AddConnection(indexB, indexA, weight);
}

void Graph::ResetNodes() {
    for (GraphNode& node : nodes)
        node.Reset();
}

int PriorityQueue::Dequeue() {
    // The queue must not be empty here. Of equal priorities, min_element gives the first.
    const auto best = std::ranges::min_element(elements, {}, &Element::priority);
    const int item = best->item;
    elements.erase(best);
    return item;
}

std::vector<int> PathfindAStar(Graph& graph, int start, int end) {
    const Position goal = graph.nodes.at(end).position;
    graph.nodes.at(start).costSoFar = 0;
    PriorityQueue queue;
    queue.Enqueue(start, 0);
    while (queue.Count() > 0) {
        const int current = queue.Dequeue();
        if (current == end)
            return TraceBack(graph, start, end);
        for (const int index : graph.GetConnections(current)) {
            const Connection& connection = graph.connections[index];
            GraphNode& next = graph.nodes[connection.toNodeIndex];
            const float cost = graph.nodes[current].costSoFar + connection.weight;
            // Only a first or cheaper way gets past here. The node is then queued again, and its
            // older entry, drawn later, finds nothing left to improve.
            if (next.costSoFar != UNVISITED && next.costSoFar <= cost)
                continue;
            next.costSoFar = cost;
            next.cameFromIndex = index;
            queue.Enqueue(connection.toNodeIndex, cost + EuclideanDistanceSquared(next.position, goal));
        }
    }
    return {};
}

} // namespace veyla::scenes::PathfindingUtils
