/*
 * A start checks the chosen container and then serves the supply groups one by one with its
 * colour. In each group, unclaimed pellets are used first, frames and pipes cover the rest of the
 * demand, and the planner splits the sum among the targets. One running grain index spans the
 * group, with stolen pellets ahead of collected grains. The sample, run and launch-source buffers
 * are shared by all groups, so the launches of one group must be done before the next group
 * collects.
 */
#include "simulation/items/vacuum_system.h"

namespace Pourwell::Core
{
// With deficits of 5, 2 and 4 and a supply of 7, the plan gives 2, then 4, then the last 1 to the
// container that lacks 5. A container that gets nothing has no entry.
std::vector<VacuumAllocation> VacuumPlanner::Distribute(std::vector<VacuumTarget> targets, int supply)
{
    // Equal deficits go by the lower id, so the plan does not depend on the order of the input.
    std::ranges::sort(targets, {}, [](VacuumTarget target) { return std::pair(target.Deficit, target.ContainerId); });
    std::vector<VacuumAllocation> plan;
    for (const VacuumTarget target : targets)
    {
        if (const int count = std::min(target.Deficit, supply); count > 0)
        {
            plan.push_back({target.ContainerId, count});
            supply -= count;
        }
    }
    return plan;
}

// The tests given to the source hold the address of the supply rules, so those must outlive this
// system.
VacuumSystem::VacuumSystem(IFrameSet& frames, PipeSystem& pipes, const ContainerRegistry& containers,
                           PelletSystem& pellets, const SupplyRules& supply, int seed)
    : _containers(containers), _pellets(pellets), _supply(supply),
      _source(frames, std::bind_front(&SupplyRules::IsSourceGlassed, &supply), &pipes,
              std::bind_front(&SupplyRules::IsFrameUnavailable, &supply),
              std::bind_front(&SupplyRules::IsPipeGarageClosed, &supply)),
      _rng(seed)
{
}

// Judges the container's own need and its own group only: a full container is refused even when
// others of its colour still lack diru.
bool VacuumSystem::CanStart(int containerId) const
{
    const ContainerModel* container = _containers.Find(containerId);
    if (!container || DeficitOf(*container) <= 0)
        return false;
    const ColorType color = container->CurrentColor();
    const int group = _supply.GroupOfContainer(containerId);
    return _source.CountOf(color, InGroup(group)) > 0 || !CollectStealable(color, group).empty();
}

int VacuumSystem::TryStart(int containerId, float totalDurationSeconds)
{
    // Reset before the checks, so that a refused start does not leave the count of an earlier one.
    _lastFrameLaunchCount = 0;
    if (totalDurationSeconds <= 0.0f || !CanStart(containerId))
        return 0;
    int sent = 0;
    for (int group = 0; group < _supply.GroupCount(); ++group)
        sent += ServeGroup(_containers.Find(containerId)->CurrentColor(), group, totalDurationSeconds);
    return sent;
}

int VacuumSystem::CancelActive()
{
    _lastFrameLaunchCount = 0;
    return _pellets.CancelFocusedFillPellets();
}

void VacuumSystem::PrepareLaunchRoom()
{
    int largest = 0;
    for (const std::shared_ptr<ContainerModel>& container : _containers.All())
        largest = std::max(largest, _source.CountOfAll(container->CurrentColor()));
    _pellets.PrepareRoomFor(largest);
    // The cells of a collection, written once so that their pages are taken now.
    _sourceSamples.resize(std::max(_sourceSamples.size(), static_cast<size_t>(largest)));
    // Clearing keeps the capacity, so the next collection starts empty but with its room already
    // there.
    _sourceSamples.clear();
}

// Required 30, collected 12 and 5 claimed pellets on their way give 13. The difference is not
// clamped here, so callers have to treat a negative result as no need.
int VacuumSystem::DeficitOf(const ContainerModel& container) const
{
    if (container.IsFull() || !container.CanReceiveDiru())
        return 0;
    const auto isPromised = [&](const Pellet& each) {
        return each.TargetContainerId == container.Id() && each.IsClaimed();
    };
    const auto promised = static_cast<int>(std::ranges::count_if(_pellets.Pellets(), isPromised));
    return container.Required() - promised - container.Collected();
}

FrameDiruSource::ArtTest VacuumSystem::InGroup(int group) const
{
    return [this, group](const std::string& artId) { return _supply.GroupOfArt(artId) == group; };
}

std::vector<VacuumTarget> VacuumSystem::CollectTargets(ColorType color, int group) const
{
    std::vector<VacuumTarget> targets;
    for (const std::shared_ptr<ContainerModel>& container : _containers.All())
    {
        if (container->CurrentColor() == color && _supply.GroupOfContainer(container->Id()) == group)
            targets.push_back({container->Id(), std::max(0, DeficitOf(*container))});
    }
    return targets;
}

// Gives positions in the pellet list, not ids, so they hold only while that list keeps its order.
std::vector<int> VacuumSystem::CollectStealable(ColorType color, int group) const
{
    std::vector<int> indices;
    for (int index = 0; index < _pellets.Count(); ++index)
    {
        const Pellet& pellet = _pellets.Pellets()[index];
        if (pellet.Color == color && !pellet.IsClaimed() && _supply.GroupOfArt(pellet.SourceArtId.Text()) == group)
            indices.push_back(index);
    }
    return indices;
}

int VacuumSystem::ServeGroup(ColorType color, int group, float seconds)
{
    const std::vector<VacuumTarget> targets = CollectTargets(color, group);
    const std::vector<int> stealable = CollectStealable(color, group);
    int demand = 0;
    for (const VacuumTarget target : targets)
        demand += target.Deficit;

    const int stolen = std::min(CountOf(stealable), demand);
    // Bounded by what the sources of the group hold, so a large demand on a nearly empty board
    // does not reserve for grains that cannot come.
    _sourceSamples.reserve(static_cast<size_t>(std::min(demand - stolen, _source.CountOf(color, InGroup(group)))));
    const int taken = _source.CollectRuns(color, demand - stolen, _sourceSamples, _sourceRuns, InGroup(group));
    _lastFrameLaunchCount += taken;
    _pellets.ReserveMore(taken);
    // Has to follow the collection and precede the first launch, which looks up its grains in
    // these records.
    NameSources();

    int sent = 0;
    for (const VacuumAllocation allocation : VacuumPlanner::Distribute(targets, stolen + taken))
    {
        const ContainerModel& target = *_containers.Find(allocation.ContainerId);
        // Stolen pellets run out before any collected grain is launched. With 4 stolen, 4 taken
        // and deficits of 3 and 5, the first target claims 3 and launches none; the second claims
        // 1 and launches 4, from grain 3 + 1 - 4 = 0.
        const int claimed = std::clamp(stolen - sent, 0, allocation.Count);
        if (claimed > 0)
            _pellets.ReserveAllTo(std::span(stealable).subspan(static_cast<size_t>(sent), static_cast<size_t>(claimed)),
                                  target.Id(), PelletReservation::Vacuum, {.flightSeconds = seconds});
        Launch(sent + claimed - stolen, allocation.Count - claimed, target, seconds);
        sent += allocation.Count;
    }
    return sent;
}

void VacuumSystem::NameSources()
{
    _launchSources.clear();
    for (const FrameSourceRun& run : _sourceRuns)
        _launchSources.push_back({.ArtId = run.ArtId, .PipeId = run.PipeId, .End = run.First + run.Count});
}

void VacuumSystem::Launch(int firstGrain, int count, const ContainerModel& target, float seconds)
{
    const std::span<Pellet> launched = _pellets.SpawnMany(
        count,
        {.TargetContainerId = target.Id(), .Color = target.CurrentColor(), .Reservation = PelletReservation::Vacuum},
        {.flightSeconds = seconds});
    const int lanes = target.Interior().Width();
    int lane = 0;
    int index = 0;
    // Finds the run that contains firstGrain. With ends 4, 7 and 12, grain 4 belongs to the second
    // run, since an end is one past its run. This needs the ends to rise.
    for (auto source = std::ranges::upper_bound(_launchSources, firstGrain, {}, &LaunchSource::End);
         index < CountOf(launched); ++source)
    {
        // Turns the run's end into an index among the launched pellets: from grain 4, a run that
        // ends at 7 covers indices 0 to 2.
        for (const int end = std::min(CountOf(launched), source->End - firstGrain); index < end; ++index)
        {
            Pellet& pellet = launched[static_cast<size_t>(index)];
            pellet.SourceArtId = source->ArtId;
            pellet.SourcePipeId = source->PipeId;
            pellet.Start = _sourceSamples[static_cast<size_t>(firstGrain + index)];
            pellet.Lane = static_cast<int16_t>(lane);
            lane = lane + 1 == lanes ? 0 : lane + 1;
        }
    }
    DrawPelletShades(_rng, launched);
}
} // namespace Pourwell::Core
