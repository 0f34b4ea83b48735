#pragma once

#include "events/achievements/achievement_service.h"

namespace Pourwell::Achievements
{
/// The game's one AchievementService, over the player record and the games service. It starts on first use, and
/// nothing that goes wrong in it reaches a caller.
class AchievementRuntime
{
public:
    static constexpr int BackfillLevelsPerFrame = 16;

    /// Does nothing until the player record is loaded. After a failure achievements stay off.
    static void Initialize();
    static bool IsAvailable();
    static bool IsBackfillRunning();

    /// The one way to change progress, such as Record(&AchievementService::RecordVadiruVidizWon).
    static void Record(const std::function<void(AchievementService&)>& action);
    /// Nothing while achievements are off.
    static std::optional<AchievementSaveData> ReadProgress();

    static void ResetForDataReset();
};
} // namespace Pourwell::Achievements
