#include "engine/physics/dynamics.h"

#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/falling_body.h"

#include <box2d/box2d.h>

#include <list>

namespace veyla {

namespace {

/// Box2D is tuned for things about a metre across.
constexpr float UNITS_PER_METRE = 100;
constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;

b2Vec2 ToMetres(Vec2 units) {
    return {units.x / UNITS_PER_METRE, units.y / UNITS_PER_METRE};
}

Vec2 ToUnits(b2Vec2 metres) {
    return Vec2(metres.x, metres.y) * UNITS_PER_METRE;
}

/// All that a collider's stand-in is made from. When the game changes any of it, the stand-in is made anew.
struct Pose {
    Rect bounds;
    Layer layer = Layer::DEFAULT;
    Handle<FallingBody> falling;
    bool operator==(const Pose&) const = default;
};

struct StandIn {
    Handle<Collider> collider;
    Pose pose;
    b2Body* body = nullptr;

    // A static box accepts everything, so beside a falling one the faller's mask decides alone.
    // Two fallers must each have the other's layer in their mask.
    bool Accepts(const StandIn& other) const {
        return !pose.falling || pose.falling->GetSettings().restsOn.Contains(other.pose.layer);
    }
};

} // namespace

class Dynamics::Simulation : public b2ContactFilter {
public:
    Simulation() { world.SetContactFilter(this); }

    void Step(std::span<Collider* const> colliders) {
        DropOutdated();
        for (Collider* collider : colliders)
            if (std::ranges::find(standIns, Handle<Collider>(collider), &StandIn::collider) == standIns.end())
                AddStandIn(*collider);
        world.Step(Clock::FIXED_STEP_SECONDS, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
        MoveObjects();
    }

private:
    // Box2D asks this while the world advances. The lookups count on every body having its entry
    // in the list.
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override {
        const StandIn& a = *std::ranges::find(standIns, first->GetBody(), &StandIn::body);
        const StandIn& b = *std::ranges::find(standIns, second->GetBody(), &StandIn::body);
        return a.Accepts(b) && b.Accepts(a);
    }

    static Pose PoseOf(const Collider& collider) {
        auto* falling = collider.GetObject().Get<FallingBody>();
        return {collider.WorldBounds(), collider.GetObject().GetLayer(),
                falling && falling->IsRunning() ? falling : nullptr};
    }

    void DropOutdated() {
        standIns.remove_if([this](const StandIn& standIn) {
            // Any difference costs the body its speed, since the new box starts at rest.
            if (standIn.collider && standIn.collider->IsRunning() && PoseOf(*standIn.collider) == standIn.pose)
                return false;
            world.DestroyBody(standIn.body);
            return true;
        });
    }

    void AddStandIn(Collider& collider) {
        const Pose pose = PoseOf(collider);
        const b2Vec2 half = ToMetres(pose.bounds.Size() / 2.0f);
        if (collider.IsTrigger() || pose.bounds.IsEmpty())
            return;

        b2BodyDef definition;
        definition.type = pose.falling ? b2_dynamicBody : b2_staticBody;
        definition.position = ToMetres(pose.bounds.Centre());
        definition.fixedRotation = true;
        // World gravity is one metre a second squared, so the scale is the acceleration itself:
        // 2000 units give 20.
        definition.gravityScale = pose.falling ? pose.falling->GetSettings().gravity / UNITS_PER_METRE : 0;
        b2Body* body = world.CreateBody(&definition);
        standIns.push_back({collider, pose, body});

        // Shapes rest a skin's breadth apart, so each is made that much smaller than it looks.
        constexpr float SKIN = b2_polygonRadius - b2_linearSlop / 2;
        b2PolygonShape shape;
        shape.SetAsBox(std::max(half.x - SKIN, b2_linearSlop), std::max(half.y - SKIN, b2_linearSlop));
        body->CreateFixture(&shape, 1);
    }

    void MoveObjects() {
        for (StandIn& standIn : standIns) {
            if (!standIn.pose.falling || !standIn.body->IsAwake())
                continue;
            Object& object = standIn.collider->GetObject();
            // The shift is applied, not the position, because the collider's centre may lie off
            // the object's own. From a centre at 300 to a body at 2.98 metres, or 298 units, the
            // object moves by -2.
            const Vec2 moved = ToUnits(standIn.body->GetPosition()) - standIn.pose.bounds.Centre();
            object.SetWorldPosition(object.WorldPosition() + moved);
            // Read back so that this move does not look like the game's own at the next step,
            // which would rebuild the body and lose its speed.
            standIn.pose.bounds = standIn.collider->WorldBounds();
        }
    }

    b2World world{b2Vec2(0, -1)};
    std::list<StandIn> standIns;
};

Dynamics::Dynamics() = default;

Dynamics::~Dynamics() = default;

void Dynamics::AddBody() {
    // The first body in creates the world and the last one out destroys it, so the calls must come
    // in pairs.
    if (bodyCount++ == 0)
        simulation = std::make_unique<Simulation>();
}

void Dynamics::RemoveBody() {
    if (--bodyCount == 0)
        simulation.reset();
}

void Dynamics::Step(std::span<Collider* const> colliders) {
    if (simulation)
        simulation->Step(colliders);
}

} // namespace veyla
