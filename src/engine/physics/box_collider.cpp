#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

namespace Pourwell
{
namespace
{
/// How far the flat sides of a rounded box lie inside its corner circles. Only the circles then touch a wall, and a
/// circle cannot catch on the seam between two of its boxes.
constexpr float SideInset = 0.008f;

constexpr std::array<Vec2, 4> Corners{{{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}};

b2Vec2 ToNative(Vec2 vector)
{
    return {vector.x, vector.y};
}

void AddFixture(b2Body& body, const b2Shape& shape, BoxCollider& collider)
{
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.density = 1.0f;
    definition.friction = 0.0f;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    body.CreateFixture(&definition);
}
} // namespace

BoxCollider::BoxCollider(Vec2 size, Vec2 offset, float edgeRadius)
    : _size(size), _offset(offset), _edgeRadius(edgeRadius)
{
}

Rect BoxCollider::CoreBounds() const
{
    return Rect::FromCenter(_body->Position() + _offset, _size);
}

Vec2 BoxCollider::ClosestPoint(Vec2 point) const
{
    const Rect core = CoreBounds();
    return MoveTowards(Min(Max(point, core.Min()), core.Max()), point, _edgeRadius);
}

bool BoxCollider::Ignores(const BoxCollider& other) const
{
    return std::ranges::find(_ignored, &other, &Ref<BoxCollider>::Get) != _ignored.end();
}

void BoxCollider::OnAttach()
{
    _body = Object().GetOrAdd<Body>();
}

void BoxCollider::OnEnable()
{
    PhysicsWorld::Get().colliders.emplace_back(this);
    b2Body& body = *_body->_native->body;
    const Vec2 half = _size * 0.5f;
    b2PolygonShape polygon;
    if (_edgeRadius <= SideInset + b2_polygonRadius)
    {
        // The library puts a skin around polygons.
        polygon.SetAsBox(half.x - b2_polygonRadius, half.y - b2_polygonRadius, ToNative(_offset), 0.0f);
        AddFixture(body, polygon, *this);
        return;
    }

    // The library has no rounded box, so it is an octagon with a circle in each corner.
    const float reach = _edgeRadius - SideInset - b2_polygonRadius;
    std::vector<b2Vec2> octagon;
    for (const Vec2 corner : Corners)
    {
        const Vec2 center = _offset + half * corner;
        octagon.push_back(ToNative(center + Vec2{corner.x * reach, 0.0f}));
        octagon.push_back(ToNative(center + Vec2{0.0f, corner.y * reach}));
        b2CircleShape circle;
        circle.m_p = ToNative(center);
        circle.m_radius = _edgeRadius;
        AddFixture(body, circle, *this);
    }
    polygon.Set(octagon.data(), CountOf(octagon));
    AddFixture(body, polygon, *this);
}

void BoxCollider::OnDisable()
{
    std::erase(PhysicsWorld::Get().colliders, Ref<BoxCollider>(this));
    if (!_body || !_body->_native)
        return;
    for (b2Fixture* fixture : _body->_native->FixturesOf(*this))
        _body->_native->body->DestroyFixture(fixture);
}
} // namespace Pourwell
