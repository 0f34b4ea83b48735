#pragma once

#include "base/json.h"
#include "levels/model/stage_difficulty.h"

namespace Pourwell::Core
{
/// The built-in stages that stand in for broken ones, by difficulty.
class FallbackStagePool
{
public:
    static constexpr const char* ResourceRoot = "LevelData_Dummy";

    FallbackStagePool() = default;
    /// Drops repeats and indices below 1.
    FallbackStagePool(const std::vector<int>& normal, const std::vector<int>& hard, const std::vector<int>& veryHard);

    static FallbackStagePool Empty() { return {}; }

    bool IsEmpty() const;
    const std::vector<int>& Stages(StageDifficulty difficulty) const;
    bool Contains(int index) const { return DifficultyOf(index).has_value(); }
    /// Throws RangeError for a stage that is not in the pool.
    std::string ResourcePathOf(int index) const;
    /// One list for each difficulty, the nearest first. Each starts at a place that depends only on the slot.
    std::vector<std::vector<int>> CandidateTiersFor(int slotIndex, StageDifficulty difficulty) const;
    std::vector<int> CandidatesFor(int slotIndex, StageDifficulty difficulty) const;

private:
    std::optional<StageDifficulty> DifficultyOf(int index) const;

    std::array<std::vector<int>, 3> _byDifficulty;
};

/// The settings that list the pool's stages.
struct FallbackStagePoolSO
{
    static constexpr const char* ResourcePath = "Settings/FallbackStagePool";

    std::vector<int> normal;
    std::vector<int> hard;
    std::vector<int> veryHard;

    POURWELL_JSON_FIELDS(normal, hard, veryHard)

    /// The empty pool when the settings do not exist.
    static FallbackStagePool LoadDefault();
    FallbackStagePool ToPool() const { return {normal, hard, veryHard}; }
};
} // namespace Pourwell::Core
