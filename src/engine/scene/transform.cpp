#include "engine/scene/transform.h"

namespace Pourwell
{
void Transform::SetLocalPosition(Vec2 position)
{
    _position = position;
    if (_source)
        _source->WriteLocalPosition(position);
}

Vec2 Transform::Position() const
{
    return _parentTransform ? _parentTransform->LocalToWorld(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vec2 position)
{
    SetLocalPosition(_parentTransform ? _parentTransform->WorldToLocal(position) : position);
}

float Transform::Rotation() const
{
    return _parentTransform ? _parentTransform->Rotation() + _rotation : _rotation;
}

void Transform::SetRotation(float degrees)
{
    _rotation = _parentTransform ? degrees - _parentTransform->Rotation() : degrees;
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
    return _parentTransform ? _parentTransform->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

void Transform::SetPositionSource(PositionSource* source)
{
    _source = source;
}
} // namespace Pourwell
