#pragma once

#include "game_scene/root/stage_scope.h"

namespace Pourwell::Game
{
/// Tells the fishing race when the player is in a stage, and how fast the stages are cleared.
class StageDedOzava final : public StageCollaborator
{
public:
    using StageCollaborator::StageCollaborator;

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool KeepsProgress() const;
    void Enter() const;
    void RecordPace() const;
};
} // namespace Pourwell::Game
