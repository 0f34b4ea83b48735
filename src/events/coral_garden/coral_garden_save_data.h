#pragma once

#include "base/json.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Pourwell::Core
{
class LegacyCycleBoundaryMigration;
}

namespace Pourwell::CoralGarden
{
POURWELL_ENUM(CoralGardenState, None, Ready, Playing, Completed);

/// The player's climb of the tower in one cycle.
struct CoralGardenSaveData
{
    /// Its key in the player's save.
    static constexpr std::string_view SaveKey = "coralGarden";

    static constexpr int MaxRewardCount = 32;

    std::int64_t cycleId = 0;
    CoralGardenState state = CoralGardenState::None;
    int level = 0;
    int winStreak = 0;
    /// Bit i is set once the chest of ladder row i is claimed.
    int claimedRewardMask = 0;
    std::string activeConcept;
    bool guideCompleted = false;
    bool infoGuideCompleted = false;
    bool redDotSeen = false;
    int lastPresentedLevel = 0;

    /// A fresh record that keeps the guide flags.
    static CoralGardenSaveData ForCycle(std::int64_t cycleId, const CoralGardenSaveData& previous);

    bool IsRewardClaimed(int rewardIndex) const;
    void MarkRewardClaimed(int rewardIndex);
    void Normalize();
    void MigrateCycleBoundaries(const Core::LegacyCycleBoundaryMigration& migration);

    bool operator==(const CoralGardenSaveData&) const = default;
    POURWELL_JSON_FIELDS(cycleId, state, level, winStreak, claimedRewardMask, activeConcept, guideCompleted,
                         infoGuideCompleted, redDotSeen, lastPresentedLevel)
};
} // namespace Pourwell::CoralGarden
