#pragma once

#include <cstddef>
#include <vector>

/// A small weighted graph and the A* search over it.
namespace veyla::scenes::PathfindingUtils {

inline constexpr int NONE = -1;
/// As a weight: use the squared distance between the two nodes.
inline constexpr float BY_DISTANCE = -1;
inline constexpr float UNVISITED = -1;

struct Position {
    int x = 0;
    int y = 0;
};

float EuclideanDistanceSquared(Position a, Position b);

struct GraphNode {
    int index = 0;
    Position position;
    float costSoFar = UNVISITED;
    /// The connection by which the search last reached it.
    int cameFromIndex = NONE;

    void Reset() { *this = {.index = index, .position = position}; }
};

/// Leads one way.
struct Connection {
    int index = 0;
    int fromNodeIndex = 0;
    int toNodeIndex = 0;
    float weight = 0;
};

class Graph {
public:
    /// These four give the index of what they add.
    int AddNode(int x, int y);
    /// Holds the place of a node that is left out.
    int AddEmptyNode();
    int AddConnection(int fromIndex, int toIndex, float weight = BY_DISTANCE);
    int AddEmptyConnection();
    void AddBidirectionalConnection(int indexA, int indexB, float weight = BY_DISTANCE);

    /// The indices of the connections that leave the node, in the order of adding.
    const std::vector<int>& GetConnections(int nodeIndex) const { return connectionLUT.at(nodeIndex); }
    void ResetNodes();

    std::vector<GraphNode> nodes;
    std::vector<Connection> connections;

private:
    std::vector<std::vector<int>> connectionLUT;
};

/// Gives the lowest priority first, and of equals the earliest. It scans, which suits a few dozen entries.
class PriorityQueue {
public:
    std::size_t Count() const { return elements.size(); }
    void Enqueue(int item, float priority) { elements.push_back({item, priority}); }
    int Dequeue();

private:
    struct Element {
        int item = 0;
        float priority = 0;
    };

    std::vector<Element> elements;
};

/// The nodes from `start` to `end`, both included; none when there is no way. The nodes have to be reset.
std::vector<int> PathfindAStar(Graph& graph, int start, int end);

} // namespace veyla::scenes::PathfindingUtils
