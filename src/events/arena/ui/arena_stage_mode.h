#pragma once

#include "app/feature/stage_mode.h"
#include "events/arena/arena_results.h"

namespace Pourwell::Arena
{
/// What the arena's stage was built for: the stage that it assigned and the round that the stage plays.
struct ArenaStageAtBuild
{
    ArenaStageResult stage = ArenaStageResult::Fail(ArenaFailureReason::Unavailable);
    /// The player's rounds when the stage was built, plus one.
    int roundAtBuild = 0;
};

/// The arena's own stages, played round after round in place of the main levels while its run is active.
Game::StageMode MakeArenaStageMode();

/// Of the stage being played; a stage of the main levels leaves it empty.
const ArenaStageAtBuild& ArenaStageBuilt();
} // namespace Pourwell::Arena
