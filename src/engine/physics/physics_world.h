#pragma once

#include "engine/physics/physics.h"

class b2Body;
class b2Fixture;
class b2World;

// What bodies and colliders share. Private to this folder.
namespace Pourwell
{
/// A body in the physics library's world, which it keeps alive.
struct NativeBody
{
    explicit NativeBody(Vec2 position);
    NativeBody(const NativeBody&) = delete;
    NativeBody& operator=(const NativeBody&) = delete;
    ~NativeBody();

    static BoxCollider& ColliderOf(b2Fixture& fixture);
    std::vector<b2Fixture*> FixturesOf(const BoxCollider& collider) const;

    std::shared_ptr<b2World> world;
    b2Body* body;
};

/// Steps all bodies with the frame loop.
class PhysicsWorld : public Tracked
{
public:
    static PhysicsWorld& Get();

    PhysicsWorld();

    std::shared_ptr<b2World> world;
    std::vector<Ref<Body>> bodies;
    /// Of the bodies, those that are dynamic. Without one, a step has nothing to move: a kinematic body follows its
    /// object when it is asked where it is.
    int dynamicBodies = 0;
    std::vector<Ref<BoxCollider>> colliders;

private:
    void Step();
    void Interpolate();
};
} // namespace Pourwell
