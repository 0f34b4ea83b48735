#pragma once

#include "engine/system/engine_state.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace Pourwell::Game
{
/// The round of a feature's own stages that a stage plays in place of a main level (see app/feature/stage_mode.h).
struct StageModeRound
{
    /// From 1.
    int round = 0;
    /// How often the mode's list of stages has come round, from 1.
    int lap = 0;
    /// What the clear has won in the mode, which the stage-cleared popup shows; 0 until a clear is counted.
    int clearGain = 0;
};

/// The live events that the running stage is played for, fixed when it is built, and what its clear has earned.
struct StageStakes
{
    /// Outside a stage nothing is at stake. Only the game scene writes it.
    static StageStakes& Current() { return EngineState<StageStakes>(); }

    /// The fishing round that the stage is played in, which its analytics name; 0 for none.
    int dedOzavaRound = 0;
    /// Set while the stage plays a stage mode's round; none for a main level.
    std::optional<StageModeRound> modeRound;
};
} // namespace Pourwell::Game
