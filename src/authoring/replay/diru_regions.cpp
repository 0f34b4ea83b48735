/*
 * Flood-fills the grid of each art into numbered regions and then tells which regions a container
 * or a wall touches. The constructor maps all arts first, in frame order, so that one index fits
 * both _artIds and _regionMaps, and joins the walls afterwards because they look up those maps.
 * Region numbers run on from art to art: the size of _regionArt is the next free number.
 */
#include "authoring/replay/diru_regions.h"

#include "simulation/containers/container_model.h"
#include "simulation/gimmicks/wall_system.h"

#include <set>

namespace Pourwell::Authoring
{
using namespace Core;

DiruRegions::DiruRegions(const IFrameSet& frames, const WallSystem& walls, BoardContactModel contacts)
    : _contacts(std::move(contacts))
{
    for (const FrameEntry& entry : frames.Entries())
    {
        AddArt(entry.Frame->Grid());
        _artIds.push_back(entry.ArtId);
    }
    for (const auto& wall : walls.Walls())
    {
        const std::optional<std::string> artId = walls.ArtIdOf(wall->Id());
        const std::optional<int> art = artId ? FindArt(*artId) : std::nullopt;
        // A wall without a known art still gets an empty list, which keeps the list index equal to
        // the wall index.
        _wallRegions.push_back(art ? JoinWall(*art, walls.GrainCellsOf(wall->Id())) : std::vector<int>{});
    }
}

std::optional<int> DiruRegions::FindArt(std::string_view artId) const
{
    const auto found = std::ranges::find(_artIds, artId);
    if (found == _artIds.end())
        return std::nullopt;
    return static_cast<int>(found - _artIds.begin());
}

int DiruRegions::RegionAt(int art, CellPos grain) const
{
    const RegionMap& map = _regionMaps[art];
    return map.area.Contains(grain) ? map.At(grain) : NoRegion;
}

void DiruRegions::ForEachContactGrain(const ContainerModel& container, CellPos origin,
                                      const std::function<void(int art, CellPos grain)>& visit) const
{
    std::vector<FrameContact> contacts;
    _contacts.GetContacts(container.Shape(), container.CellGrains(), origin, contacts);
    for (const FrameContact& contact : contacts)
    {
        const std::optional<int> art = FindArt(contact.ArtId);
        if (!art)
            continue;
        const CellRect& area = _regionMaps[*art].area;
        // Contact bounds are inclusive and may reach past the grid. In a grid 3 wide, a contact
        // from -2 to 5 visits x from 0 to 2.
        for (int y = std::max(contact.MinGrainY, 0); y <= std::min(contact.MaxGrainY, area.height - 1); ++y)
        {
            for (int x = std::max(contact.MinGrainX, 0); x <= std::min(contact.MaxGrainX, area.width - 1); ++x)
                visit(*art, {x, y});
        }
    }
}

std::vector<int> DiruRegions::ContactRegions(const ContainerModel& container, CellPos origin) const
{
    std::set<int> regions;
    // The set merges grains that are visited twice and sorts the regions; closed grains all fall
    // on NoRegion, which is erased once at the end.
    ForEachContactGrain(container, origin, [&](int art, CellPos grain) { regions.insert(RegionAt(art, grain)); });
    regions.erase(NoRegion);
    return {regions.begin(), regions.end()};
}

void DiruRegions::AddArt(const DiruGrid& grid)
{
    RegionMap map{{0, 0, grid.Width(), grid.Height()}, {}};
    map.regions.assign(static_cast<size_t>(grid.Width() * grid.Height()), NoRegion);
    std::vector<CellPos> stack;
    const auto tryMark = [&](CellPos grain) {
        // At does no bounds check, so neighbours beyond the edge depend on IsOpen to refuse them
        // first. Marking on push, not on pop, puts each grain on the stack only once.
        if (!grid.IsOpen(grain.x, grain.y) || map.At(grain) != NoRegion)
            return false;
        map.At(grain) = CountOf(_regionArt);
        stack.push_back(grain);
        return true;
    };
    for (const CellPos seed : map.area.Cells())
    {
        if (!tryMark(seed))
            continue;
        while (!stack.empty())
        {
            const CellPos grain = stack.back();
            stack.pop_back();
            for (const CellPos step : UnitSteps)
                tryMark(grain + step);
        }
        // The map of this art is not stored yet, so the count of maps is the index that the art
        // will get.
        _regionArt.push_back(CountOf(_regionMaps));
    }
    _regionMaps.push_back(std::move(map));
}

std::vector<int> DiruRegions::JoinWall(int art, std::span<const CellPos> grains)
{
    std::set<int> regions;
    for (const CellPos grain : grains)
    {
        for (const CellPos step : UnitSteps)
            regions.insert(RegionAt(art, grain + step));
    }
    regions.erase(NoRegion);
    if (regions.empty())
        return {};

    RegionMap& map = _regionMaps[art];
    for (const CellPos grain : grains)
    {
        // A wall between regions 3 and 5 has its unassigned grains counted to 3, while the
        // returned list names both.
        if (map.area.Contains(grain) && map.At(grain) == NoRegion)
            map.At(grain) = *regions.begin();
    }
    return {regions.begin(), regions.end()};
}
} // namespace Pourwell::Authoring
