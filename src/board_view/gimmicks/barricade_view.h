#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "simulation/gimmicks/barricade_system.h"

namespace Pourwell
{
class BoxCollider;
class WorldSprite;
} // namespace Pourwell

namespace Pourwell::View
{
/// A barrier arm that slides into its base a cell at a time, and blocks the cells that it still covers.
class BarricadeView final : public Component
{
public:
    static constexpr float ShrinkSeconds = 0.2f;
    static constexpr float FlashSeconds = 0.25f;
    static constexpr float VanishSeconds = 0.25f;

    void Bind(std::shared_ptr<Core::BarricadeModel> model);
    bool IsHorizontal() const { return _model->Step().x != 0; }

private:
    void BuildSegments();
    void ApplyCollider();
    void OnRemainingChanged(int remaining);
    void SlideIntoBase();
    void FlashBase();
    void Vanish();

    std::shared_ptr<Core::BarricadeModel> _model;
    Ref<WorldSprite> _base;
    /// From the base to the tip.
    std::vector<Ref<SceneObject>> _segments;
    Ref<BoxCollider> _blocker;
    Tween _flash;
    Tween _shrink;
};
} // namespace Pourwell::View
