#pragma once

#include "authoring/planner/plan_setup.h"
#include "authoring/replay/diru_regions.h"
#include "simulation/containers/container_model.h"

#include <set>

namespace Pourwell::Core
{
class GameSession;
class WallModel;
} // namespace Pourwell::Core

namespace Pourwell::Authoring
{
/// A level, or a state of its session, that the planner's model cannot represent.
class UnsupportedLevelException : public Error
{
public:
    using Error::Error;
};

/// Describes a live session to the planner. It only reads the session, which must outlive it; what it returns may
/// outlive both. A container's index is its id.
class SessionProjector
{
public:
    /// Throws UnsupportedLevelException.
    static SessionProjector Create(const Core::GameSession& session);
    /// Broken, or every hammer that it still needs is on its way.
    static bool IsEffectivelyBroken(const Core::WallModel& wall);

    const PlanStatic& Static() const { return *_static; }
    const BoardContactModel& Contacts() const { return _regions->Contacts(); }
    const std::shared_ptr<Core::ContainerModel>& ContainerAt(int index) const { return _containers[index]; }

    /// The session as it is now. What is in flight counts as arrived.
    PlanSetup Project() const;
    void MarkRemoved(int containerId) { _removed.insert(containerId); }
    void MarkTouched(int containerId) { _touched.insert(containerId); }
    /// Whether the session has gained a container since the projector was made.
    bool HasUntrackedContainers() const;
    /// The grains of a colour that the container could reach right now from that origin.
    int ExposedGrains(int containerIndex, CellPos origin, ColorType color) const;

private:
    SessionProjector(const Core::GameSession& session, BoardContactModel contacts);

    std::shared_ptr<const PlanStatic> BuildStatic() const;
    const Core::DiruGrid& GridOf(int art) const;
    void ProjectContainer(const Core::ContainerModel& container, PlanState& state) const;
    void ProjectFrames(PlanState& state) const;
    void ProjectPipes(PlanState& state) const;

    const Core::GameSession& _session;
    Core::ContainerList _containers;
    std::shared_ptr<const DiruRegions> _regions;
    std::shared_ptr<const PlanStatic> _static;
    std::set<int> _removed;
    std::set<int> _touched;
};
} // namespace Pourwell::Authoring
