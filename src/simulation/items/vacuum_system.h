#pragma once

#include "base/seeded_draws.h"
#include "simulation/items/pellet_system.h"
#include "simulation/items/supply_rules.h"

namespace Pourwell::Core
{
struct VacuumTarget
{
    int ContainerId = 0;
    int Deficit = 0;
};

struct VacuumAllocation
{
    int ContainerId = 0;
    int Count = 0;

    bool operator==(const VacuumAllocation&) const = default;
};

namespace VacuumPlanner
{
/// Completes those that lack least first.
std::vector<VacuumAllocation> Distribute(std::vector<VacuumTarget> targets, int supply);
} // namespace VacuumPlanner

/// Pulls diru of one colour, from the air, the frames and the pipes, to every container of that colour. On a split
/// board each group is served from its own diru only, because the requirements were shared out by group.
class VacuumSystem
{
public:
    VacuumSystem(IFrameSet& frames, PipeSystem& pipes, const ContainerRegistry& containers, PelletSystem& pellets,
                 const SupplyRules& supply, int seed);

    bool CanStart(int containerId) const;
    /// Returns the grains sent: 0 when refused.
    int TryStart(int containerId, float totalDurationSeconds);
    int CancelActive();
    /// Takes now the memory that the largest start that the board allows would take: the grains of the containers'
    /// most plentiful colour, with those in flight. Kept for the life of the system, unless a start needs more.
    void PrepareLaunchRoom();
    /// The grains that the last start took from frames and pipes.
    int LastFrameLaunchCount() const { return _lastFrameLaunchCount; }

private:
    /// Unclaimed pellets are not subtracted: they are part of the supply. 0 for a container that can take nothing.
    int DeficitOf(const ContainerModel& container) const;
    FrameDiruSource::ArtTest InGroup(int group) const;
    std::vector<VacuumTarget> CollectTargets(ColorType color, int group) const;
    std::vector<int> CollectStealable(ColorType color, int group) const;
    /// The ids of each run of collected grains, named once for all its pellets.
    struct LaunchSource
    {
        SourceId ArtId;
        SourceId PipeId;
        /// One past the run's last grain.
        int End = 0;
    };

    int ServeGroup(ColorType color, int group, float seconds);
    void NameSources();
    /// Launches the grains of the last collection from firstGrain on to one container, into its lanes in turn.
    void Launch(int firstGrain, int count, const ContainerModel& target, float seconds);

    const ContainerRegistry& _containers;
    PelletSystem& _pellets;
    const SupplyRules& _supply;
    FrameDiruSource _source;
    /// The shades of its grains: a vacuum draws one for each of thousands.
    SeededDraws _rng;
    /// Of the last collection, kept so that a vacuum's room is reused by the next.
    std::vector<CellPos> _sourceSamples;
    std::vector<FrameSourceRun> _sourceRuns;
    std::vector<LaunchSource> _launchSources;
    int _lastFrameLaunchCount = 0;
};
} // namespace Pourwell::Core
