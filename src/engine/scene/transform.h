#pragma once

#include "engine/scene/affine.h"

namespace Pourwell
{
/// Lets a component decide where its object lies, as an anchored rectangle does from its parent's size.
class PositionSource
{
public:
    virtual Vec2 ReadLocalPosition() const = 0;
    virtual void WriteLocalPosition(Vec2 position) = 0;

protected:
    ~PositionSource() = default;
};

/// The placement of a SceneObject, which derives from it. "Local" is relative to the parent, the rest is in the
/// world. Y points up; rotations are degrees, counter-clockwise, and are not wrapped.
///
/// The world matrix is kept once found, until the transform or one above it changes. A transform that lies at or
/// below one whose position a PositionSource decides finds it anew at every call, since the source may move it
/// without a call here.
class Transform
{
public:
    Vec2 LocalPosition() const { return _source ? _source->ReadLocalPosition() : _position; }
    void SetLocalPosition(Vec2 position);
    float LocalRotation() const { return _rotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return _scale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2{scale, scale}); }
    /// The z coordinate. It only orders drawing: the larger lies behind.
    float LocalDepth() const { return _depth; }
    void SetLocalDepth(float depth) { _depth = depth; }

    Vec2 Position() const;
    void SetPosition(Vec2 position);
    float Rotation() const;
    void SetRotation(float degrees);
    /// The product of all scales up to the root.
    Vec2 WorldScale() const;
    float Depth() const;

    Affine LocalMatrix() const { return Affine::From(LocalPosition(), _rotation, _scale); }
    Affine WorldMatrix() const;
    Vec2 LocalToWorld(Vec2 point) const { return WorldMatrix().MapPoint(point); }
    Vec2 WorldToLocal(Vec2 point) const { return WorldMatrix().Inverse().MapPoint(point); }

    /// Set in the component's OnAttach, and set to null in its OnDetach.
    void SetPositionSource(PositionSource* source);
    PositionSource* GetPositionSource() const { return _source; }

protected:
    Transform() = default;
    ~Transform() = default;

    void SetParentTransform(const Transform* parent);
    /// Forgets the kept world matrix of this transform and of all below it.
    void MarkWorldStale();
    /// Calls MarkWorldStale on each child.
    virtual void MarkChildrenWorldStale() = 0;

private:
    /// The world matrix, and whether it may be kept: false at or below a transform with a position source.
    struct FoundMatrix
    {
        Affine matrix;
        bool keepable = true;
    };

    FoundMatrix FindWorldMatrix() const;

    const Transform* _parentTransform = nullptr;
    PositionSource* _source = nullptr;
    Vec2 _position;
    Vec2 _scale{1.0f, 1.0f};
    float _rotation = 0.0f;
    float _depth = 0.0f;
    /// Valid while _worldStale is false. Whenever a transform is stale, so is every one below it.
    mutable Affine _world;
    mutable bool _worldStale = true;
};
} // namespace Pourwell
