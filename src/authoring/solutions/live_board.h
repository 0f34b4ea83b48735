#pragma once

#include "authoring/solutions/stage_solution.h"
#include "levels/model/level_data.h"
#include "simulation/containers/container_model.h"
#include "simulation/frames/frame_outlet.h"

namespace Pourwell::Core
{
class GameSession;
}

namespace Pourwell::Authoring
{
/// What is dragged as one: a container, or a link group.
struct DragUnit
{
    Core::ContainerList Members;
    /// Empty for a single container.
    std::string GroupId;
    Core::ContainerMoveAxis Axis = Core::ContainerMoveAxis::None;

    std::vector<Core::CellPos> Cells() const;
    bool Has(int containerId) const;
};

/// What a player sees of a running board. It keeps the reference to the session and changes nothing in it.
class LiveBoard
{
public:
    /// The level is the one board that the session plays.
    LiveBoard(const Core::GameSession& session, const Core::LevelData& board);

    const Core::GameSession& Session() const { return _session; }

    std::vector<DragUnit> DraggableUnits() const;
    /// Nothing when the container is gone or cannot be dragged.
    std::optional<DragUnit> UnitOf(int containerId) const;
    /// Whether the floor and the colour paths allow the unit that far from where it is. Other containers don't count.
    bool FloorAllows(const DragUnit& unit, Core::CellPos delta) const;
    /// Whether a finger could make the move now, cell by cell.
    bool CanPlay(const SolutionMove& move) const;

    std::vector<Core::FrameContact> ContactsAt(const Core::ContainerModel& container, Core::CellPos origin) const;
    /// Also between cells, as while the container is dragged.
    std::vector<Core::FrameContact> ContactsAt(const Core::ContainerModel& container, Vec2 origin) const;
    /// About how many grains the container would draw there; 0 when it would draw none.
    int YieldAt(const Core::ContainerModel& container, Core::CellPos origin) const;

private:
    struct PlacedFrame
    {
        std::string artId;
        Core::CellPos position;
        std::vector<Core::FrameOutlet> outlets;
    };

    bool CanStandAt(const DragUnit& unit, Core::CellPos delta) const;
    bool IsOpenTo(const Core::ContainerModel& container, const std::string& artId) const;

    const Core::GameSession& _session;
    std::vector<PlacedFrame> _frames;
};

/// Tells when a wait is over: no diru flows, nothing flies, prints or emerges, and the full containers have left.
class RestWatch
{
public:
    static constexpr float QuietSeconds = 0.25f;

    /// Call it after each frame, with the frame's time.
    bool HasComeToRest(const Core::GameSession& session, float deltaSeconds);

private:
    float _quietSeconds = 0.0f;
};
} // namespace Pourwell::Authoring
