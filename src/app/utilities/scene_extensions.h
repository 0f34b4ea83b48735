/*
 * Gathers stateless helpers: arithmetic on rectangles, numbers and vectors, layer masks, saving
 * and restoring a transform's pose, and component searches that leave out the starting object.
 * Those on plain values return a new one, while SetLayerRecursively and SetPose change what they
 * are given.
 */
#pragma once

#include "engine/scene/component.h"

// Small helpers for geometry and for trees of objects.
namespace Pourwell::Utilities
{
namespace BoundsExtensions
{
inline Rect ExpandToInclude(const Rect& a, const Rect& b)
{
    return a.Union(b);
}
} // namespace BoundsExtensions

namespace MathExtensions
{
/// Does not clamp.
constexpr float Remap(float value, float inMin, float inMax, float outMin, float outMax)
{
    // 15 in the range 0 to 10 becomes 250 in the range 100 to 200. inMin and inMax must differ, or
    // this divides by zero.
    return (value - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}
} // namespace MathExtensions

namespace VectorExtensions
{
template <typename Vector>
constexpr Vector WithX(Vector vector, float x)
{
    vector.x = x;
    return vector;
}

template <typename Vector>
constexpr Vector WithY(Vector vector, float y)
{
    vector.y = y;
    return vector;
}

constexpr Vec3 WithZ(Vec3 vector, float z)
{
    return {vector.x, vector.y, z};
}

/// In the plane of x and z.
inline float FlatDistance(Vec3 a, Vec3 b)
{
    // Height is dropped: points straight above each other are at distance 0.
    return Distance({a.x, a.z}, {b.x, b.z});
}
} // namespace VectorExtensions

namespace LayerMaskExtensions
{
constexpr std::uint32_t ToMask(int layer)
{
    constexpr int LastLayer = 31;
    // Keeps the shift within 32 bits, as a larger one is undefined; layer 33 wraps round to bit 1.
    return 1u << (layer & LastLayer);
}

inline bool IsLayerInMask(const Ref<SceneObject>& object, std::uint32_t mask)
{
    // A null object is in no mask.
    return object && (ToMask(object->Layer()) & mask) != 0;
}

inline void SetLayerRecursively(SceneObject& object, int layer)
{
    object.SetLayer(layer);
    for (SceneObject* child : object.Children())
        SetLayerRecursively(*child, layer);
}
} // namespace LayerMaskExtensions

namespace TransformExtensions
{
/// In the world.
struct Pose
{
    Vec2 position;
    float rotation = 0.0f;
};

inline Pose GetPose(const Transform& transform)
{
    return {transform.Position(), transform.Rotation()};
}

inline void SetPose(Transform& transform, const Pose& pose)
{
    transform.SetPosition(pose.position);
    transform.SetRotation(pose.rotation);
}
} // namespace TransformExtensions

/// These never look at the component's own object.
namespace ComponentExtensions
{
template <typename T>
Ref<T> GetComponentInParentOnly(const Component& component, Search search = Search::ActiveOnly)
{
    // Starting at the parent leaves out the component's own object; a root gives null.
    const Ref<SceneObject> parent = component.Object().Parent();
    return parent ? parent->GetInParent<T>(search) : nullptr;
}

/// Upwards first, and then down.
template <typename T>
Ref<T> GetComponentInHierarchy(const Component& component, Search search = Search::ActiveOnly)
{
    if (const Ref<T> above = GetComponentInParentOnly<T>(component, search))
        return above;
    // Asks the children one by one to keep the object itself out of the search. The first subtree
    // with a match wins.
    for (const SceneObject* child : component.Object().Children())
    {
        if (const Ref<T> below = child->GetInChildren<T>(search))
            return below;
    }
    return nullptr;
}
} // namespace ComponentExtensions
} // namespace Pourwell::Utilities
