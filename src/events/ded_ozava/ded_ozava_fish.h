#pragma once

#include "events/common/counted_random.h"
#include "levels/model/level_data.h"

#include <array>
#include <set>
#include <vector>

// The fish that a stage carries while a round of the race is played.
namespace Pourwell::DedOzava
{
/// Chooses the containers of a board that hold a fish: plain ones first, then those with light gimmicks, then locked
/// ones, then those in a garage or a lift. Ids are the session's: the containers, the generators' queues (never
/// chosen), then the lifts' contents.
namespace DedOzavaFishBlockSelector
{
inline constexpr int DefaultMax = 3;
inline constexpr int TierCount = 4;
inline constexpr int EnclosedTier = 4;

/// 1 for no gimmicks, 2 when all are light (ice, layer, hidden, multi-layer), 3 when all are locks, else 0: never.
int Tier(const std::vector<Core::ContainerGimmickSpec>& gimmicks);
/// Whether the container's anchor cell lies in a garage. False without a catalog or a known shape.
bool IsInGarage(const Core::LevelData& level, const Core::ContainerSpec& container, const Core::ShapeCatalog* shapes);
/// The present blocks in all generator queues.
int QueuedBlockCount(const Core::LevelData& level);
/// The container ids of each tier, the enclosed last.
std::array<std::vector<int>, TierCount> Candidates(const Core::LevelData& level, const Core::ShapeCatalog* shapes);
/// Up to max ids, in the order chosen, with one draw for each.
std::vector<int> Select(const Core::LevelData& level, const Core::ShapeCatalog* shapes, CountedRandom& rng, int max);
} // namespace DedOzavaFishBlockSelector

/// The fish of one stage run: chosen once, and then caught one by one.
class DedOzavaStageFish
{
public:
    /// No round, no fish.
    static DedOzavaStageFish None() { return {}; }
    /// None below round 1. A board without candidates still gives an active set, of no fish.
    static DedOzavaStageFish Select(int round, const Core::LevelData& board, const Core::ShapeCatalog* shapes,
                                    int seed);

    int Round() const { return _round; }
    bool IsActive() const { return _round > 0; }
    int Total() const { return CountOf(_containerIds); }
    int Caught() const { return CountOf(_caught); }
    const std::vector<int>& ContainerIds() const { return _containerIds; }

    bool IsFish(int containerId) const;
    /// True the first time a fish is caught.
    bool TryCatch(int containerId);

private:
    int _round = 0;
    std::vector<int> _containerIds;
    std::set<int> _caught;
};
} // namespace Pourwell::DedOzava
