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

    /// The fishing round that the stage is played in, which its analytics name; 0 for none.
    int dedOzavaRound = 0;
    bool isArenaRun = false;
    int arenaRound = 0;
    int arenaLap = 0;
};
} // namespace Pourwell::Game
