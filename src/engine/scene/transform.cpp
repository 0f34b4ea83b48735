/*
 * Works out world placement by walking up the parents, and keeps each world matrix until a change.
 * Setters mark the transform stale, and the mark spreads down through the children. Reading goes
 * the other way: FindWorldMatrix settles the parent first, then this transform.
 */
#include "engine/scene/transform.h"

#include <utility>

namespace Pourwell
{
void Transform::SetLocalPosition(Vec2 position)
{
    // With a position source no matrix is kept here or below, so a skipped mark loses nothing.
    if (_position != position)
        MarkWorldStale();
    _position = position;
    if (_source)
        _source->WriteLocalPosition(position);
}

void Transform::SetLocalRotation(float degrees)
{
    if (_rotation != degrees)
        MarkWorldStale();
    _rotation = degrees;
}

void Transform::SetLocalScale(Vec2 scale)
{
    if (_scale != scale)
        MarkWorldStale();
    _scale = scale;
}

Vec2 Transform::Position() const
{
    return _parentTransform ? _parentTransform->WorldMatrix().MapPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vec2 position)
{
    SetLocalPosition(_parentTransform ? _parentTransform->WorldToLocal(position) : position);
}

float Transform::Rotation() const
{
    // Plain addition: 350 degrees in the parent and 20 here give 370, not 10.
    return _parentTransform ? _parentTransform->Rotation() + _rotation : _rotation;
}

void Transform::SetRotation(float degrees)
{
    SetLocalRotation(_parentTransform ? degrees - _parentTransform->Rotation() : degrees);
}

Vec2 Transform::WorldScale() const
{
    return _parentTransform ? _parentTransform->WorldScale() * _scale : _scale;
}

float Transform::Depth() const
{
    return _parentTransform ? _parentTransform->Depth() + _depth : _depth;
}

Affine Transform::WorldMatrix() const
{
    if (!_worldStale)
        return _world;
    return FindWorldMatrix().matrix;
}

Transform::FoundMatrix Transform::FindWorldMatrix() const
{
    if (!_worldStale)
        return {_world};
    FoundMatrix found{LocalMatrix(), _source == nullptr};
    if (_parentTransform)
    {
        const FoundMatrix parent = _parentTransform->FindWorldMatrix();
        // One position source anywhere above makes this false all the way down. A matrix is thus
        // kept only after all parents have kept theirs, so nothing fresh ever lies below something
        // stale.
        found = {parent.matrix * found.matrix, parent.keepable && found.keepable};
    }
    if (found.keepable)
    {
        _world = found.matrix;
        _worldStale = false;
    }
    return found;
}

void Transform::SetPositionSource(PositionSource* source)
{
    MarkWorldStale();
    _source = source;
}

void Transform::SetParentTransform(const Transform* parent)
{
    MarkWorldStale();
    _parentTransform = parent;
}

void Transform::MarkWorldStale()
{
    // Whatever lies below a stale transform is stale already, so the walk can end here.
    // SetParentTransform marks a newly attached child to keep that true.
    if (std::exchange(_worldStale, true))
        return;
    MarkChildrenWorldStale();
}
} // namespace Pourwell
