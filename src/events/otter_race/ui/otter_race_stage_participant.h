#pragma once

#include "app/feature/stage_participant.h"

#include <string_view>

namespace Pourwell::OtterRace
{
/// Plays the stage as a round of the race, if that was running when the stage was built.
class OtterRaceStageParticipant final : public Game::StageParticipant
{
public:
    /// The stage that is being played is a round of the race, and leaving it has not been counted as a lost round.
    static bool HasRoundAtStake();
    /// Counts a lost round.
    static void Abandon(std::string_view logOwner);

    ~OtterRaceStageParticipant() override;

    void OnStageBuilt(Game::StageContext& stage) override;
    void RecordClear(Game::ClearPhase phase, Game::StageContext& stage, Game::StageClearRecord& record) override;
    std::optional<Game::ExitStake> ExitStakeFor(Game::StageContext& stage) override;
    std::optional<Game::ClearSlotBoard> ClearBoard(Game::StageContext& stage) override;
    void MarkInterruptedRun(InterruptedRunMarker& marker) override;
};
} // namespace Pourwell::OtterRace
