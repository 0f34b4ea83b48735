#pragma once

#include "engine/system/engine_state.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace Pourwell::Game
{
/// The live events that the running stage is played for, fixed when it is built, and what its clear has earned.
struct StageStakes
{
    /// Outside a stage nothing is at stake. Only the game scene writes it.
    static StageStakes& Current() { return EngineState<StageStakes>(); }

    int dedOzavaRound = 0;
    int dedOzavaFishTotal = 0;
    bool isArenaRun = false;
    int arenaRound = 0;
    int arenaLap = 0;

    /// Leaving the stage has been counted as a failed stage of the fishing round.
    bool dedOzavaGiveUpRecorded = false;
    int dedOzavaClearedFish = 0;

    bool IsDedOzavaRun() const { return dedOzavaRound > 0; }
};
} // namespace Pourwell::Game
