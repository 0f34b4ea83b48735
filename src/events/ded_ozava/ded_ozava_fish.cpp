/*
 * Sorts a board's containers into tiers and draws a stage's fish from them, tier by tier, until
 * enough are chosen. Ids are not stored in the level but counted while walking its lists, so each
 * walk must skip absent entries and count the rest, even those that can't hold a fish. Otherwise a
 * fish would land on the wrong container. The choice is made once from the board, the shapes and a
 * seed; catches are then kept in a set of their own.
 */
#include "events/ded_ozava/ded_ozava_fish.h"

#include "levels/model/shape_catalog.h"

#include <algorithm>

namespace Pourwell::DedOzava
{
namespace DedOzavaFishBlockSelector
{
namespace
{
using Core::ContainerGimmickType;

bool IsLight(ContainerGimmickType type)
{
    return type == ContainerGimmickType::Ice || type == ContainerGimmickType::Layer ||
           type == ContainerGimmickType::Hidden || type == ContainerGimmickType::MultiLayer;
}

// Tiers count from 1 and the array from 0. Tier 0 has no list, so callers must drop it first.
std::vector<int>& ListOfTier(std::array<std::vector<int>, TierCount>& lists, int tier)
{
    return lists[tier - 1];
}

/// The containers of the level's list that are there: an absent entry takes no id.
int PresentContainerCount(const Core::LevelData& level)
{
    return static_cast<int>(std::ranges::count(level.Containers, false, &Core::ContainerSpec::IsNull));
}

void AddLiftContents(const Core::LevelData& level, std::vector<int>& enclosed)
{
    // Lift contents are numbered after the containers and the queued blocks: with 10 containers
    // and 4 queued blocks, the first is 14.
    int nextId = PresentContainerCount(level) + QueuedBlockCount(level);
    for (const Core::LiftSpec& lift : level.Lifts)
    {
        if (lift.IsNull)
            continue;
        for (const Core::ContainerSpec& content : lift.Contents)
        {
            if (content.IsNull)
                continue;
            // The id is taken before the check, so that stones and unsuitable blocks still use up
            // theirs.
            const int id = nextId++;
            if (!content.IsStone() && Tier(content.Gimmicks) >= 1)
                enclosed.push_back(id);
        }
    }
}
} // namespace

// Ice with a layer gives 2, two locks give 3, and ice with a lock gives 0, since neither flag
// survives the mix. A single unknown gimmick rules the container out.
int Tier(const std::vector<Core::ContainerGimmickSpec>& gimmicks)
{
    // Must come before the loop: with no gimmicks both flags would stay true, and a plain
    // container would pass as light.
    if (gimmicks.empty())
        return 1;
    bool allLight = true;
    bool allLock = true;
    for (const Core::ContainerGimmickSpec& gimmick : gimmicks)
    {
        if (!gimmick.IsKnown)
            return 0;
        allLight = allLight && IsLight(gimmick.Type);
        allLock = allLock && gimmick.Type == ContainerGimmickType::Lock;
    }
    if (allLight)
        return 2;
    return allLock ? 3 : 0;
}

bool IsInGarage(const Core::LevelData& level, const Core::ContainerSpec& container, const Core::ShapeCatalog* shapes)
{
    if (level.Garages.empty() || !shapes)
        return false;
    const Core::ShapeDef* shape = shapes->Get(container.Shape);
    if (!shape || shape->Cells.empty())
        return false;
    // Only the shape's first cell counts. A container that reaches into a garage with its other
    // cells alone is not in it.
    const Core::CellPos anchor = container.Position + shape->Cells.front();
    return std::ranges::any_of(
        level.Garages, [&](const Core::GarageSpec& garage) { return !garage.IsNull && garage.Contains(anchor); });
}

// Stones are counted too, because this number shifts the ids of the lift contents.
int QueuedBlockCount(const Core::LevelData& level)
{
    int count = 0;
    for (const Core::GeneratorSpec& generator : level.Generators)
    {
        if (!generator.IsNull)
            count += static_cast<int>(std::ranges::count(generator.Queue, false, &Core::ContainerSpec::IsNull));
    }
    return count;
}

std::array<std::vector<int>, TierCount> Candidates(const Core::LevelData& level, const Core::ShapeCatalog* shapes)
{
    std::array<std::vector<int>, TierCount> lists;
    // Numbered as the session numbers them: each container that is there takes the next id.
    int nextId = 0;
    for (const Core::ContainerSpec& container : level.Containers)
    {
        if (container.IsNull)
            continue;
        const int id = nextId++;
        if (container.IsStone())
            continue;
        const int tier = Tier(container.Gimmicks);
        if (tier == 0)
            continue;
        // Being in a garage overrides tiers 1 to 3, so a plain container there moves to the last
        // list. One of tier 0 was dropped above, garage or not.
        ListOfTier(lists, IsInGarage(level, container, shapes) ? EnclosedTier : tier).push_back(id);
    }
    AddLiftContents(level, ListOfTier(lists, EnclosedTier));
    return lists;
}

// With lists of 2, 5, 0 and 1 and a max of 3, both of the first are taken and one of the second. A
// max of 0 or less gives nothing.
std::vector<int> Select(const Core::LevelData& level, const Core::ShapeCatalog* shapes, CountedRandom& rng, int max)
{
    std::vector<int> chosen;
    for (std::vector<int>& list : Candidates(level, shapes))
    {
        if (CountOf(chosen) >= max)
            break;
        const int wanted = std::min(max - CountOf(chosen), CountOf(list));
        // Only the first places are used, so only those need shuffling. The draws therefore depend
        // on the number wanted, not on the length of the list.
        rng.Shuffle(list, wanted);
        chosen.insert(chosen.end(), list.begin(), list.begin() + wanted);
    }
    return chosen;
}
} // namespace DedOzavaFishBlockSelector

DedOzavaStageFish DedOzavaStageFish::Select(int round, const Core::LevelData& board, const Core::ShapeCatalog* shapes,
                                            int seed)
{
    DedOzavaStageFish fish;
    if (round < 1)
        return fish;
    // Set before the draw, so the set is active even if the board yields no fish.
    fish._round = round;
    CountedRandom rng(seed);
    fish._containerIds = DedOzavaFishBlockSelector::Select(board, shapes, rng, DedOzavaFishBlockSelector::DefaultMax);
    return fish;
}

bool DedOzavaStageFish::IsFish(int containerId) const
{
    return std::ranges::find(_containerIds, containerId) != _containerIds.end();
}

// The fish check comes first, so other containers never enter the caught set and Caught() cannot
// exceed Total(). A repeated catch answers false because the insert adds nothing.
bool DedOzavaStageFish::TryCatch(int containerId)
{
    return IsFish(containerId) && _caught.insert(containerId).second;
}
} // namespace Pourwell::DedOzava
