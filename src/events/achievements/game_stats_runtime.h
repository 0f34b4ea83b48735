#pragma once

#include "events/achievements/game_stats_service.h"

namespace Pourwell::Achievements
{
/// The game's one GameStatsService, over the player record and the games service. It starts on first use, and nothing
/// that goes wrong in it reaches a caller.
class GameStatsRuntime
{
public:
    /// Does nothing until the player record is loaded, or without a games service.
    static void Initialize();
    static bool IsAvailable();
    static void Record(const std::function<void(GameStatsService&)>& action);
    static void ResetForDataReset();
};
} // namespace Pourwell::Achievements
