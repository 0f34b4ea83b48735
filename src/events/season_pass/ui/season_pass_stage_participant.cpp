/*
 * Records a stage clear with the season pass, acting in the BeforeClearLevel phase alone. A mode
 * round goes to the arena record with its difficulty and level index, while an ordinary stage also
 * passes the player's clear level.
 */
#include "events/season_pass/ui/season_pass_stage_participant.h"

#include "app/player/player_data.h"
#include "app/stage/stage_stakes.h"
#include "base/log.h"
#include "events/season_pass/season_pass_runtime.h"

namespace Pourwell::SeasonPass
{
void SeasonPassStageParticipant::RecordClear(Game::ClearPhase phase, Game::StageContext& stage, Game::StageClearRecord&)
{
    if (phase != Game::ClearPhase::BeforeClearLevel)
        return;
    // The player's clear level is still the one before this clear.
    Guarded("[SeasonPass] Clear recording failed", [&] {
        if (stage.Stakes().modeRound)
            SeasonPassRuntime::RecordArenaClear(stage.Difficulty(), stage.LevelIndex());
        else
            SeasonPassRuntime::RecordClear(stage.LevelIndex(), PlayerData::ClearLevel(), stage.Difficulty());
    });
}
} // namespace Pourwell::SeasonPass
