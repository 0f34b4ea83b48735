#pragma once

#include "authoring/planner/plan_action_generator.h"
#include "authoring/replay/session_projector.h"

#include <map>

namespace Pourwell::Authoring
{
/// The real board, as far as a replay's decisions ask about it.
class IReplayBoard
{
public:
    virtual ~IReplayBoard() = default;

    virtual const Core::GameSession& Session() const = 0;
    virtual bool FitsRealBoard(PlanMove move) const = 0;
    /// The container's progress when the replay last put it down; nothing if it never did.
    virtual std::optional<int> WasPlaced(int containerId) const = 0;
    /// All the diru that it has taken in, that in flight included.
    virtual int Progress(const Core::ContainerModel& container) const = 0;
};

/// Commits planner moves on a session, as a finished drag would.
class ReplayBoardBase : public IReplayBoard
{
public:
    /// Where a move began.
    struct Played
    {
        CellPos From;
        bool IsGroup = false;
    };

    const Core::GameSession& Session() const override { return _session; }
    bool FitsRealBoard(PlanMove move) const override;
    std::optional<int> WasPlaced(int containerId) const override;
    int Progress(const Core::ContainerModel& container) const override;

    /// Tells the session where every container touches the frames.
    void ApplyAllContacts();
    /// Nothing when the board refuses. The first move starts the session.
    std::optional<Played> TryPlay(const PlanState& live, PlanMove move);

protected:
    ReplayBoardBase(Core::GameSession& session, SessionProjector& projector) : _session(session), _projector(projector)
    {
    }

    Core::GameSession& _session;
    SessionProjector& _projector;

private:
    /// For a move that fits. What is refused after all is put back.
    bool TryCommit(PlanMove move);
    void ApplyContacts(const Core::ContainerModel& container);

    std::map<int, int> _placedProgress;
};
} // namespace Pourwell::Authoring
