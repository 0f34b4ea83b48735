#pragma once

#include "game_scene/root/stage_scope.h"

namespace Pourwell::Game
{
/// Plays the stage as a round of the race, if that was running when the stage was built.
class OtterRaceStage final : public StageCollaborator
{
public:
    using StageCollaborator::StageCollaborator;

    void RecordClear() const;
    /// Counts a lost round.
    static void Abandon(std::string_view logOwner);

private:
    void OnCreate() override;
};
} // namespace Pourwell::Game
