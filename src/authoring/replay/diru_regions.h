#pragma once

#include "authoring/planner/board_contact_model.h"
#include "authoring/planner/plan_state.h"

#include <functional>

namespace Pourwell::Core
{
class ContainerModel;
class DiruGrid;
class WallSystem;
} // namespace Pourwell::Core

namespace Pourwell::Authoring
{
/// The connected bodies of diru in a board's frames, as they lay when it was made, numbered across all arts.
/// It keeps no reference to the session, so that planner models may outlive their replay.
class DiruRegions
{
public:
    static constexpr int NoRegion = -1;

    DiruRegions(const Core::IFrameSet& frames, const Core::WallSystem& walls, BoardContactModel contacts);

    const BoardContactModel& Contacts() const { return _contacts; }
    const std::vector<std::string>& ArtIds() const { return _artIds; }
    const std::vector<int>& RegionArt() const { return _regionArt; }
    std::optional<int> FindArt(std::string_view artId) const;
    /// NoRegion for a closed grain cell, and outside the grid.
    int RegionAt(int art, CellPos grain) const;
    /// The regions beside a wall, ascending. Walls are numbered as their system lists them.
    const std::vector<int>& WallRegions(int wall) const { return _wallRegions[wall]; }

    /// Visits every grain cell from which the container would draw at that origin; some may come twice.
    void ForEachContactGrain(const Core::ContainerModel& container, CellPos origin,
                             const std::function<void(int art, CellPos grain)>& visit) const;
    /// Ascending.
    std::vector<int> ContactRegions(const Core::ContainerModel& container, CellPos origin) const;

private:
    struct RegionMap
    {
        Core::CellRect area;
        std::vector<int> regions;

        int& At(CellPos grain) { return regions[grain.x + grain.y * area.width]; }
        int At(CellPos grain) const { return regions[grain.x + grain.y * area.width]; }
    };

    void AddArt(const Core::DiruGrid& grid);
    /// Also counts the wall's own grains to the first of its regions.
    std::vector<int> JoinWall(int art, std::span<const CellPos> grains);

    BoardContactModel _contacts;
    std::vector<std::string> _artIds;
    std::vector<RegionMap> _regionMaps;
    std::vector<int> _regionArt;
    std::vector<std::vector<int>> _wallRegions;
};
} // namespace Pourwell::Authoring
