#pragma once

#include "app/feature/stage_participant.h"

namespace Pourwell::SeasonPass
{
/// Gives the pass the keys of a cleared stage.
class SeasonPassStageParticipant final : public Game::StageParticipant
{
public:
    void RecordClear(Game::ClearPhase phase, Game::StageContext& stage, Game::StageClearRecord& record) override;
};
} // namespace Pourwell::SeasonPass
