#pragma once

#include "levels/model/invalid_level_exception.h"
#include "levels/model/level_repository.h"
#include "levels/sources/fallback_stage_history.h"
#include "levels/sources/fallback_stage_pool.h"

namespace Pourwell::Core
{
class LevelTextSource;

struct StageLoadResult
{
    /// The index that was asked for.
    int SlotIndex = 0;
    LevelData Level;
    /// Why the level that was asked for cannot be played, when Level is a fallback stage.
    std::optional<InvalidLevelException> Failure;

    bool IsFallback() const { return Failure.has_value(); }
};

class StageReleaseCutline
{
public:
    /// The indices up to the cut-line; all of them when it is 0 or less.
    static std::vector<int> Cap(std::vector<int> orderedIndices, int cutline);
};

/// Loads stages, and gives a broken production stage a built-in one of similar difficulty, the same one every time.
class StageAvailabilityService
{
public:
    /// Only the candidate indices may be substituted.
    explicit StageAvailabilityService(LevelRepository levels,
                                      std::optional<std::vector<int>> candidateIndices = std::nullopt,
                                      FallbackStagePool fallbackPool = {},
                                      FallbackStageHistory fallbackHistory = FallbackStageHistory());

    /// As the game uses it: the candidates are the downloaded production stages up to the cut-line, with the
    /// built-in pool and the stored history.
    static StageAvailabilityService ForSource(const LevelTextSource& source, int cutline);

    const LevelRepository& Levels() const { return _levels; }
    const std::optional<std::vector<int>>& CandidateIndices() const { return _candidateIndices; }

    /// Records a new substitution. Without one to make, the level's own InvalidLevelException passes through.
    StageLoadResult Resolve(int index);
    /// The level that Resolve would give, without recording anything.
    LevelData Load(int index) const;
    bool IsAvailable(int index) const;

private:
    struct Choice
    {
        StageLoadResult result;
        /// A fallback stage that the history does not yet give to this slot.
        bool isNew = false;
        std::vector<int> restartedCycle;
    };

    Choice Choose(int index) const;
    bool CanSubstitute(int index) const;
    std::optional<Choice> ChooseFallback(int slot) const;
    std::optional<LevelData> LoadFirstFallback(const std::vector<int>& stages, bool amongUsed) const;
    std::optional<LevelData> TryLoadFallbackStage(int index) const;

    LevelRepository _levels;
    std::optional<std::vector<int>> _candidateIndices;
    FallbackStagePool _fallbackPool;
    FallbackStageHistory _fallbackHistory;
};
} // namespace Pourwell::Core
