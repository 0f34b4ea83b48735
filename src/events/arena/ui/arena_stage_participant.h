#pragma once

#include "app/feature/stage_participant.h"
#include "events/arena/arena_results.h"
#include "events/common/ui/clear_ranking_plan.h"

#include <optional>

namespace Pourwell::Arena
{
/// Counts the clear of an arena stage in the season, whatever the stage keeps otherwise.
class ArenaStageParticipant final : public Game::StageParticipant
{
public:
    /// The medals that the clear of the stage being played has won; the stage-cleared popup shows them.
    static int MedalsGained();

    void OnStageBuilt(Game::StageContext& stage) override;
    void RecordClear(Game::ClearPhase phase, Game::StageContext& stage, Game::StageClearRecord& record) override;
    /// The player's rise in the league, when the clear won medals there.
    std::optional<Game::ClearRankingShow> ClearRankingFor(Game::StageContext& stage) override;

    /// The arena's state just before the clear was counted; none when it could not be read.
    const std::optional<ArenaState>& ArenaStateBeforeClear() const { return _arenaStateBeforeClear; }
    bool ArenaRecordedThisClear() const { return _arenaRecordedThisClear; }

private:
    void RecordArenaClear(Game::StageContext& stage);

    bool _isArenaRun = false;
    /// The player's rounds when the stage was built, plus one; 0 outside an arena run.
    int _arenaRoundAtBuild = 0;
    /// The stage that the arena assigned to this run; it has not succeeded outside one.
    ArenaStageResult _arenaStage = ArenaStageResult::Fail(ArenaFailureReason::Unavailable);
    std::optional<ArenaState> _arenaStateBeforeClear;
    bool _arenaRecordedThisClear = false;
    std::optional<ClearRanking::ClearRankingPlan> _clearRankingPlan;
};
} // namespace Pourwell::Arena
