/*
 * Ties a stage's life to the race through one RoundState that the static and the instance methods
 * share. OnStageBuilt resets that state and captures whether the race is running; clears, exits,
 * the clear board and the interrupted-run marker then go by the captured flag and don't ask the
 * race again. A round is lost through the exit stake, whose callback counts it once. The
 * destructor clears the state if it still belongs to this participant.
 */
#include "events/otter_race/ui/otter_race_stage_participant.h"

#include "app/player/run_markers.h"

#include "base/format.h"
#include "base/log.h"
#include "engine/system/engine_state.h"
#include "events/otter_race/otter_race_runtime.h"
#include "events/otter_race/ui/otter_race_clear_board.h"
#include "events/otter_race/ui/otter_race_lobby_icon.h"

namespace Pourwell::OtterRace
{
namespace
{
/// The exit chain's step in which the race puts its stake.
constexpr std::string_view ExitStepName = "OtterRace";

/// Of the stage that is being played.
struct RoundState
{
    /// The participant of the stage that is being played. A stage that follows another is built before the other goes.
    const OtterRaceStageParticipant* owner = nullptr;
    bool otterRaceRacing = false;
    /// Leaving the stage has been counted as a lost round.
    bool otterRaceFailRecorded = false;
};

RoundState& Round()
{
    return EngineState<RoundState>();
}

// The exchange sets the flag before the service is called, so a second exit returns false even if
// the first attempt was rejected or threw. When no race is running, the short circuit leaves the
// flag untouched.
bool LoseRoundOnce(Game::StageExitIntent, const std::string& logOwner)
{
    RoundState& round = Round();
    if (!round.otterRaceRacing || std::exchange(round.otterRaceFailRecorded, true))
        return false;
    Guarded(Format("[{0}] Dozev Odaz fail record failed; continuing the exit flow", logOwner),
            [&] { OtterRaceStageParticipant::Abandon(logOwner); });
    return true;
}
} // namespace

bool OtterRaceStageParticipant::HasRoundAtStake()
{
    return Round().otterRaceRacing && !Round().otterRaceFailRecorded;
}

void OtterRaceStageParticipant::Abandon(std::string_view logOwner)
{
    if (const OtterRaceCommandResult result = OtterRaceRuntime::Service().RecordStageFail(); !result.Succeeded)
        Log::Warning("[{0}] Dozev Odaz fail record rejected: {1}", logOwner, result.Failure);
}

OtterRaceStageParticipant::~OtterRaceStageParticipant()
{
    // The next stage may already have put its own state here; without the owner check, this late
    // destruction would wipe it.
    if (Round().owner == this)
        Round() = {};
}

void OtterRaceStageParticipant::OnStageBuilt(Game::StageContext& stage)
{
    // Both flags start out false, so a stage that doesn't persist progress, or whose capture
    // fails, stays out of the race.
    Round() = {.owner = this};
    if (!stage.Policy().PersistsProductionProgress)
        return;
    Guarded("[PourwellCompositionRoot] Dozev Odaz session capture failed; continuing without Dozev Odaz participation",
            [] {
                const OtterRaceSnapshot race = OtterRaceRuntime::Service().Snapshot();
                if (race.IsUnlocked)
                    Round().otterRaceRacing = race.State == OtterRaceState::Racing;
            });
}

void OtterRaceStageParticipant::RecordClear(Game::ClearPhase phase, Game::StageContext&, Game::StageClearRecord&)
{
    // Clears are reported in several phases; checking for one of them keeps a stage from being
    // counted more than once.
    if (phase != Game::ClearPhase::LiveEvents || !Round().otterRaceRacing)
        return;
    Guarded("[PourwellCompositionRoot] Dozev Odaz clear record failed",
            [] { OtterRaceRuntime::Service().RecordStageClear(); });
}

std::optional<Game::ExitStake> OtterRaceStageParticipant::ExitStakeFor(Game::StageContext&)
{
    if (!Round().otterRaceRacing)
        return std::nullopt;
    return Game::ExitStake{ExitStepName, {.routeAccepted = LoseRoundOnce}};
}

std::optional<Game::ClearSlotBoard> OtterRaceStageParticipant::ClearBoard(Game::StageContext&)
{
    if (!Round().otterRaceRacing)
        return std::nullopt;
    // Both callbacks fetch the snapshot when they run, not when the board is offered, so they show
    // the race as it stands by then.
    return Game::ClearSlotBoard{
        .kind = Game::ClearBannerKind::OtterRace,
        .isVisible = [] { return OtterRaceBoardPresenter::Present(OtterRaceLobbyIcon::TryGetSnapshot()).IsVisible; },
        .show = [](UiRect& slot, float startDelay,
                   std::span<IClearSlotPresenter* const> earlier) -> IClearSlotPresenter* {
            OtterRaceClearBoard& board = OtterRaceClearBoard::Build(slot);
            board.Bind(OtterRaceLobbyIcon::TryGetSnapshot(), startDelay, earlier);
            return &board;
        }};
}
void OtterRaceStageParticipant::MarkInterruptedRun(InterruptedRunMarker& marker)
{
    marker.OtterRace = HasRoundAtStake();
}
} // namespace Pourwell::OtterRace
