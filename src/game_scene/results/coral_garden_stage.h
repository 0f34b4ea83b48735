#pragma once

#include "game_scene/root/stage_scope.h"

namespace Pourwell::Game
{
/// Plays the stage for a level of the tower, if that was unlocked and not completed when the stage was built.
class CoralGardenStage final : public StageCollaborator
{
public:
    using StageCollaborator::StageCollaborator;

    void RecordClear() const;
    /// Breaks a running climb, and says whether there was one.
    static bool Abandon(std::string_view logOwner);

private:
    void OnCreate() override;
};
} // namespace Pourwell::Game
