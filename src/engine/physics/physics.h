#pragma once

// Upright boxes that slide against each other: no gravity, friction, bounce or rotation. Sizes and offsets are world
// units whatever an object's scale, so a body may pop or pulse without pushing its neighbours.

#include "base/event.h"
#include "engine/scene/component.h"

namespace Pourwell
{
class BoxCollider;
struct NativeBody;

enum class BodyType
{
    /// Stays where its object is put, and is not pushed.
    Kinematic,
    /// Moves with its velocity, and is stopped by everything else, at any speed.
    Dynamic
};

struct Collision
{
    Ref<BoxCollider> other;
    /// Points out of the other collider, towards the body.
    Vec2 normal;
};

/// Moves its object and the colliders on it. Setting the object's position moves the body there at once. While it is
/// dynamic, the object is drawn between the last two physics steps.
class Body final : public Component
{
public:
    Body();
    ~Body() override;

    /// After each step, for each collider that it touches, and once for each that it has stopped touching.
    Event<const Collision&> CollisionStay;
    Event<const Collision&> CollisionExit;

    BodyType Type() const { return _type; }
    void SetType(BodyType type);
    /// Where the last step left it.
    Vec2 Position();
    void SetPosition(Vec2 position);
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// When false, its colliders neither collide nor answer queries.
    bool IsSimulated() const { return _simulated; }
    void SetSimulated(bool simulated);

protected:
    void OnAttach() override;
    void OnDetach() override;
    void OnEnable() override { RefreshEnabled(); }
    void OnDisable() override { RefreshEnabled(); }

private:
    friend class BoxCollider;
    friend class PhysicsWorld;

    void RefreshEnabled();
    void FollowObject();
    void PlaceObject(float stepFraction);
    void ReportCollisions();

    std::unique_ptr<NativeBody> _native;
    BodyType _type = BodyType::Kinematic;
    bool _simulated = true;
    Vec2 _previousPosition;
    /// Where this left the object; if it is elsewhere now, someone has moved it.
    Vec2 _objectPosition;
    std::vector<Collision> _collisions;
};

/// A box, with corners rounded by growing it by the edge radius. It belongs to the Body on its object, and adds a
/// kinematic one where there is none.
class BoxCollider final : public Component
{
public:
    explicit BoxCollider(Vec2 size, Vec2 offset = {}, float edgeRadius = 0.0f);

    Body& GetBody() const { return *_body; }
    /// Without the edge radius.
    Rect CoreBounds() const;
    float EdgeRadius() const { return _edgeRadius; }
    /// The point itself when it lies inside.
    Vec2 ClosestPoint(Vec2 point) const;
    bool Ignores(const BoxCollider& other) const;

protected:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    Vec2 _size;
    Vec2 _offset;
    float _edgeRadius;
    Ref<Body> _body;
    std::vector<Ref<BoxCollider>> _ignored;
};

/// Queries, which list the enabled colliders in the order of their enabling.
class Physics
{
public:
    static std::vector<Ref<BoxCollider>> OverlapPoint(Vec2 point);
    static std::vector<Ref<BoxCollider>> OverlapCircle(Vec2 center, float radius);
    static std::vector<Ref<BoxCollider>> OverlapBox(Vec2 center, Vec2 size);

    /// Lets two colliders pass through each other, or collide again.
    static void IgnoreCollision(BoxCollider& first, BoxCollider& second, bool ignore = true);
};
} // namespace Pourwell
