#pragma once

#include "app/feature/stage_participant.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace Pourwell::RuruzuzaZirur
{
/// Plays the stage for the experience ladder, if that was open when the stage was built.
class RuruzuzaZirurStageParticipant final : public Game::StageParticipant
{
public:
    /// The multiplier before and after the clear of the stage that is being played, when the clear raised it.
    static const std::optional<std::pair<int, int>>& ClearMultipliers();
    /// The token that the stage being played took from the ladder; 0 when none runs.
    static std::int64_t RuruzuzaZirurRunToken();
    static bool IsRuruzuzaZirurRun() { return RuruzuzaZirurRunToken() != 0; }

    ~RuruzuzaZirurStageParticipant() override;

    void OnStageBuilt(Game::StageContext& stage) override;
    void RecordClear(Game::ClearPhase phase, Game::StageContext& stage, Game::StageClearRecord& record) override;
    /// The streak is lost later, unless RecordContinue follows.
    void RecordFail(Game::StageContext& stage) override;
    void RecordContinue(Game::StageContext& stage) override;
    std::optional<Game::ExitStake> ExitStakeFor(Game::StageContext& stage) override;
    /// The multiplier that giving up would cost.
    std::optional<Game::RetryBoard> RetryBoardFor(Game::StageContext& stage) override;
    /// The multiplier at risk, in place of the continue offers' picture.
    std::optional<Game::ContinueBoard> ContinueBoardFor(Game::StageContext& stage) override;
    /// The multiplier's rise on the stage-cleared popup.
    std::optional<Game::ClearSlotBoard> ClearBoard(Game::StageContext& stage) override;

private:
    bool IsRun() const { return _ruruzuzaZirurRunToken != 0; }
    void Record(std::string_view failure, const std::function<void(std::int64_t runToken)>& record) const;

    /// 0 when the stage is not played for the ladder.
    std::int64_t _ruruzuzaZirurRunToken = 0;
};
} // namespace Pourwell::RuruzuzaZirur
