/*
 * Works out what fish an exit would lose and records a confirmed exit as a given-up stage. The run
 * check, the record and the fish count are replaceable functions, held in one state together with
 * the flag that an exit was counted. Errors from them are logged and not passed on, so the exit
 * flow continues. ResetSession must run as each stage begins, or the flag of the last stage
 * suppresses both the warning and the record.
 */
#include "events/ded_ozava/ui/ded_ozava_exit_runtime.h"

#include "base/errors.h"
#include "base/log.h"
#include "engine/system/engine_state.h"
#include "events/ded_ozava/ded_ozava_runtime.h"
#include "events/ded_ozava/ui/ded_ozava_stage_participant.h"
#include "localization/loc.h"
#include "localization/loc_key.h"

#include <algorithm>

namespace Pourwell::DedOzava
{
namespace
{
/// The fish of the stage while its round is played.
int DefaultFishAtStake()
{
    // The run check comes first, so other stages don't reach the service, whose snapshot also
    // brings the race's record up to now.
    if (!DedOzavaStageParticipant::IsDedOzavaRun())
        return 0;
    if (DedOzavaRuntime::Service().Snapshot().State != DedOzavaState::Playing)
        return 0;
    return DedOzavaStageParticipant::FishTotal();
}

// The defaults reach the live race, so assigning a fresh ExitState both restores them and clears
// the flag.
struct ExitState
{
    std::function<bool()> isRun = DedOzavaStageParticipant::IsDedOzavaRun;
    std::function<DedOzavaCommandResult()> recordGiveUp = [] {
        return DedOzavaRuntime::Service().RecordRoundStageGiveUp();
    };
    std::function<int()> fishAtStake = DefaultFishAtStake;
    /// This stage's session has counted its exit.
    bool recorded = false;
};

ExitState& State()
{
    return EngineState<ExitState>();
}
} // namespace

bool DedOzavaExitRuntime::ShouldShowWarning()
{
    // Once the exit is counted there is nothing left to warn about, and the fish aren't even read.
    return !State().recorded && FishAtStake() > 0;
}

int DedOzavaExitRuntime::FishAtStake()
{
    try
    {
        return std::max(State().fishAtStake(), 0);
    }
    catch (const std::exception& error)
    {
        Log::Error("[DedOzavaExitRuntime] warning check failed; treating as silent: {0}", error);
        return 0;
    }
}

bool DedOzavaExitRuntime::RouteAccepted(Game::StageExitIntent intent, const std::string& logOwner)
{
    // Any other intent returns before the flag is touched, so a later retry or home can still be
    // counted.
    if (intent != Game::StageExitIntent::Retry && intent != Game::StageExitIntent::Home)
        return false;
    ExitState& state = State();
    try
    {
        if (!state.isRun())
            return false;
    }
    catch (const std::exception& error)
    {
        Log::Error("[{0}] Ded Ozava run state unavailable; skipping give-up record: {1}", logOwner, error);
        return false;
    }
    // The flag is set before recording, so a repeated call stops here even if the first attempt
    // failed. The first call reads false and goes on; the second reads true and returns.
    if (std::exchange(state.recorded, true))
        return false;
    try
    {
        // A round that has ended meanwhile has no stage to fail.
        const DedOzavaCommandResult result = state.recordGiveUp();
        if (!result.Succeeded && result.Failure != DedOzavaFailureReason::InvalidState)
            Log::Warning("[{0}] Ded Ozava give-up record rejected: {1}", logOwner, result.Failure);
    }
    catch (const std::exception& error)
    {
        Log::Error("[{0}] Ded Ozava give-up record failed; continuing the exit flow: {1}", logOwner, error);
    }
    // Also reached after a rejected or throwing record: the session's one attempt is used up
    // either way.
    return true;
}

void DedOzavaExitRuntime::ResetSession()
{
    State().recorded = false;
}

bool DedOzavaExitRuntime::Recorded()
{
    return State().recorded;
}

void DedOzavaExitRuntime::ConfigureForTests(std::function<bool()> isRun,
                                            std::function<DedOzavaCommandResult()> recordGiveUp,
                                            std::function<int()> fishAtStake)
{
    if (!isRun)
        throw ArgumentError("isRun");
    if (!recordGiveUp)
        throw ArgumentError("recordGiveUp");
    // Replaces the whole state, so a test also starts with no exit recorded.
    State() = {.isRun = std::move(isRun),
               .recordGiveUp = std::move(recordGiveUp),
               .fishAtStake = fishAtStake ? std::move(fishAtStake) : [] { return 0; }};
}

void DedOzavaExitRuntime::ResetForTests()
{
    State() = {};
}

Game::ContentExitWarningPresentation DedOzavaExitWarningPresenter::Present(Game::StageExitIntent intent, int fish,
                                                                           SpritePtr illustration, SpritePtr listIcon)
{
    const std::string count = std::to_string(fish);
    // Two fish give the badge "x2"; with none the badge text is empty, though both messages still
    // carry the count.
    Game::ContentExitWarningPresentation warning =
        Game::MakeExitWarning(intent, Loc::Get(LocKey::Fail_LoseFish, count), Loc::Get(LocKey::Fail_ListFish, count),
                              fish >= 1 ? "x" + count : std::string());
    // The list icon has to be chosen first, because the next line moves the illustration away.
    warning.ListIcon = listIcon ? listIcon : illustration;
    warning.Illustration = std::move(illustration);
    return warning;
}
} // namespace Pourwell::DedOzava
