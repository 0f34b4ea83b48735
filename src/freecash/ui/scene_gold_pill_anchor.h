#pragma once

#include "base/vectors.h"
#include "engine/scene/component.h"

namespace Pourwell::FreeCash
{
/// Keeps its object next to the scene's gold counter, wherever that is drawn.
class SceneGoldPillAnchor final : public Component
{
public:
    static constexpr Vec2 DefaultOffset{0.0f, -110.0f};

    explicit SceneGoldPillAnchor(Vec2 offset = DefaultOffset) : _offset(offset) {}

protected:
    void OnLateUpdate() override;

private:
    Vec2 _offset;
};
} // namespace Pourwell::FreeCash
