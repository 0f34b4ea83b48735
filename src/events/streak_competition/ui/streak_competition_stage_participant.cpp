/*
 * Ties a played stage to the streak competition. When the stage is built, the participant captures
 * the win count it is played for, and the later callbacks use that count both as their data and as
 * the sign that the competition is involved: without it they record nothing and offer no stake. A
 * copy in shared engine state lets static callers ask about the current stage without holding the
 * participant. Starts, clears and abandoned attempts are reported to the competition service, and
 * a rejected start or abandonment is logged without stopping the game.
 */
#include "events/streak_competition/ui/streak_competition_stage_participant.h"

#include "app/player/run_markers.h"
#include "base/format.h"
#include "base/log.h"
#include "engine/system/engine_state.h"
#include "events/streak_competition/streak_competition_exit.h"
#include "events/streak_competition/streak_competition_runtime.h"
#include "events/streak_competition/streak_competition_stage_policy.h"
#include "events/streak_competition/ui/streak_competition_exit_runtime.h"
#include "events/streak_competition/ui/streak_competition_in_game_failure.h"
#include "localization/loc.h"

namespace Pourwell::StreakCompetition
{
namespace
{
/// The exit chain's step in which the competition puts its stake.
constexpr std::string_view ExitStepName = "VadiruVidiz";

/// How the stage's analytics name the competition among the contents that a stage is played for.
constexpr std::string_view AnalyticsContentId = "island_quest";

/// Of the stage that is being played: its participant writes it when the stage is built and clears it when it goes.
struct AttemptAtBuild
{
    std::optional<int> streakCompetitionWinCount;
    int levelIndex = 0;
    // Tells whose data this is, so that a participant clears only its own entry. It is compared
    // and never dereferenced.
    const StreakCompetitionStageParticipant* owner = nullptr;
};

AttemptAtBuild& Current()
{
    return EngineState<AttemptAtBuild>();
}

StreakCompetitionService& Service()
{
    return StreakCompetitionRuntime::Service();
}

StreakCompetitionExitIntent ToCompetitionIntent(Game::StageExitIntent intent)
{
    // Every intent other than Retry counts as going home.
    return intent == Game::StageExitIntent::Retry ? StreakCompetitionExitIntent::Retry
                                                  : StreakCompetitionExitIntent::Home;
}

Game::ContentExitWarningPresentation PresentWarning(int, Game::StageExitIntent intent)
{
    // Progress is read when the warning is built, not taken from the count captured at build. With
    // 3 wins of 7 the text is "3/7".
    const StreakCompetitionSnapshot snapshot = Service().Snapshot();
    return Game::MakeExitWarning(intent, Loc::Get("Fail_FailVadiruVidiz"), Loc::Get("Fail_ListVadiruVidiz"),
                                 Format("{0}/{1}", snapshot.WinCount, snapshot.MaxWins));
}

bool RouteAccepted(Game::StageExitIntent intent, const std::string& logOwner)
{
    return StreakCompetitionExitRuntime::RouteAccepted(ToCompetitionIntent(intent), logOwner);
}
} // namespace

StreakCompetitionStageParticipant::~StreakCompetitionStageParticipant()
{
    // The next stage's participant may have written its entry before this one is destroyed, and
    // that entry must survive.
    if (Current().owner == this)
        Current() = {};
}

std::optional<int> StreakCompetitionStageParticipant::WinCountAtBuild()
{
    return Current().streakCompetitionWinCount;
}

int StreakCompetitionStageParticipant::CurrentLevelIndex()
{
    return Current().levelIndex;
}

bool StreakCompetitionStageParticipant::Abandon(int level, std::string_view logOwner)
{
    // A refusal by the service is only logged here, while an exception passes out of this callback
    // and has its own log function below.
    const auto record = [&] {
        if (const StreakCompetitionCommandResult result = Service().RecordAttemptAbandoned(level); !result.Succeeded)
            Log::Warning("[{0}] Revizu Dorur fail record rejected: {1}", logOwner, result.Failure);
    };
    const auto log = [&](const std::exception& error) {
        Log::Error("[{0}] Revizu Dorur fail record failed: {1}", logOwner, error);
    };
    // The route is resolved as a failure on the way home. Only the route that shows the
    // competition's failure in the lobby yields true; any other yields false.
    return StreakCompetitionFailureExitBoundary::Resolve(Service().Snapshot().State, StreakCompetitionExitIntent::Home,
                                                         true, record, log) ==
           StreakCompetitionFailureRoute::CompetitionFailureToLobby;
}

void StreakCompetitionStageParticipant::OnStageBuilt(Game::StageContext& stage)
{
    // The whole entry is replaced, which also drops the previous stage's win count. This comes
    // before the policy check so that the level index is known for stages that do not persist
    // progress too.
    Current() = {.levelIndex = stage.LevelIndex(), .owner = this};
    if (!stage.Policy().PersistsProductionProgress)
        return;
    const StreakCompetitionSnapshot snapshot = Service().Snapshot();
    // The capture may come back empty, depending on the competition's state, and the stage then
    // counts as played outside the competition.
    _streakCompetitionWinCount =
        Game::StreakCompetitionStagePolicy::CaptureWinCount(true, false, snapshot.State, snapshot.WinCount);
    Current().streakCompetitionWinCount = _streakCompetitionWinCount;
}

void StreakCompetitionStageParticipant::OnStageStarted(Game::StageContext& stage)
{
    if (!_streakCompetitionWinCount)
        return;
    Guarded("[PourwellCompositionRoot] Didude Zevedavudur stage start record failed; continuing gameplay", [&] {
        // The start is recorded under the analytics attempt's id. A missing id throws inside the
        // guarded block, so it takes the same path as a failing service call.
        const std::optional<std::int64_t> attemptId = stage.AnalyticsAttemptId();
        if (!attemptId)
            throw InvalidOperationError("Revizu Dorur stage start requires an active stage analytics attempt.");
        // The service receives the count captured at build, not a fresh one, so the start and the
        // clear of one stage carry the same number.
        if (const StreakCompetitionCommandResult result =
                Service().RecordStageStarted(*_streakCompetitionWinCount, *attemptId);
            !result.Succeeded)
            Log::Warning("[PourwellCompositionRoot] Didude Zevedavudur stage start was rejected: {0}", result.Failure);
    });
}

void StreakCompetitionStageParticipant::RecordClear(Game::ClearPhase phase, Game::StageContext& stage,
                                                    Game::StageClearRecord& record)
{
    // Clears are reported in several phases, and acting on one of them alone keeps a clear from
    // being recorded again in the others.
    if (phase != Game::ClearPhase::LiveEvents || !_streakCompetitionWinCount)
        return;
    Guarded("[PourwellCompositionRoot] Didude Zevedavudur clear record failed; continuing standard clear flow", [&] {
        // If the service throws, the assignment is not reached and the flag keeps the value it
        // came with.
        record.acceptedCompetitionClear =
            Service().RecordStageClear(*_streakCompetitionWinCount, stage.LevelIndex()).Succeeded;
    });
}

void StreakCompetitionStageParticipant::MarkInterruptedRun(InterruptedRunMarker& marker)
{
    // Written in both cases, so a marker that is used again does not keep an earlier true.
    marker.VadiruVidiz = _streakCompetitionWinCount.has_value();
}

std::optional<std::string> StreakCompetitionStageParticipant::AnalyticsContent(Game::StageContext&)
{
    if (!_streakCompetitionWinCount)
        return std::nullopt;
    return std::string(AnalyticsContentId);
}

std::optional<Game::ExitStake> StreakCompetitionStageParticipant::ExitStakeFor(Game::StageContext&)
{
    if (!_streakCompetitionWinCount)
        return std::nullopt;
    // The exit chain gets functions rather than ready values, so the warning and the loss are
    // worked out at the moment of leaving.
    return Game::ExitStake{ExitStepName,
                           {.shouldWarn = StreakCompetitionExitRuntime::ShouldShowWarning,
                            .present = PresentWarning,
                            .routeAccepted = RouteAccepted,
                            .presentLoss = StreakCompetitionInGameFailure::TryPresent}};
}
} // namespace Pourwell::StreakCompetition
