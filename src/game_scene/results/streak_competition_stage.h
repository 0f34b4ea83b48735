#pragma once

#include "game_scene/root/stage_scope.h"

namespace Pourwell::Game
{
/// Plays the stage for the streak competition, if an attempt was running when the stage was built.
class StreakCompetitionStage final : public StageCollaborator
{
public:
    using StageCollaborator::StageCollaborator;

    /// Returns whether the competition took it as a win.
    bool RecordClear() const;
    /// Loses a running attempt, and says whether there is a lost one to show.
    static bool Abandon(int level, std::string_view logOwner);

private:
    void OnCreate() override;
    void RecordStageStarted() const;
};
} // namespace Pourwell::Game
