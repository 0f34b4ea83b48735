#pragma once

#include "game_scene/root/stage_scope.h"

namespace Pourwell::Game
{
/// What is taught between the building of a board and its first move: its new gimmicks, then on a stage's first
/// board a new item, and on the first stage how to drag.
class PregameTutorials final : public StageCollaborator
{
public:
    using StageCollaborator::StageCollaborator;

    bool IsActive() const;

private:
    void OnCreate() override;

    /// These two answer whether a tutorial has begun.
    bool TryBegin(BoardScope& board);
    bool TryBeginItemTutorial();
    void OnGimmicksExplained();
    void BuildStageTutorial(BoardScope& board);
};
} // namespace Pourwell::Game
