#pragma once

#include "authoring/planner/plan_state.h"
#include "simulation/gimmicks/portal_network.h"

#include <functional>
#include <shared_mutex>
#include <string>
#include <unordered_map>

namespace Pourwell::Authoring
{
using Core::ContainerMoveAxis;

struct PlanContainerInfo
{
    int Id = 0;
    /// Relative to the origin.
    std::vector<CellPos> Cells;
    std::vector<ColorType> StageColors;
    std::vector<int> StageRequired;
    /// Per art: whether the container may draw from it.
    std::vector<bool> ArtAllowed;
    /// The axis to which a countdown or a lock confines it.
    ContainerMoveAxis Axis = ContainerMoveAxis::None;
};

struct PlanPipeInfo
{
    std::string Id;
    /// The art that it feeds, and the region that its diru enters.
    int ArtIndex = 0;
    int Region = 0;
};

/// A container at an origin.
struct PlanSpot
{
    int Container = 0;
    CellPos Origin;

    auto operator<=>(const PlanSpot&) const = default;
};

/// Remembers which regions each spot touches. Safe to use from several threads; a copy starts empty.
class ContactCache
{
public:
    using Provider = std::function<std::vector<int>(int container, CellPos origin)>;

    ContactCache() = default;
    ContactCache(const ContactCache&) {}
    ContactCache& operator=(const ContactCache&) = delete;

    /// The list lives as long as the cache.
    const std::vector<int>& GetOrAdd(PlanSpot spot, const Provider& provider);

private:
    struct SpotHash
    {
        std::size_t operator()(PlanSpot spot) const;
    };

    std::shared_mutex _mutex;
    std::unordered_map<PlanSpot, std::vector<int>, SpotHash> _regions;
};

/// The facts of a planned board that no move changes. A region is one connected body of diru in one art.
class PlanStatic
{
public:
    static constexpr int ColorCount = Core::ColorTypeCount;

    int Width = 0;
    int Height = 0;
    /// Per cell: whether it can hold a container.
    std::vector<bool> Playable;
    std::vector<PlanContainerInfo> Containers;
    std::vector<std::string> ArtIds;
    /// The art of each region.
    std::vector<int> RegionArt;
    std::vector<PlanPipeInfo> Pipes;
    Core::PortalNetwork Portals;
    /// Per pair of containers: whether they share an edge, which decides how a link group falls apart.
    std::vector<std::vector<bool>> Adjacent;
    /// The regions that a container touches at an origin, in the order in which it draws. May be empty.
    ContactCache::Provider ContactProvider;

    int RegionCount() const { return CountOf(RegionArt); }
    int CellIndex(int x, int y) const { return x + y * Width; }
    int CellIndex(CellPos cell) const { return CellIndex(cell.x, cell.y); }
    bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
    bool InBounds(CellPos cell) const { return InBounds(cell.x, cell.y); }

    bool MayDrawFrom(int container, int region) const { return Containers[container].ArtAllowed[RegionArt[region]]; }
    /// The colour of the container's current stage, and the grains that this stage still needs.
    ColorType CurrentColor(const PlanState& state, int container) const;
    int Outstanding(const PlanState& state, int container) const;

    /// The same board with another provider and an empty cache.
    std::shared_ptr<const PlanStatic> WithContactProvider(ContactCache::Provider provider) const;
    const std::vector<int>& ContactRegions(int container, CellPos origin) const;

private:
    mutable ContactCache _contacts;
};
} // namespace Pourwell::Authoring
