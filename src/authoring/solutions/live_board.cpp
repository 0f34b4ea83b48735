/*
 * Reads a running session in terms of what can be dragged and what a container would draw.
 * Positions are mostly handled as deltas from where a unit stands now, so a DragUnit goes stale
 * once the session moves on. Frame positions and outlets are taken once in the constructor, while
 * the state of the board is read from the session at each call. RestWatch is separate: it is fed
 * frame by frame and adds up the quiet time.
 */
#include "authoring/solutions/live_board.h"

#include "simulation/frames/frame_contact_geometry.h"
#include "simulation/frames/frame_geometry.h"
#include "simulation/session/game_session.h"

namespace Pourwell::Authoring
{
using namespace Core;

namespace
{
/// Diru this far above a contact is likely to follow what is drawn from it.
constexpr int FollowingRows = 40;

int GrainsIn(const DiruGrid& grid, const FrameContact& contact, ColorType color, int rowsBelow, int rowsAbove)
{
    int grains = 0;
    for (int y = contact.MinGrainY - rowsBelow; y <= contact.MaxGrainY + rowsAbove; ++y)
    {
        for (int x = contact.MinGrainX; x <= contact.MaxGrainX; ++x)
        {
            const DiruCell cell = grid.Get(x, y);
            grains += cell.IsDiru && cell.Color == color;
        }
    }
    return grains;
}

bool IsBusy(const GameSession& session)
{
    const auto isEmerging = [](const auto& generator) { return generator->Emerging() != nullptr; };
    return session.Pellets().Count() > 0 || session.HasPendingTransfers() || session.IsPrinting() ||
           std::ranges::any_of(session.Containers(), &ContainerModel::IsFull) ||
           std::ranges::any_of(session.Generators().Generators(), isEmerging);
}
} // namespace

std::vector<CellPos> DragUnit::Cells() const
{
    std::vector<CellPos> cells;
    for (const auto& member : Members)
        std::ranges::copy(member->AbsoluteCells(), std::back_inserter(cells));
    return cells;
}

bool DragUnit::Has(int containerId) const
{
    return std::ranges::find(Members, containerId, &ContainerModel::Id) != Members.end();
}

LiveBoard::LiveBoard(const GameSession& session, const LevelData& board) : _session(session)
{
    for (const StageArtSpec& art : board.Arts)
        _frames.push_back({art.Id, art.Frame.Placement->Position, FrameGeometry(art.Frame.Mask).Outlets()});
}

std::vector<DragUnit> LiveBoard::DraggableUnits() const
{
    std::vector<DragUnit> units;
    for (const auto& container : _session.Containers())
    {
        std::optional<DragUnit> unit = UnitOf(container->Id());
        // The members of a link group lead to the same unit, so it is added just for the member
        // that comes first in it.
        if (unit && unit->Members.front() == container)
            units.push_back(std::move(*unit));
    }
    return units;
}

std::optional<DragUnit> LiveBoard::UnitOf(int containerId) const
{
    const auto found = std::ranges::find(_session.Containers(), containerId, &ContainerModel::Id);
    if (found == _session.Containers().end())
        return std::nullopt;
    const ContainerModel& container = **found;
    if (!container.IsCommitted() || container.IsFull() || !container.CanDrag())
        return std::nullopt;

    // The container's own state was tested above. A linked one also needs a group that can be
    // dragged, and the group's axis then replaces its own.
    const auto group = _session.Links().GroupFor(containerId);
    if (!group)
        return DragUnit{{*found}, "", container.MoveAxis().value_or(ContainerMoveAxis::None)};
    if (!group->CanDrag())
        return std::nullopt;
    return DragUnit{group->Members(), group->Id(), group->MoveAxis().value_or(ContainerMoveAxis::None)};
}

bool LiveBoard::FloorAllows(const DragUnit& unit, CellPos delta) const
{
    return std::ranges::all_of(unit.Members, [&](const auto& member) {
        const auto isFloor = [&](CellPos cell) { return _session.Board().InBounds(cell + delta); };
        return std::ranges::all_of(member->AbsoluteCells(), isFloor) &&
               _session.ColorPaths().Allows(*member, member->Origin() + delta);
    });
}

bool LiveBoard::CanPlay(const SolutionMove& move) const
{
    const std::optional<DragUnit> unit = UnitOf(move.ContainerId);
    if (!unit || move.Path.empty())
        return false;
    const CellPos start = (*std::ranges::find(unit->Members, move.ContainerId, &ContainerModel::Id))->Origin();
    // A move planned from another position is refused here, so the walk below starts from where
    // the unit really is.
    if (move.Path.front() != start)
        return false;

    CellPos at = start;
    for (const CellPos corner : move.Path)
    {
        while (at != corner)
        {
            // Steps go along x first, then y: from (0, 0) to (2, 1) the unit passes (1, 0), (2, 0)
            // and (2, 1). Each step is tested, so a move cannot skip over a blocked cell.
            at += at.x != corner.x ? CellPos{corner.x > at.x ? 1 : -1, 0} : CellPos{0, corner.y > at.y ? 1 : -1};
            if (!CanStandAt(*unit, at - start))
                return false;
        }
    }
    return !move.Push ||
           _session.EvaluatePortalPush(unit->Members, at - start, *move.Push).Kind == PortalPushKind::CanEnter;
}

std::vector<FrameContact> LiveBoard::ContactsAt(const ContainerModel& container, CellPos origin) const
{
    return ContactsAt(container, origin.ToVec2());
}

std::vector<FrameContact> LiveBoard::ContactsAt(const ContainerModel& container, Vec2 origin) const
{
    // The contact test takes the centre: a shape 2 wide and 1 high at (3, 4) has it at (4, 4.5).
    const Vec2 center = origin + CellPos{container.Shape().Width, container.Shape().Height}.ToVec2() * 0.5f;
    std::vector<FrameContact> contacts;
    std::vector<FrameContact> withFrame;
    for (const PlacedFrame& frame : _frames)
    {
        const Vec2 corner = frame.position.ToVec2();
        FrameContactGeometry::GetContacts(frame.outlets, container, {center.x, center.y, 0.0f}, corner.x, corner.y,
                                          withFrame);
        for (const FrameContact& contact : withFrame)
            contacts.push_back(contact.WithArtId(frame.artId));
    }
    return contacts;
}

int LiveBoard::YieldAt(const ContainerModel& container, CellPos origin) const
{
    if (!container.CanReceiveDiru())
        return 0;
    const int assist = SuctionSystem::CompletionAssistExpansion(container, 0);
    const ColorType color = container.CurrentColor();
    int best = 0;
    for (const FrameContact& contact : ContactsAt(container, origin))
    {
        if (!IsOpenTo(container, contact.ArtId))
            continue;
        const DiruGrid& grid = _session.Frames().Get(contact.ArtId)->Grid();
        // Grains close to the contact, with the rows that the completion assist adds. Scaling this
        // count by rows estimates a longer draw, and the second count caps it at the grains that
        // are there. Contacts are compared, not added up.
        const int atHand = GrainsIn(grid, contact, color, assist, assist);
        // What lies higher up comes down only as far as there is something to draw below it.
        if (atHand > 0)
            best = std::max(best, std::min(atHand * FollowingRows / GameConfig::SuctionDepthGrains,
                                           GrainsIn(grid, contact, color, assist, FollowingRows)));
    }
    // With 500 required and 420 collected, no spot yields more than 80. MoveFinder recognises a
    // finishing move by this exact limit.
    return std::min(best, container.Required() - container.Collected());
}

bool LiveBoard::CanStandAt(const DragUnit& unit, CellPos delta) const
{
    if ((unit.Axis == ContainerMoveAxis::Horizontal && delta.y != 0) ||
        (unit.Axis == ContainerMoveAxis::Vertical && delta.x != 0))
        return false;
    const auto isFree = [&](CellPos cell) {
        const int owner = _session.Board().OwnerAt(cell + delta);
        return owner == BoardGrid::NoOwner || unit.Has(owner);
    };
    // The floor test comes first, so OwnerAt is asked here only about cells on the board. The
    // unit's own cells count as free, or it could not slide by less than its length.
    return FloorAllows(unit, delta) && std::ranges::all_of(unit.Cells(), isFree);
}

bool LiveBoard::IsOpenTo(const ContainerModel& container, const std::string& artId) const
{
    return !_session.GetFrameGimmicks(artId)->HasGlass() && _session.IsSourceReachableFor(container.Id(), artId) &&
           std::ranges::all_of(_session.GaragesCoveringArt(artId), &GarageModel::IsOpen);
}

bool RestWatch::HasComeToRest(const GameSession& session, float deltaSeconds)
{
    // One busy frame sets the time back to 0. With frames of 0.1 s the third quiet one in a row
    // reaches 0.3 and ends the wait, and the answer stays true until something is busy again.
    _quietSeconds = IsBusy(session) ? 0.0f : _quietSeconds + deltaSeconds;
    return _quietSeconds >= QuietSeconds;
}
} // namespace Pourwell::Authoring
