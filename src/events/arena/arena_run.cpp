/*
 * Keeps the flags that carry an arena run between scenes, and loads the stage to play. RunState
 * holds both the active flag and the medals waiting for the lobby, but ending a run leaves the
 * medals in place. LoadWithSkip repeats assign, load and, for a broken level, skip until a level
 * loads or a step fails. ApplyStage then adjusts a level to its stage.
 */
#include "events/arena/arena_run.h"

#include "base/log.h"
#include "base/numbers.h"
#include "engine/system/engine_state.h"
#include "levels/model/invalid_level_exception.h"

namespace Pourwell::Arena
{
namespace
{
struct RunState
{
    bool isActive = false;
    int pendingMedals = 0;
};

RunState& State()
{
    return EngineState<RunState>();
}

ArenaLoadOutcome Abort(std::string reason)
{
    return {.Reason = std::move(reason)};
}
} // namespace

bool ArenaRun::IsActive()
{
    return State().isActive;
}

void ArenaRun::Begin()
{
    State().isActive = true;
}

void ArenaRun::End()
{
    State().isActive = false;
}

void ArenaLobbyEntry::SetPendingMedalFly(int medals)
{
    State().pendingMedals = std::max(0, medals);
}

bool ArenaLobbyEntry::HasPendingMedalFly()
{
    return State().pendingMedals > 0;
}

std::optional<int> ArenaLobbyEntry::TryConsumeMedalFly()
{
    // Takes the medals and leaves 0 behind, so a second call returns nullopt until new medals are
    // set.
    return HasPendingMedalFly() ? std::optional(std::exchange(State().pendingMedals, 0)) : std::nullopt;
}

ArenaLoadOutcome ArenaSessionPolicy::LoadWithSkip(const LoadSteps& steps, int maxAttempts)
{
    const int attempts = std::max(1, maxAttempts);
    for (int attempt = 0; attempt < attempts; ++attempt)
    {
        // If assign throws, this value is never replaced and the attempt ends as a failure.
        ArenaStageResult stage = ArenaStageResult::Fail(ArenaFailureReason::SaveFailed);
        Guarded("[Arena] Stage assignment failed", [&] { stage = steps.assign(); });
        if (!stage.Succeeded)
            return Abort(Format("stage unavailable ({0})", stage.Reason));
        try
        {
            // Only InvalidLevelException leads to a skip; any other exception from load leaves
            // this method.
            return {.Stage = stage, .Level = steps.load(stage)};
        }
        catch (const Core::InvalidLevelException& error)
        {
            steps.warn(Format("Arena stage {0} failed to load; skipping. {1}", stage.LevelIndex, error.what()));
        }

        ArenaCommandResult skipped = ArenaCommandResult::Fail(ArenaFailureReason::SaveFailed);
        Guarded("[Arena] Skip failed", [&] { skipped = steps.skip(stage.LevelIndex); });
        // Without a successful skip the next assign could return the same broken stage, so the
        // loop stops.
        if (!skipped.Succeeded)
            return Abort(Format("skip of stage {0} failed ({1})", stage.LevelIndex, skipped.Reason));
    }
    return Abort(Format("all {0} arena stages failed to load", attempts));
}

void ArenaSessionPolicy::ApplyStage(Core::LevelData& level, const ArenaStageResult& stage)
{
    if (!stage.Succeeded)
        return;
    level.Difficulty = stage.Difficulty();
    level.TimeLimit = ScaledTimeLimit(level.TimeLimit, stage.TimeRatio);
}

int ArenaSessionPolicy::ScaledTimeLimit(int original, double ratio)
{
    constexpr double StepSeconds = 5.0;
    const double share = original * ratio;
    if (original < 1 || !std::isfinite(share))
        return original;
    // 150 seconds at 0.75 give 112.5, which is 22.5 steps, rounded to 23 and so 115 seconds. A
    // level of 50 seconds stays at 50, because the outer min outranks the one-minute floor.
    const int rounded = TruncateToInt(RoundHalfAway(share / StepSeconds) * StepSeconds);
    return std::min(original, std::max(MinArenaTimeLimitSeconds, rounded));
}
} // namespace Pourwell::Arena
