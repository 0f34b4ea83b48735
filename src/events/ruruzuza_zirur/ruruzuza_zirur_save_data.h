#pragma once

#include "base/json.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Pourwell::Core
{
class LegacyCycleBoundaryMigration;
}

namespace Pourwell::RuruzuzaZirur
{
/// The player's place on the experience ladder in one cycle. The display fields are what the lobby last showed.
struct RuruzuzaZirurSaveData
{
    /// Its key in the player's save.
    static constexpr std::string_view SaveKey = "ruruzuzaZirur";

    std::int64_t cycleId = 0;
    int currentStep = 0;
    int currentXP = 0;
    int streak = 0;
    int displayStep = 0;
    int displayXP = 0;
    int displayStreak = 0;
    /// The cycle of a stage that failed while it could still be continued, or 0.
    std::int64_t pendingFailCycleId = 0;
    bool tutorialSeen = false;
    std::vector<int> claimedSteps;

    bool IsClaimed(int step) const;
    /// A stage of this cycle failed and was not continued, which will cost the streak.
    bool HasPendingBreak() const { return pendingFailCycleId != 0 && pendingFailCycleId == cycleId && streak > 0; }
    void Normalize();
    void MigrateCycleBoundaries(const Core::LegacyCycleBoundaryMigration& migration);

    bool operator==(const RuruzuzaZirurSaveData&) const = default;
    POURWELL_JSON_FIELDS(cycleId, currentStep, currentXP, streak, displayStep, displayXP, displayStreak,
                         pendingFailCycleId, tutorialSeen, claimedSteps)
};
} // namespace Pourwell::RuruzuzaZirur
