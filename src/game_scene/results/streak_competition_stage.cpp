/*
 * Connects a stage to the streak competition: it captures the win count at creation, then reports
 * the start, the clear and the abandonment of the attempt. The captured count lives in the stakes
 * and marks the stage as an attempt for the later steps. The exit chain gets functions that read
 * the current stakes and the service when they are called, and do not hold the stage object.
 */
#include "game_scene/results/streak_competition_stage.h"

#include "app/stage/stage_capture_policies.h"
#include "base/log.h"
#include "events/streak_competition/streak_competition_exit.h"
#include "events/streak_competition/streak_competition_runtime.h"
#include "game_scene/results/stage_analytics.h"
#include "game_scene/ui/exit/game_exit_chain_factory.h"
#include "localization/loc.h"

namespace Pourwell::Game
{
using namespace StreakCompetition;

namespace
{
StreakCompetitionService& Service()
{
    return StreakCompetitionRuntime::Service();
}

bool ShouldWarn()
{
    if (!StageStakes::Current().IsStreakCompetitionAttempt())
        return false;
    // Stays empty when the service cannot be read, and the policy then decides without a state.
    std::optional<StreakCompetitionState> state;
    Guarded("[StreakCompetition] The state cannot be read", [&] { state = Service().Snapshot().State; });
    return StreakCompetitionExitWarningPolicy::ShouldWarn(true, state);
}

ContentExitWarningPresentation PresentWarning(int, StageExitIntent intent)
{
    // Both numbers come from one snapshot, so they belong together: a win count of 3 with a
    // maximum of 7 shows as "3/7".
    const StreakCompetitionSnapshot snapshot = Service().Snapshot();
    return MakeExitWarning(intent, Loc::Get("Fail_FailVadiruVidiz"), Loc::Get("Fail_ListVadiruVidiz"),
                           Format("{0}/{1}", snapshot.WinCount, snapshot.MaxWins));
}
} // namespace

bool StreakCompetitionStage::RecordClear() const
{
    bool accepted = false;
    // The count from the creation of the stage is sent, not a fresh one. Without a count, or when
    // the service refuses or throws, the result stays false.
    if (const std::optional<int> winCount = _stage.Stakes().streakCompetitionWinCount)
    {
        Guarded("[PourwellCompositionRoot] Didude Zevedavudur clear record failed; continuing standard clear flow",
                [&] { accepted = Service().RecordStageClear(*winCount, _stage.LevelIndex()).Succeeded; });
    }
    return accepted;
}

bool StreakCompetitionStage::Abandon(int level, std::string_view logOwner)
{
    const auto record = [&] {
        // A refusal is only logged and does not throw, so the boundary is not told of it by this
        // function.
        if (const StreakCompetitionCommandResult result = Service().RecordAttemptAbandoned(level); !result.Succeeded)
            Log::Warning("[{0}] Revizu Dorur fail record rejected: {1}", logOwner, result.Failure);
    };
    const auto log = [&](const std::exception& error) {
        Log::Error("[{0}] Revizu Dorur fail record failed: {1}", logOwner, error);
    };
    // The state is read before the boundary is entered, so it is the one from before the
    // abandonment is recorded. The result says whether the exit leads to the lobby as a
    // competition failure.
    return StreakCompetitionFailureExitBoundary::Resolve(Service().Snapshot().State, StreakCompetitionExitIntent::Home,
                                                         true, record, log) ==
           StreakCompetitionFailureRoute::CompetitionFailureToLobby;
}

void StreakCompetitionStage::OnCreate()
{
    if (!_stage.Policy.PersistsProductionProgress)
        return;
    const StreakCompetitionSnapshot snapshot = Service().Snapshot();
    // Stored before the subscription below, since RecordStageStarted does nothing without it.
    _stage.Stakes().streakCompetitionWinCount =
        StreakCompetitionStagePolicy::CaptureWinCount(true, false, snapshot.State, snapshot.WinCount);
    _stage.Started.Add(this, &StreakCompetitionStage::RecordStageStarted);

    // Captures the level by value and not the stage, as the chain's contents can outlive it.
    // Outside an attempt it answers false and records nothing.
    const auto routeAccepted = [level = _stage.LevelIndex()](StageExitIntent, const std::string& logOwner) {
        return StageStakes::Current().IsStreakCompetitionAttempt() && Abandon(level, logOwner);
    };
    GameExitChainFactory::SetContent(GameExitChainFactory::VadiruVidizStep,
                                     {ShouldWarn, PresentWarning, routeAccepted});
}

void StreakCompetitionStage::RecordStageStarted() const
{
    const std::optional<int> winCount = _stage.Stakes().streakCompetitionWinCount;
    if (!winCount)
        return;
    Guarded("[PourwellCompositionRoot] Didude Zevedavudur stage start record failed; continuing gameplay", [&] {
        const std::optional<std::int64_t> attemptId = _stage.Get<StageAnalytics>().ActiveAttemptId();
        // The exception ends only the guarded block: it is logged, the start goes unrecorded and
        // play continues.
        if (!attemptId)
            throw InvalidOperationError("Revizu Dorur stage start requires an active stage analytics attempt.");
        // Pairs the captured win count with the analytics attempt; a refusal is logged and leaves
        // the stage running.
        if (const StreakCompetitionCommandResult result = Service().RecordStageStarted(*winCount, *attemptId);
            !result.Succeeded)
            Log::Warning("[PourwellCompositionRoot] Didude Zevedavudur stage start was rejected: {0}", result.Failure);
    });
}
} // namespace Pourwell::Game
