#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "levels/model/level_data.h"
#include "simulation/containers/container_model.h"

namespace Pourwell::Game
{
struct IBlockTouchSource;

/// The first stage's hint: a hand drags a ghost of one block up to the frame, until the player touches any block.
class StageOneDragTutorial final : public Component
{
public:
    static constexpr int TutorialLevelIndex = 1;
    static constexpr int TutorialContainerId = 2;

    /// World centres of the block.
    struct Path
    {
        Vec2 start;
        Vec2 target;
    };

    static bool ShouldShow(int levelIndex) { return levelIndex == TutorialLevelIndex; }
    static bool IsTutorialContainer(const Core::ContainerModel& model) { return model.Id() == TutorialContainerId; }
    static std::optional<Path> TryCalculatePath(const Core::LevelData& level, const Core::ContainerModel& model);

    /// False, with a warning, when there is nothing to show.
    bool Bind(const Core::LevelData& level, const Core::ContainerModel& model, SpritePtr blockSprite,
              SpritePtr pointerSprite, IBlockTouchSource& input);
    bool IsDismissed() const { return _dismissed; }

private:
    void StartLoop(SceneObject& preview, SceneObject& pointer, const Path& path);
    void Dismiss();

    bool _dismissed = false;
};
} // namespace Pourwell::Game
