#pragma once

#include <memory>
#include <span>

namespace veyla {

class Collider;

/// Keeps a Box2D world in step with the colliders for as long as any body can fall. It costs nothing otherwise.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    void AddBody();
    void RemoveBody();
    void Step(std::span<Collider* const> colliders);

private:
    class Simulation;

    int bodyCount = 0;
    std::unique_ptr<Simulation> simulation;
};

} // namespace veyla
