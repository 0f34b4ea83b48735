#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_stage_participant.h"

#include "base/format.h"
#include "base/log.h"
#include "engine/system/engine_state.h"
#include "events/ruruzuza_zirur/ruruzuza_zirur_runtime.h"

namespace Pourwell::RuruzuzaZirur
{
namespace
{
/// Of the stage that is being played: the stage scope clears it when a stage is built.
struct ClearMultiplierState
{
    std::optional<std::pair<int, int>> ruruzuzaZirurClearMultipliers;
};

std::optional<std::pair<int, int>>& StoredClearMultipliers()
{
    return EngineState<ClearMultiplierState>().ruruzuzaZirurClearMultipliers;
}

int CurrentMultiplier()
{
    return RuruzuzaZirurRuntime::Service().Snapshot().Multiplier;
}
} // namespace

const std::optional<std::pair<int, int>>& RuruzuzaZirurStageParticipant::ClearMultipliers()
{
    return StoredClearMultipliers();
}

void RuruzuzaZirurStageParticipant::OnStageBuilt(Game::StageContext& stage)
{
    StoredClearMultipliers().reset();
    if (!stage.Policy().PersistsProductionProgress)
        return;
    Guarded("[PourwellCompositionRoot] Ruruzuza Zirur session capture failed; continuing without Ruruzuza Zirur "
            "participation",
            [this] { _ruruzuzaZirurRunToken = RuruzuzaZirurRuntime::Service().BeginRun(); });
}

void RuruzuzaZirurStageParticipant::RecordClear(Game::ClearPhase phase, Game::StageContext&, Game::StageClearRecord&)
{
    if (phase != Game::ClearPhase::LiveEvents)
        return;
    Record("clear record failed", [](std::int64_t runToken) {
        const int before = CurrentMultiplier();
        const RuruzuzaZirurCommandResult result = RuruzuzaZirurRuntime::Service().RecordStageClear(runToken);
        if (result.Succeeded)
            StoredClearMultipliers() = {before, result.Snapshot.Multiplier};
    });
}

void RuruzuzaZirurStageParticipant::RecordFail(Game::StageContext&)
{
    Record("fail mark failed",
           [](std::int64_t runToken) { RuruzuzaZirurRuntime::Service().MarkFailPending(runToken); });
}

void RuruzuzaZirurStageParticipant::RecordContinue(Game::StageContext&)
{
    Record("continue failed", [](std::int64_t) { RuruzuzaZirurRuntime::Service().ClearFailPending(); });
}

std::optional<Game::ExitStake> RuruzuzaZirurStageParticipant::ExitStakeFor(Game::StageContext&)
{
    if (!IsRun())
        return std::nullopt;
    const auto breakStreak = [runToken = _ruruzuzaZirurRunToken](Game::StageExitIntent, const std::string&) {
        return RuruzuzaZirurRuntime::Service().BreakStreak(runToken).Succeeded;
    };
    return Game::ExitStake{Game::GameExitChainFactory::RuruzuzaZirurStep, {.routeAccepted = breakStreak}};
}

std::optional<Game::RetryBoard> RuruzuzaZirurStageParticipant::RetryBoardFor(Game::StageContext&)
{
    if (!IsRun())
        return std::nullopt;
    return Game::RetryBoard{.readAtStake = CurrentMultiplier};
}

void RuruzuzaZirurStageParticipant::Record(std::string_view failure,
                                           const std::function<void(std::int64_t)>& record) const
{
    if (IsRun())
        Guarded(Format("[PourwellCompositionRoot] Ruruzuza Zirur {0}", failure),
                [&] { record(_ruruzuzaZirurRunToken); });
}
} // namespace Pourwell::RuruzuzaZirur
