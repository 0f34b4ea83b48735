/*
 * Tracks breakable walls and the hammers on their way to them. A hit takes two calls:
 * TryReserveNearest picks a wall and holds a place on it, and ApplyHammer later spends that place,
 * or ReleaseReservation gives it back. Each wall is kept with its cells in two forms, board cells
 * for distance and blocking, and grain cells for the frame's grid. When the last hammer lands, the
 * grain cells are unblocked and WallBroken is raised.
 */
#include "simulation/gimmicks/wall_system.h"

#include "base/strings.h"
#include "simulation/frames/frame_grain_masks.h"

namespace Pourwell::Core
{
namespace
{
float DistanceSquaredTo(std::span<const CellPos> cells, Vec2 point)
{
    constexpr Vec2 CellCenter{0.5f, 0.5f};
    float nearest = std::numeric_limits<float>::max();
    // Measures to the centres of the cells, so a long wall counts as near when one of its cells
    // is. An empty list gives the largest float.
    for (const CellPos cell : cells)
        nearest = std::min(nearest, (cell.ToVec2() + CellCenter - point).LengthSquared());
    return nearest;
}
} // namespace

WallModel::WallModel(std::string id, std::vector<CellPos> cells, int hammers)
    : _id(std::move(id)), _cells(std::move(cells)), _hammersRemaining(std::max(hammers, 0))
{
    if (IsBlank(_id))
        throw ArgumentError("Wall id is required");
    if (_cells.empty())
        throw ArgumentError("Wall requires at least one cell");
}

bool WallModel::TryReserve()
{
    if (!HasFreeCapacity())
        return false;
    ++_reservedCount;
    return true;
}

void WallModel::ReleaseReservation()
{
    _reservedCount = std::max(_reservedCount - 1, 0);
}

bool WallModel::ApplyHammer()
{
    if (_reservedCount < 1 || IsBroken())
        return false;
    // The reservation is spent together with the hammer, so the free capacity stays the same: 3
    // remaining with 2 reserved becomes 2 with 1. Both counts are updated before handlers run.
    --_reservedCount;
    HammersChanged.Raise(--_hammersRemaining);
    if (IsBroken())
        Broken.Raise();
    return true;
}

WallSystem::WallSystem(const IFrameSet& frames, std::span<const StageArtSpec> arts, CellPredicate isCellBlocked)
    : _isCellBlocked(std::move(isCellBlocked))
{
    for (const StageArtSpec& art : arts)
    {
        for (const WallSpec& spec : art.Walls)
            AddWall(art, spec, frames.Find(art.Id));
    }
    // Sorts the public list alone; _entries keeps the order of the arts, so the two can't share an
    // index.
    std::ranges::sort(_walls, {}, &WallModel::Id);
}

std::shared_ptr<WallModel> WallSystem::Get(std::string_view wallId) const
{
    const Entry* entry = Find(wallId);
    return entry ? entry->wall : nullptr;
}

std::optional<std::string> WallSystem::ArtIdOf(std::string_view wallId) const
{
    const Entry* entry = Find(wallId);
    return entry ? std::optional(entry->artId) : std::nullopt;
}

std::span<const CellPos> WallSystem::BoardCellsOf(std::string_view wallId) const
{
    const Entry* entry = Find(wallId);
    // The span looks into the entry's own vector. Entries are added in the constructor alone, so
    // later calls don't move it.
    return entry ? entry->boardCells : std::span<const CellPos>();
}

std::span<const CellPos> WallSystem::GrainCellsOf(std::string_view wallId) const
{
    const Entry* entry = Find(wallId);
    return entry ? entry->grainCells : std::span<const CellPos>();
}

bool WallSystem::CanReceiveHammer(std::string_view wallId) const
{
    const Entry* entry = Find(wallId);
    return entry && !AnyCell(entry->boardCells, _isCellBlocked);
}

std::optional<std::string> WallSystem::TryReserveNearest(Vec2 sourceCenter)
{
    WallModel* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Entry& entry : _entries)
    {
        if (!entry.wall->HasFreeCapacity() || !CanReceiveHammer(entry.wall->Id()))
            continue;
        const float distance = DistanceSquaredTo(entry.boardCells, sourceCenter);
        // An exact tie between two walls goes to the smaller id, whatever order they were added
        // in, which keeps the choice repeatable.
        const bool losesTie = best && Approximately(distance, bestDistance) && entry.wall->Id() >= best->Id();
        if (distance > bestDistance || losesTie)
            continue;
        best = entry.wall.get();
        bestDistance = distance;
    }
    return best && best->TryReserve() ? std::optional(best->Id()) : std::nullopt;
}

void WallSystem::ReleaseReservation(std::string_view wallId)
{
    if (const Entry* entry = Find(wallId))
        entry->wall->ReleaseReservation();
}

bool WallSystem::ApplyHammer(std::string_view wallId)
{
    const Entry* entry = Find(wallId);
    // Blocking is tested again on arrival, since the cells may have become blocked after the
    // reservation. A refusal for that reason leaves the reservation held until it is released or a
    // later hit spends it.
    if (!entry || !CanReceiveHammer(wallId) || !entry->wall->ApplyHammer())
        return false;
    if (entry->wall->IsBroken())
    {
        // Done before WallBroken, so its handlers find the cells cleared. The wall's own Broken
        // event was raised earlier, inside its ApplyHammer, before this change.
        if (entry->frame)
            entry->frame->Grid().ClearBlocked(entry->grainCells);
        WallBroken.Raise(*entry->wall);
    }
    return true;
}

void WallSystem::AddWall(const StageArtSpec& art, const WallSpec& spec, const FrameEntry* frame)
{
    const FrameMaskBounds bounds = FrameMaskBounds::From(art.Frame.Mask);
    const FramePlacementSpec placement = ArtFramePlacement::BoundsAnchoredPlacement(art.Frame);

    Entry entry{.wall = std::make_shared<WallModel>(spec.Id, spec.Cells, spec.Hammers),
                .artId = art.Id,
                .frame = frame ? frame->Frame : nullptr};
    for (const CellPos cell : spec.Cells)
        entry.boardCells.push_back(bounds.ToBoardCell(cell, placement));
    FrameWallFootprint::AppendBlockedGrains(entry.grainCells, spec.Cells, art.Frame.Mask);
    // The list and the entry share one model, so a hit made through the entry shows in Walls. This
    // copy must come before the entry is moved from.
    _walls.push_back(entry.wall);
    _entries.push_back(std::move(entry));
}

const WallSystem::Entry* WallSystem::Find(std::string_view wallId) const
{
    // Searches from the back, so of several walls with the same id the one added last is found.
    const auto found = std::find_if(_entries.rbegin(), _entries.rend(),
                                    [=](const Entry& entry) { return entry.wall->Id() == wallId; });
    return found == _entries.rend() ? nullptr : &*found;
}
} // namespace Pourwell::Core
