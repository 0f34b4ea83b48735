#pragma once

#include "engine/scene/component.h"
#include "simulation/gimmicks/generator_system.h"

namespace Pourwell
{
class BoxCollider;
class WorldSprite;
class WorldText;
} // namespace Pourwell

namespace Pourwell::View
{
/// A machine that shows the next container of its queue in a window, with the number still to come and a light that
/// says whether its mouth is free. It bursts when it is used up.
class GeneratorView final : public Component
{
public:
    static std::string BodySpriteKey(Core::GeneratorOrientation orientation, int size);
    static Vec2 WindowCenter(Core::GeneratorOrientation orientation, int size);
    static Vec2 IconBox(Core::GeneratorOrientation orientation, int size);
    static Vec2 ExitNormal(Core::GeneratorFacing facing);

    /// Its object needs a parent, which holds what must not move with it.
    void Bind(std::shared_ptr<Core::GeneratorModel> model);
    Vec2 MouthPosition() const;

protected:
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    void BuildPieces(Vec2 size);
    void Refresh();
    void RebuildPreview(const Core::ContainerModel& next);
    void OnEmerged();
    void OnDepleted();

    std::shared_ptr<Core::GeneratorModel> _model;
    Ref<SceneObject> _visual;
    Ref<WorldSprite> _icon;
    Ref<WorldSprite> _light;
    Ref<WorldText> _count;
    /// Marks the cells that the next container waits for, while a drag is in its way.
    Ref<SceneObject> _preview;
    std::shared_ptr<Core::ContainerModel> _shownNext;
    Ref<BoxCollider> _blocker;
};
} // namespace Pourwell::View
