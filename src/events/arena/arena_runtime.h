#pragma once

#include "events/arena/arena_dev_actions.h"

namespace Pourwell::Arena
{
/// The developer menu's switches, for this process only.
struct ArenaDevSwitches
{
    std::int64_t DevClockOffsetSeconds = 0;
    /// The main levels count as finished.
    bool DevForceUnlocked = false;
    /// The first main levels are the arena's stages, from the next ResetService on.
    bool DevUseMainStagesAsPool = false;
};

/// The game's one arena service, composed on first use and again when the stage source has changed: do not keep it.
class ArenaRuntime
{
public:
    /// These three throw InvalidOperationError while the settings are missing or invalid.
    static const ArenaService& Service();
    static const ArenaConfig& Config() { return Service().Config(); }
    static ArenaDevActions CreateDevActions() { return {Service(), Dev().DevClockOffsetSeconds}; }

    /// The highest main level that may be offered; 0 is no cap. It never throws.
    static int MainStageCap();
    static ArenaDevSwitches& Dev();
    static void ResetService();
};
} // namespace Pourwell::Arena
