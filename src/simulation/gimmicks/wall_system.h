#pragma once

#include "base/event.h"
#include "base/vectors.h"
#include "levels/model/level_data.h"
#include "simulation/frames/frame.h"
#include "simulation/gimmicks/board_queries.h"

namespace Pourwell::Core
{
/// A breakable wall inside a frame. A hammer is reserved when it sets off and applied when it arrives.
class WallModel : public std::enable_shared_from_this<WallModel>
{
public:
    /// The cells are in the coordinates of the frame's mask.
    WallModel(std::string id, std::vector<CellPos> cells, int hammers);

    const std::string& Id() const { return _id; }
    const std::vector<CellPos>& Cells() const { return _cells; }
    int HammersRemaining() const { return _hammersRemaining; }
    int ReservedCount() const { return _reservedCount; }
    bool IsBroken() const { return _hammersRemaining < 1; }
    bool HasFreeCapacity() const { return _hammersRemaining > _reservedCount; }

    bool TryReserve();
    void ReleaseReservation();
    /// False without a reservation.
    bool ApplyHammer();

    Event<int> HammersChanged;
    Event<> Broken;

private:
    std::string _id;
    std::vector<CellPos> _cells;
    int _hammersRemaining;
    int _reservedCount = 0;
};

/// The walls of a board: chooses the target of a hammer, and frees a wall's grains when it breaks.
class WallSystem
{
public:
    /// A wall that has a blocked board cell can be neither chosen nor hit.
    WallSystem(const IFrameSet& frames, std::span<const StageArtSpec> arts, CellPredicate isCellBlocked = {});

    /// Sorted by id.
    const std::vector<std::shared_ptr<WallModel>>& Walls() const { return _walls; }

    /// For an unknown id these give null, nothing and no cells.
    std::shared_ptr<WallModel> Get(std::string_view wallId) const;
    std::optional<std::string> ArtIdOf(std::string_view wallId) const;
    std::span<const CellPos> BoardCellsOf(std::string_view wallId) const;
    std::span<const CellPos> GrainCellsOf(std::string_view wallId) const;

    bool CanReceiveHammer(std::string_view wallId) const;
    /// Reserves a hit on the wall nearest a point in board cells, and gives its id.
    std::optional<std::string> TryReserveNearest(Vec2 sourceCenter);
    void ReleaseReservation(std::string_view wallId);
    bool ApplyHammer(std::string_view wallId);

    Event<WallModel&> WallBroken;

private:
    struct Entry
    {
        std::shared_ptr<WallModel> wall;
        std::string artId;
        /// Null when the art has no frame.
        std::shared_ptr<IFrame> frame;
        std::vector<CellPos> boardCells;
        std::vector<CellPos> grainCells;
    };

    void AddWall(const StageArtSpec& art, const WallSpec& spec, const FrameEntry* frame);
    const Entry* Find(std::string_view wallId) const;

    std::vector<Entry> _entries;
    std::vector<std::shared_ptr<WallModel>> _walls;
    CellPredicate _isCellBlocked;
};
} // namespace Pourwell::Core
