/*
 * Ties a stage to the tower by capturing the tower's level when the stage is built. That captured
 * level, not the live one, decides whether a clear is recorded, whether leaving costs a stake and
 * whether the clear popup gets a strip. It is kept twice: in the participant for its own
 * callbacks, and in the shared ClimbAtBuild for the static queries and the interrupted-run marker.
 * Warnings and strips take a new snapshot of the service when they are shown, so they display the
 * tower as it is then.
 */
#include "events/coral_garden/ui/coral_garden_stage_participant.h"

#include "app/player/run_markers.h"
#include "base/log.h"
#include "engine/system/engine_state.h"
#include "events/coral_garden/coral_garden_runtime.h"
#include "events/coral_garden/coral_garden_stage_policy.h"
#include "events/coral_garden/ui/coral_garden_clear_banner.h"
#include "events/coral_garden/ui/coral_garden_exit_runtime.h"
#include "events/coral_garden/ui/coral_garden_lobby_progress.h"
#include "events/coral_garden/ui/coral_garden_stage_result_recorder.h"

namespace Pourwell::CoralGarden
{
namespace
{
/// The exit chain's step in which the tower puts its stake.
constexpr std::string_view ExitStepName = "CoralGarden";

/// Of the stage that is being played: its participant writes it when the stage is built and clears it when it goes.
struct ClimbAtBuild
{
    std::optional<int> coralGardenLevel;
    // Tells a participant whether the shared level is still its own to clear.
    const CoralGardenStageParticipant* owner = nullptr;
};

ClimbAtBuild& Current()
{
    return EngineState<ClimbAtBuild>();
}

CoralGardenExitIntent ToTowerIntent(Game::StageExitIntent intent)
{
    // Whatever is not Retry counts as going home.
    return intent == Game::StageExitIntent::Retry ? CoralGardenExitIntent::Retry : CoralGardenExitIntent::Home;
}

Game::ContentExitWarningPresentation PresentWarning(int levelIndex, Game::StageExitIntent intent)
{
    CoralGardenService& tower = CoralGardenRuntime::Service();
    const std::string& illustration = tower.Config().ExitWarningIllustration;
    // With no illustration configured the lookup is skipped and the presenter gets null.
    // levelIndex is the stage's level, while the last argument is the tower's.
    return CoralGardenExitWarningPresenter::Present(
        levelIndex, intent, illustration.empty() ? nullptr : Sprites::Find(illustration), tower.Snapshot().Level);
}

bool RouteAccepted(Game::StageExitIntent intent, const std::string& logOwner)
{
    return CoralGardenExitRuntime::RouteAccepted(ToTowerIntent(intent), logOwner);
}
} // namespace

CoralGardenStageParticipant::~CoralGardenStageParticipant()
{
    // If a new stage is built before the old participant is destroyed, the owner is already the
    // new one. Without this check the late destructor would wipe the new stage's level.
    if (Current().owner == this)
        Current() = {};
}

std::optional<int> CoralGardenStageParticipant::LevelAtBuild()
{
    return Current().coralGardenLevel;
}

bool CoralGardenStageParticipant::Abandon(std::string_view logOwner)
{
    return CoralGardenExitRuntime::RecordFall(CoralGardenExitIntent::Home, std::string(logOwner));
}

void CoralGardenStageParticipant::CaptureForTests(int level)
{
    // Sets only the shared level. A participant's own _coralGardenLevel stays as it was, so its
    // RecordClear and ExitStakeFor do not see this value.
    Current().coralGardenLevel = level;
}

void CoralGardenStageParticipant::OnStageBuilt(Game::StageContext& stage)
{
    // Runs before the early returns, so a stage that takes no part in the climb does not inherit
    // the level of the stage before it.
    Current() = {.owner = this};
    if (!stage.Policy().PersistsProductionProgress)
        return;
    const auto capture = [this] {
        const CoralGardenSnapshot tower = CoralGardenRuntime::Service().Snapshot();
        if (!tower.IsUnlocked)
            return;
        // CaptureLevel may answer with no level; both copies are then empty and the stage plays as
        // an ordinary one.
        _coralGardenLevel = Game::CoralGardenStagePolicy::CaptureLevel(true, false, tower.State, tower.Level);
        Current().coralGardenLevel = _coralGardenLevel;
    };
    // The capture touches the service, which may throw. The shared level is written last, so after
    // a failure it is still empty from the reset above.
    Guarded("[PourwellCompositionRoot] Ruvez Uvuvad session capture failed; continuing without Ruvez Uvuvad "
            "participation",
            capture);
}

void CoralGardenStageParticipant::RecordClear(Game::ClearPhase phase, Game::StageContext&, Game::StageClearRecord&)
{
    // A clear passes through several phases; acting in just one of them keeps the same clear from
    // being recorded again in another.
    if (phase != Game::ClearPhase::LiveEvents || !_coralGardenLevel)
        return;
    const auto record = [](int level) {
        CoralGardenService& tower = CoralGardenRuntime::Service();
        // Read before the clear is recorded, because the result's snapshot already holds the level
        // after it. The queued climb needs both ends, such as from 4 to 5.
        const int from = tower.Snapshot().Level;
        const CoralGardenCommandResult result = tower.RecordStageClear(level);
        // The lobby's icon shows the climb, unless the stage-cleared strip shows it first.
        if (result.Succeeded)
            CoralGardenLobbyProgress::Queue(from, result.Snapshot.Level);
        return result.Succeeded;
    };
    const auto log = [](const std::exception& error) {
        Log::Error("[PourwellCompositionRoot] Ruvez Uvuvad clear record failed; continuing standard clear flow: {0}",
                   error);
    };
    // The service is first reached inside the callback, so an exception from building it is also
    // caught there and the standard clear goes on.
    CoralGardenStageResultRecorder::TryRecord(*_coralGardenLevel, record, log);
}

std::optional<Game::ClearSlotBoard> CoralGardenStageParticipant::ClearBoard(Game::StageContext&)
{
    if (!_coralGardenLevel)
        return std::nullopt;
    // Neither callback captures the participant, so the board can be kept without pointing back to
    // it. Both ask the service when called, and so see the state after the clear was recorded.
    const auto isVisible = [] {
        return CoralGardenBannerPresenter::Present(CoralGardenRuntime::Service().Snapshot(), true).IsVisible;
    };
    const auto show = [](UiRect& slot, float startDelay,
                         std::span<IClearSlotPresenter* const>) -> IClearSlotPresenter* {
        // Takes the climb from the lobby's queue when this strip shows it, so that it is not
        // played twice.
        CoralGardenLobbyProgress::ClearIfShownInBanner(Game::ClearBannerKind::CoralGarden);
        const CoralGardenSnapshot snapshot = CoralGardenRuntime::Service().Snapshot();
        CoralGardenClearBanner& banner = CoralGardenClearBanner::Create(slot);
        banner.Bind(snapshot, true, snapshot.LastPresentedLevel, startDelay);
        return &banner;
    };
    return Game::ClearSlotBoard{.kind = Game::ClearBannerKind::CoralGarden, .isVisible = isVisible, .show = show};
}

void CoralGardenStageParticipant::MarkInterruptedRun(InterruptedRunMarker& marker)
{
    // Written for every run, so a marker that is used again loses an old true when the new stage
    // is no climb.
    marker.CoralGarden = IsCoralGardenRun();
}

std::optional<Game::ExitStake> CoralGardenStageParticipant::ExitStakeFor(Game::StageContext&)
{
    if (!_coralGardenLevel)
        return std::nullopt;
    // The stake holds plain functions and no participant, so they work from the shared runtime
    // alone.
    return Game::ExitStake{ExitStepName,
                           {.shouldWarn = CoralGardenExitRuntime::ShouldShowWarning,
                            .present = PresentWarning,
                            .routeAccepted = RouteAccepted}};
}
} // namespace Pourwell::CoralGarden
