/*
 * Runs the Box2D world for the frame loop and answers overlap queries. While there is a dynamic
 * body, a fixed step brings the bodies to their objects' places, lets Box2D move the dynamic ones
 * and has those report their contacts; Interpolate then places their objects between the last two
 * steps. Queries do not ask Box2D: they measure against the list of enabled colliders, so they
 * also see objects moved since the last step.
 */
#include "engine/physics/physics_world.h"

#include "engine/scene/frame_loop.h"
#include "engine/scene/time.h"
#include "engine/system/engine_state.h"

#include <box2d/box2d.h>

namespace Pourwell
{
namespace
{
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 6;

class IgnoredPairs final : public b2ContactFilter
{
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override
    {
        // Asking one side is enough, since IgnoreCollision writes to both lists.
        return !NativeBody::ColliderOf(*first).Ignores(NativeBody::ColliderOf(*second));
    }
};

/// The colliders that come within a distance of a rectangle.
std::vector<Ref<BoxCollider>> Near(const Rect& area, float distance)
{
    std::vector<Ref<BoxCollider>> found;
    for (const Ref<BoxCollider>& collider : PhysicsWorld::Get().colliders)
    {
        if (!collider || !collider->GetBody().IsSimulated())
            continue;
        const Rect core = collider->CoreBounds();
        // The empty space between the rectangles on each axis, or 0 where they overlap. A core
        // over x 0 to 1 and an area level with it over x 3 to 4 are 2 apart, which a distance of
        // 1.5 and an edge radius of 0.5 just reach.
        const Vec2 gap = Max(Vec2{}, Max(core.Min() - area.Max(), area.Min() - core.Max()));
        if (gap.Length() <= distance + collider->EdgeRadius())
            found.push_back(collider);
    }
    return found;
}
} // namespace

NativeBody::NativeBody(Vec2 position) : world(PhysicsWorld::Get().world)
{
    b2BodyDef definition;
    definition.type = b2_kinematicBody;
    definition.position = {position.x, position.y};
    definition.fixedRotation = true;
    definition.allowSleep = false;
    // Stays out of the simulation until Body::RefreshEnabled turns it on.
    definition.enabled = false;
    body = world->CreateBody(&definition);
}

NativeBody::~NativeBody()
{
    // Destroys its fixtures too. The shared pointer is released only after this, so the world
    // still exists here.
    world->DestroyBody(body);
}

BoxCollider& NativeBody::ColliderOf(b2Fixture& fixture)
{
    return *reinterpret_cast<BoxCollider*>(fixture.GetUserData().pointer);
}

// Returns a separate list because BoxCollider::OnDisable destroys the fixtures, which would break
// a walk along Box2D's own links.
std::vector<b2Fixture*> NativeBody::FixturesOf(const BoxCollider& collider) const
{
    std::vector<b2Fixture*> fixtures;
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
    {
        if (&ColliderOf(*fixture) == &collider)
            fixtures.push_back(fixture);
    }
    return fixtures;
}

PhysicsWorld& PhysicsWorld::Get()
{
    return EngineState<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld() : world(std::make_shared<b2World>(b2Vec2(0.0f, 0.0f)))
{
    // Box2D keeps a pointer without owning the filter, so it must not be local to the constructor.
    static IgnoredPairs filter;
    world->SetContactFilter(&filter);
    FrameLoop::On(FramePhase::FixedStep).Add(this, &PhysicsWorld::Step);
    FrameLoop::On(FramePhase::BeforeUpdate).Add(this, &PhysicsWorld::Interpolate);
}

void PhysicsWorld::Step()
{
    if (dynamicBodies == 0)
        return;
    std::erase(bodies, nullptr);
    // A separate list, since a collision handler may attach a body and make the other one
    // reallocate.
    std::vector<Ref<Body>> moving;
    for (const Ref<Body>& body : bodies)
    {
        // Position() also carries over moves of the object, so kinematic bodies are in place
        // before the step.
        body->_previousPosition = body->Position();
        if (body->Type() == BodyType::Dynamic)
            moving.push_back(body);
    }
    if (moving.empty())
        return;

    world->Step(Time::FixedDelta(), VelocityIterations, PositionIterations);
    for (const Ref<Body>& body : moving)
    {
        if (body)
            body->ReportCollisions();
    }
}

void PhysicsWorld::Interpolate()
{
    if (dynamicBodies == 0)
        return;
    for (const Ref<Body>& body : bodies)
    {
        if (body && body->Type() == BodyType::Dynamic)
            body->PlaceObject(Time::FixedStepFraction());
    }
}

std::vector<Ref<BoxCollider>> Physics::OverlapPoint(Vec2 point)
{
    return OverlapCircle(point, 0.0f);
}

std::vector<Ref<BoxCollider>> Physics::OverlapCircle(Vec2 center, float radius)
{
    return Near(Rect::FromCenter(center, {}), radius);
}

std::vector<Ref<BoxCollider>> Physics::OverlapBox(Vec2 center, Vec2 size)
{
    return Near(Rect::FromCenter(center, size), 0.0f);
}

void Physics::IgnoreCollision(BoxCollider& first, BoxCollider& second, bool ignore)
{
    if (first.Ignores(second) == ignore)
        return;
    for (const auto& [collider, other] : {std::pair(&first, &second), std::pair(&second, &first)})
    {
        // Entries whose collider is gone are dropped along the way.
        std::erase_if(collider->_ignored,
                      [other](const Ref<BoxCollider>& each) { return !each || each.Get() == other; });
        if (ignore)
            collider->_ignored.emplace_back(other);
    }
    // Made anew, so that the contacts that it has or lacks are judged again.
    if (first.IsActiveAndEnabled())
    {
        // This also moves it to the end of the world's colliders, which changes its place in query
        // results.
        first.OnDisable();
        first.OnEnable();
    }
}
} // namespace Pourwell
