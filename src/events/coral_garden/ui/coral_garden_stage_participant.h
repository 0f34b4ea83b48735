#pragma once

#include "app/feature/stage_participant.h"

#include <optional>
#include <string_view>

namespace Pourwell::CoralGarden
{
/// Plays the stage for a level of the tower, if that was unlocked and not completed when the stage was built.
class CoralGardenStageParticipant final : public Game::StageParticipant
{
public:
    ~CoralGardenStageParticipant() override;

    /// The level that the stage being played is played for; empty outside a climb.
    static std::optional<int> LevelAtBuild();
    static bool IsCoralGardenRun() { return LevelAtBuild().has_value(); }
    /// Breaks a running climb left behind, and says whether there was one.
    static bool Abandon(std::string_view logOwner);
    /// As if the stage being played had been built for that level.
    static void CaptureForTests(int level);

    void OnStageBuilt(Game::StageContext& stage) override;
    void RecordClear(Game::ClearPhase phase, Game::StageContext& stage, Game::StageClearRecord& record) override;
    void MarkInterruptedRun(InterruptedRunMarker& marker) override;
    std::optional<Game::ExitStake> ExitStakeFor(Game::StageContext& stage) override;
    /// The strip of the climb on the stage-cleared popup.
    std::optional<Game::ClearSlotBoard> ClearBoard(Game::StageContext& stage) override;

private:
    std::optional<int> _coralGardenLevel;
};
} // namespace Pourwell::CoralGarden
