/*
 * Holds the fallback stages in one list per difficulty and orders them as candidates for a slot.
 * The lists are cleaned once, on construction, and the queries then walk them in the order that
 * SearchOrder gives. The same pool, slot and difficulty give the same candidates each time, since
 * the starting place comes from a hash and not from chance.
 */
#include "levels/sources/fallback_stage_pool.h"

#include "base/format.h"
#include "base/hashes.h"
#include "engine/system/resources.h"

#include <algorithm>

namespace Pourwell::Core
{
namespace
{
using enum StageDifficulty;

std::vector<int> Distinct(const std::vector<int>& indices)
{
    std::vector<int> distinct;
    for (const int index : indices)
    {
        // The first occurrence keeps its place: 3,0,3,1 becomes 3,1.
        if (index >= 1 && std::ranges::count(distinct, index) == 0)
            distinct.push_back(index);
    }
    return distinct;
}

std::array<StageDifficulty, 3> SearchOrder(StageDifficulty difficulty)
{
    // Hard tries the easier Normal before VeryHard. A value that is neither Hard nor VeryHard gets
    // the Normal order.
    if (difficulty == Hard)
        return {Hard, Normal, VeryHard};
    if (difficulty == VeryHard)
        return {VeryHard, Hard, Normal};
    return {Normal, Hard, VeryHard};
}
} // namespace

FallbackStagePool::FallbackStagePool(const std::vector<int>& normal, const std::vector<int>& hard,
                                     const std::vector<int>& veryHard)
    : _byDifficulty{Distinct(normal), Distinct(hard), Distinct(veryHard)}
{
}

bool FallbackStagePool::IsEmpty() const
{
    return std::ranges::all_of(_byDifficulty, &std::vector<int>::empty);
}

const std::vector<int>& FallbackStagePool::Stages(StageDifficulty difficulty) const
{
    // The enum's number is the array index, so the constructor's order of lists must match it. An
    // undefined value reads the Normal list instead of running past the array.
    return _byDifficulty[static_cast<int>(IsDefined(difficulty) ? difficulty : Normal)];
}

std::string FallbackStagePool::ResourcePathOf(int index) const
{
    const auto difficulty = DifficultyOf(index);
    if (!difficulty)
        throw RangeError("Not a fallback stage");
    return Format("{0}/{1}/{2}", ResourceRoot, *difficulty, index);
}

std::vector<std::vector<int>> FallbackStagePool::CandidateTiersFor(int slotIndex, StageDifficulty difficulty) const
{
    std::vector<std::vector<int>> tiers;
    for (const StageDifficulty tierDifficulty : SearchOrder(difficulty))
    {
        // A copy, because the rotation must not disturb the pool.
        std::vector<int> tier = Stages(tierDifficulty);
        // This also keeps the remainder below from dividing by zero.
        if (tier.empty())
            continue;
        // The hash spreads neighbouring slots over the list, and being unsigned it cannot give a
        // negative remainder. With 4,8,15 and a remainder of 1 the tier becomes 8,15,4.
        std::ranges::rotate(tier, tier.begin() + Murmur3Finalize(static_cast<std::uint32_t>(slotIndex)) % tier.size());
        tiers.push_back(std::move(tier));
    }
    return tiers;
}

std::vector<int> FallbackStagePool::CandidatesFor(int slotIndex, StageDifficulty difficulty) const
{
    std::vector<int> candidates;
    for (const std::vector<int>& tier : CandidateTiersFor(slotIndex, difficulty))
        candidates.insert(candidates.end(), tier.begin(), tier.end());
    return candidates;
}

std::optional<StageDifficulty> FallbackStagePool::DifficultyOf(int index) const
{
    for (const StageDifficulty difficulty : SearchOrder(Normal))
    {
        // A stage listed under several difficulties counts as the first of Normal, Hard and
        // VeryHard, which also decides its resource path.
        if (std::ranges::count(Stages(difficulty), index) > 0)
            return difficulty;
    }
    return std::nullopt;
}

FallbackStagePool FallbackStagePoolSO::LoadDefault()
{
    return Resources::LoadSettings<FallbackStagePoolSO>(ResourcePath).value_or(FallbackStagePoolSO{}).ToPool();
}
} // namespace Pourwell::Core
