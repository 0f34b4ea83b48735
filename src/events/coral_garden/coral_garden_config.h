#pragma once

#include "events/common/reward.h"

namespace Pourwell::CoralGarden
{
POURWELL_ENUM(CoralGardenChestColor, Blue, Purple, Pink, Red);

/// A chest on the tower.
struct CoralGardenLadderRow
{
    int Level = 0;
    /// A fall never goes below a checkpoint that was reached.
    bool IsCheckpoint = false;
    Pourwell::Reward Reward = {};

    void Fields(JsonFields& fields);
};

/// The tower's chests from the bottom up. A row's index is its reward index everywhere.
struct CoralGardenLadder
{
    std::vector<CoralGardenLadderRow> Rows;

    static CoralGardenChestColor ColorFor(int rewardIndex);

    int MaxLevel() const { return Rows.empty() ? 0 : Rows.back().Level; }
    /// Where a fall from the level ends.
    int CheckpointLevelFor(int level) const;
    /// The top when no checkpoint is left above.
    int NextCheckpointLevel(int level) const;
    /// -1 for a level without a chest.
    int RewardIndexFor(int level) const;
    std::vector<std::string> Validate() const;
};

/// The settings asset of the tower.
struct CoralGardenConfig
{
    int UnlockClearLevel = 55;
    std::string TimeZoneId = "Etc/GMT+8";
    std::vector<std::string> ConceptKeys = {"CoralGarden"};
    CoralGardenLadder Ladder;
    /// Whether leaving a stage warns, and records a fall.
    bool ExitWarningEnabled = true;
    /// The path of a sprite, or empty.
    std::string ExitWarningIllustration;

    /// Empty for an index outside the ladder.
    Reward RewardAt(int rewardIndex) const;
    std::vector<std::string> Validate() const;
    void Fields(JsonFields& fields);
};

namespace CoralGardenConceptSelector
{
/// The keys that are not blank take turns, one for each cycle. Empty when there is none.
std::string Select(std::vector<std::string> conceptKeys, int cycleOrdinal);
} // namespace CoralGardenConceptSelector
} // namespace Pourwell::CoralGarden
