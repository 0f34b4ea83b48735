/*
 * Loads a stage by index and, when its level is invalid, tries to put a built-in fallback stage in
 * its slot. Every public lookup goes through Choose, which decides without writing to the history;
 * Resolve alone then records a new choice, so Load and IsAvailable leave no trace. The history
 * does two jobs: it keeps a slot on the fallback it was given, and it spreads the fallbacks so
 * that unused ones go first.
 */
#include "levels/sources/stage_availability_service.h"

#include "levels/sources/level_text_source.h"

namespace Pourwell::Core
{
namespace
{
/// The stage played most recently is the last one to repeat.
std::vector<int> OrderForNewCycle(std::vector<int> tier, int last)
{
    // With a tier of 3, 5, 8 and 5 as the last used, the order becomes 3, 8, 5. A stage that is
    // not in the tier is not added.
    if (std::erase(tier, last) > 0)
        tier.push_back(last);
    return tier;
}
} // namespace

std::vector<int> StageReleaseCutline::Cap(std::vector<int> orderedIndices, int cutline)
{
    if (cutline > 0)
        std::erase_if(orderedIndices, [cutline](int index) { return index > cutline; });
    return orderedIndices;
}

StageAvailabilityService::StageAvailabilityService(LevelRepository levels,
                                                   std::optional<std::vector<int>> candidateIndices,
                                                   FallbackStagePool fallbackPool, FallbackStageHistory fallbackHistory)
    : _levels(std::move(levels)), _candidateIndices(std::move(candidateIndices)),
      _fallbackPool(std::move(fallbackPool)), _fallbackHistory(std::move(fallbackHistory))
{
}

StageAvailabilityService StageAvailabilityService::ForSource(const LevelTextSource& source, int cutline)
{
    std::optional<std::vector<int>> candidates;
    // Without a candidate list CanSubstitute refuses every index, so a source of another kind, or
    // one with no production stages, gets no fallbacks.
    if (source.Source() == StageSourceKind::Production && !source.ProductionStageIndices().empty())
        candidates = StageReleaseCutline::Cap(source.ProductionStageIndices(), cutline);
    return StageAvailabilityService(LevelRepository(source.Reader()), std::move(candidates),
                                    FallbackStagePoolSO::LoadDefault(),
                                    FallbackStageHistory(std::make_shared<EnginePrefsFallbackStageHistoryStore>()));
}

StageLoadResult StageAvailabilityService::Resolve(int index)
{
    Choice choice = Choose(index);
    // A slot that already has its fallback is not recorded again. The record is made before the
    // result is moved out, because it reads the level from it.
    if (choice.isNew)
        _fallbackHistory.Record(index, choice.result.Level.Index, choice.restartedCycle);
    return std::move(choice.result);
}

LevelData StageAvailabilityService::Load(int index) const
{
    return Choose(index).result.Level;
}

bool StageAvailabilityService::IsAvailable(int index) const
{
    try
    {
        Choose(index);
        return true;
    }
    catch (const InvalidLevelException&)
    {
        return false;
    }
}

StageAvailabilityService::Choice StageAvailabilityService::Choose(int index) const
{
    try
    {
        return {{index, _levels.Load(index)}};
    }
    catch (const InvalidLevelException& failure)
    {
        std::optional<Choice> fallback = CanSubstitute(index) ? ChooseFallback(index) : std::nullopt;
        // This rethrows the failure of the stage that was asked for. Failures of fallback stages
        // were already caught in TryLoadFallbackStage.
        if (!fallback)
            throw;
        fallback->result.Failure = failure;
        return std::move(*fallback);
    }
}

bool StageAvailabilityService::CanSubstitute(int index) const
{
    // A stage that belongs to the pool itself is never replaced by another.
    return !_fallbackPool.IsEmpty() && !_fallbackPool.Contains(index) && _candidateIndices &&
           std::ranges::count(*_candidateIndices, index) > 0;
}

std::optional<StageAvailabilityService::Choice> StageAvailabilityService::ChooseFallback(int slot) const
{
    // An earlier assignment counts only while the pool still holds that stage and it still loads;
    // otherwise a new one is chosen below.
    if (const auto assigned = _fallbackHistory.TryGetAssigned(slot); assigned && _fallbackPool.Contains(*assigned))
    {
        if (auto level = TryLoadFallbackStage(*assigned))
            return Choice{{slot, std::move(*level)}};
    }

    for (const std::vector<int>& tier : _fallbackPool.CandidateTiersFor(slot, _levels.PeekDifficulty(slot)))
    {
        if (auto level = LoadFirstFallback(tier, /*amongUsed=*/false))
            return Choice{.result = {slot, std::move(*level)}, .isNew = true};
        // Reached when no unused stage of this tier loads. The used ones are tried again, and the
        // tier goes along as restartedCycle for the history. A later tier is tried only if this
        // fails too.
        if (auto level = LoadFirstFallback(OrderForNewCycle(tier, _fallbackHistory.LastUsed()), /*amongUsed=*/true))
            return Choice{.result = {slot, std::move(*level)}, .isNew = true, .restartedCycle = tier};
    }
    return std::nullopt;
}

std::optional<LevelData> StageAvailabilityService::LoadFirstFallback(const std::vector<int>& stages,
                                                                     bool amongUsed) const
{
    for (const int stage : stages)
    {
        if (_fallbackHistory.IsUsed(stage) != amongUsed)
            continue;
        if (auto level = TryLoadFallbackStage(stage))
            return level;
    }
    return std::nullopt;
}

std::optional<LevelData> StageAvailabilityService::TryLoadFallbackStage(int index) const
{
    try
    {
        return _levels.LoadAt(index, _fallbackPool.ResourcePathOf(index));
    }
    catch (const InvalidLevelException&)
    {
        return std::nullopt;
    }
}
} // namespace Pourwell::Core
