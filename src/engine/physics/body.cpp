/*
 * Keeps a scene object and its physics body in step, in both directions. The physics body holds
 * the true position, while the object of a dynamic body is drawn between two steps.
 * _objectPosition remembers where this code last left the object, so FollowObject can tell an
 * outside move from its own and carry it over to the physics body.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

namespace Pourwell
{
namespace
{
Vec2 FromNative(b2Vec2 vector)
{
    return {vector.x, vector.y};
}

bool Involves(const std::vector<Collision>& collisions, const Ref<BoxCollider>& other)
{
    return std::ranges::find(collisions, other, &Collision::other) != collisions.end();
}
} // namespace

Body::Body() = default;
Body::~Body() = default;

void Body::SetType(BodyType type)
{
    if (type == _type || !_native)
        return;
    // The object may be drawn short of the last step's result, and a kinematic body goes by its
    // object, so the object is first brought all the way there.
    if (_type == BodyType::Dynamic)
        PlaceObject(1.0f);
    PhysicsWorld::Get().dynamicBodies += type == BodyType::Dynamic ? 1 : -1;
    _type = type;
    _previousPosition = Position();
    _collisions.clear();
    _native->body->SetType(type == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody);
    SetVelocity({});
}

Vec2 Body::Position()
{
    FollowObject();
    return _native ? FromNative(_native->body->GetPosition()) : _objectPosition;
}

void Body::SetPosition(Vec2 position)
{
    Object().SetPosition(position);
    _objectPosition = Object().Position();
    _previousPosition = position;
    if (_native)
        _native->body->SetTransform({position.x, position.y}, 0.0f);
}

Vec2 Body::Velocity() const
{
    return _native ? FromNative(_native->body->GetLinearVelocity()) : Vec2{};
}

void Body::SetVelocity(Vec2 velocity)
{
    if (_native)
        _native->body->SetLinearVelocity(_type == BodyType::Dynamic ? b2Vec2(velocity.x, velocity.y) : b2Vec2(0, 0));
}

void Body::SetSimulated(bool simulated)
{
    _simulated = simulated;
    RefreshEnabled();
}

void Body::OnAttach()
{
    _objectPosition = _previousPosition = Object().Position();
    _native = std::make_unique<NativeBody>(_objectPosition);
    PhysicsWorld::Get().bodies.emplace_back(this);
}

void Body::OnDetach()
{
    if (_native && _type == BodyType::Dynamic)
        --PhysicsWorld::Get().dynamicBodies;
    _native.reset();
}

void Body::RefreshEnabled()
{
    if (_native)
        _native->body->SetEnabled(_simulated && IsEnabled() && Object().IsActiveInHierarchy());
}

void Body::FollowObject()
{
    const Vec2 position = Object().Position();
    if (position == _objectPosition || !_native)
        return;
    // Moving the start as well makes the object jump, not glide from its old place.
    _objectPosition = _previousPosition = position;
    _native->body->SetTransform({position.x, position.y}, 0.0f);
}

// With a previous x of 2, a current x of 3 and a fraction of 0.25, the object goes to 2.25.
// Storing that in _objectPosition keeps the next Position() from taking it for an outside move, so
// it still answers 3.
void Body::PlaceObject(float stepFraction)
{
    const Vec2 current = Position();
    Object().SetPosition(Lerp(_previousPosition, current, stepFraction));
    _objectPosition = Object().Position();
}

void Body::ReportCollisions()
{
    std::vector<Collision> touching;
    for (const b2ContactEdge* edge = _native->body->GetContactList(); edge; edge = edge->next)
    {
        b2Contact& contact = *edge->contact;
        const bool isFirst = contact.GetFixtureA()->GetBody() == _native->body;
        const Ref<BoxCollider> other =
            NativeBody::ColliderOf(isFirst ? *contact.GetFixtureB() : *contact.GetFixtureA());
        // Box2D lists a contact as soon as bounding boxes overlap, and a rounded box has several
        // fixtures, so a collider counts once, by its first touching contact.
        if (!contact.IsTouching() || Involves(touching, other))
            continue;
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        // Box2D's normal points from fixture A to fixture B, so it is turned round when this body
        // is A.
        touching.push_back({other, FromNative(isFirst ? -manifold.normal : manifold.normal)});
    }

    // The new list is stored before a handler runs, and both loops walk local lists, so a handler
    // may call SetType, which clears _collisions.
    for (const Collision& earlier : std::exchange(_collisions, touching))
    {
        if (!Involves(touching, earlier.other))
            CollisionExit.RaiseGuarded(earlier);
    }
    for (const Collision& collision : touching)
        CollisionStay.RaiseGuarded(collision);
}
} // namespace Pourwell
