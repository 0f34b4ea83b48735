#include "events/ded_ozava/ui/ded_ozava_stage_participant.h"

#include "app/player/player_data.h"
#include "app/stage/stage_stakes.h"
#include "base/format.h"
#include "base/log.h"
#include "engine/system/engine_state.h"
#include "events/common/counted_random.h"
#include "events/ded_ozava/ded_ozava_runtime.h"

#include <algorithm>

namespace Pourwell::DedOzava
{
namespace
{
/// Of the stage that is being played: each stage starts it anew when it is built.
struct DedOzavaStageState
{
    /// The stage that was built last. The next stage is built before the last one goes.
    const DedOzavaStageParticipant* live = nullptr;
    int dedOzavaRound = 0;
    DedOzavaStageFish fish;
    int dedOzavaFishTotal = 0;
    /// Leaving the stage has been counted as a failed stage of the fishing round.
    bool dedOzavaGiveUpRecorded = false;
    int dedOzavaClearedFish = 0;

    bool IsDedOzavaRun() const { return dedOzavaRound > 0; }
};

DedOzavaStageState& State()
{
    return EngineState<DedOzavaStageState>();
}

bool RecordGiveUpOnLeaving(Game::StageExitIntent, const std::string& logOwner)
{
    return DedOzavaStageParticipant::RecordGiveUp(logOwner);
}
} // namespace

DedOzavaStageParticipant::~DedOzavaStageParticipant()
{
    if (State().live != this)
        return;
    State().live = nullptr;
    if (PlayerData::IsInitialized())
        Guarded("[PourwellCompositionRoot] Ded Ozava stage end failed",
                [] { DedOzavaRuntime::Service().NotifyStageEnded(); });
}

const DedOzavaStageFish& DedOzavaStageParticipant::Fish()
{
    return State().fish;
}

int DedOzavaStageParticipant::ClearedFish()
{
    return State().dedOzavaClearedFish;
}

void DedOzavaStageParticipant::OnStageBuilt(Game::StageContext& stage)
{
    State() = {.live = this};
    _keepsProgress = stage.KeepsProgress();
    if (!_keepsProgress)
        return;
    Guarded("[PourwellCompositionRoot] Ded Ozava session capture failed; continuing without Ded Ozava participation",
            [&] { Enter(stage); });
}

void DedOzavaStageParticipant::Enter(const Game::StageContext& stage) const
{
    DedOzavaService& race = DedOzavaRuntime::Service();
    race.NotifyStageStarted(stage.LevelIndex());
    State().dedOzavaRound = race.Snapshot().CurrentRoundForAnalytics();
    // The stage's analytics name the round that it is played in.
    stage.Stakes().dedOzavaRound = State().dedOzavaRound;
}

void DedOzavaStageParticipant::OnBoardBuilt(Game::StageContext&, Game::StageBoard& board)
{
    if (_keepsProgress && State().IsDedOzavaRun())
        SelectFish(board);
}

void DedOzavaStageParticipant::SelectFish(const Game::StageBoard& board) const
{
    DedOzavaStageState& state = State();
    // The fish belong to the first board of the stage.
    if (state.fish.IsActive())
        return;
    state.fish = DedOzavaStageFish::Select(state.dedOzavaRound, board.level, &board.shapes, CountedRandom::NewSeed());
    state.dedOzavaFishTotal = state.fish.Total();
}

void DedOzavaStageParticipant::RecordClear(Game::ClearPhase phase, Game::StageContext& stage, Game::StageClearRecord&)
{
    if (!_keepsProgress)
        return;
    if (phase == Game::ClearPhase::LiveEvents)
        RecordRoundClear();
    else if (phase == Game::ClearPhase::AfterLiveEvents)
        RecordPace(stage);
}

void DedOzavaStageParticipant::RecordRoundClear() const
{
    const DedOzavaStageFish& fish = State().fish;
    if (!fish.IsActive())
        return;
    Guarded("[PourwellCompositionRoot] Ded Ozava clear record failed", [&] {
        if (DedOzavaRuntime::Service().RecordRoundStageClear(fish.Total()).Succeeded)
            State().dedOzavaClearedFish = fish.Total();
    });
}

void DedOzavaStageParticipant::RecordPace(const Game::StageContext& stage)
{
    if (!stage.Stakes().isArenaRun)
        Guarded("[PourwellCompositionRoot] Ded Ozava pace record failed",
                [&] { DedOzavaPaceRecorder::RecordClear(stage.LevelIndex()); });
}

std::optional<Game::ExitStake> DedOzavaStageParticipant::ExitStakeFor(Game::StageContext&)
{
    if (!_keepsProgress)
        return std::nullopt;
    return Game::ExitStake{Game::GameExitChainFactory::DedOzavaStep, {.routeAccepted = RecordGiveUpOnLeaving}};
}

int DedOzavaStageParticipant::FishAtStake()
{
    const DedOzavaStageState& state = State();
    if (!state.IsDedOzavaRun())
        return 0;
    int fish = 0;
    Guarded("[DedOzavaExitRuntime] warning check failed; treating as silent", [&] {
        if (DedOzavaRuntime::Service().Snapshot().State == DedOzavaState::Playing)
            fish = std::max(state.dedOzavaFishTotal, 0);
    });
    return fish;
}

bool DedOzavaStageParticipant::ShouldShowWarning()
{
    return !State().dedOzavaGiveUpRecorded && FishAtStake() > 0;
}

bool DedOzavaStageParticipant::RecordGiveUp(const std::string& logOwner)
{
    DedOzavaStageState& state = State();
    if (!state.IsDedOzavaRun() || std::exchange(state.dedOzavaGiveUpRecorded, true))
        return false;
    Guarded(Format("[{0}] Ded Ozava give-up record failed; continuing the exit flow", logOwner), [&] {
        // A round that has ended meanwhile has no stage to fail.
        if (const DedOzavaCommandResult result = DedOzavaRuntime::Service().RecordRoundStageGiveUp();
            !result.Succeeded && result.Failure != DedOzavaFailureReason::InvalidState)
            Log::Warning("[{0}] Ded Ozava give-up record rejected: {1}", logOwner, result.Failure);
    });
    return true;
}
} // namespace Pourwell::DedOzava
