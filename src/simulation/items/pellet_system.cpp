#include "simulation/items/pellet_system.h"

namespace Pourwell::Core
{
namespace
{
constexpr float ArrivalProgress = 0.9999f;
constexpr float ShortestFlight = 0.0001f;
/// Pellets whose room is kept from one step to the next; a larger landing gives its room back in the next step.
constexpr size_t LandingCapacityKept = 4096;

bool HasArrived(const PelletClock& clock)
{
    return clock.Progress >= ArrivalProgress;
}

/// Returns whether it has arrived.
bool Advance(PelletClock& clock, float dt)
{
    const float waited = Clamp(clock.StartDelayRemaining, 0.0f, dt);
    clock.Progress += (dt - waited) / std::max(clock.FlightSeconds, ShortestFlight);
    clock.StartDelayRemaining -= waited;
    return HasArrived(clock);
}
} // namespace

PelletSystem::PelletSystem(const ContainerRegistry& containers, Arrive onArrive, Return onReturnToFrame,
                           ArriveRun onArriveRun)
    : _containers(containers), _onArrive(std::move(onArrive)), _onReturnToFrame(std::move(onReturnToFrame)),
      _onArriveRun(std::move(onArriveRun))
{
}

int PelletSystem::PendingFor(int containerId) const
{
    return containerId >= 0 && containerId < CountOf(_pendingByContainer) ? _pendingByContainer[containerId] : 0;
}

int PelletSystem::NeedOf(const ContainerModel& container) const
{
    return container.Required() - container.Collected() - PendingFor(container.Id());
}

void PelletSystem::Spawn(Pellet pellet, PelletTiming timing)
{
    timing.startDelaySeconds = std::max(0.0f, timing.startDelaySeconds);
    _clocks.push_back(timing.ApplyTo(pellet));
    ++Pending(pellet.TargetContainerId);
    _pellets.push_back(std::move(pellet));
}

std::span<Pellet> PelletSystem::SpawnMany(int count, const Pellet& pellet, PelletTiming timing)
{
    count = std::max(count, 0);
    timing.startDelaySeconds = std::max(0.0f, timing.startDelaySeconds);
    Pellet first = pellet;
    const PelletClock clock = timing.ApplyTo(first);
    int& pending = Pending(first.TargetContainerId);
    const size_t begin = _pellets.size();
    _clocks.insert(_clocks.end(), static_cast<size_t>(count), clock);
    try
    {
        _pellets.insert(_pellets.end(), static_cast<size_t>(count), first);
    }
    catch (...)
    {
        _clocks.resize(begin);
        throw;
    }
    pending += count;
    return std::span(_pellets).subspan(begin);
}

void PelletSystem::ReserveMore(int count)
{
    const size_t wanted = _pellets.size() + static_cast<size_t>(std::max(count, 0));
    _pellets.reserve(wanted);
    _clocks.reserve(wanted);
}

template <typename Leaves>
void PelletSystem::Extract(Leaves leaves, std::vector<Pellet>& out)
{
    size_t kept = 0;
    for (size_t index = 0; index < _pellets.size(); ++index)
    {
        if (leaves(index))
        {
            // A whole vacuum lands in one step: grown one pellet at a time, out would copy them over and over.
            if (out.size() == out.capacity())
                out.reserve(out.size() + (_pellets.size() - index));
            out.push_back(std::move(_pellets[index]));
            continue;
        }
        if (kept != index)
        {
            _pellets[kept] = std::move(_pellets[index]);
            _clocks[kept] = _clocks[index];
        }
        ++kept;
    }
    _pellets.erase(_pellets.begin() + static_cast<ptrdiff_t>(kept), _pellets.end());
    _clocks.resize(kept);
}

bool PelletSystem::MarkVanishedTargets()
{
    _vanished.assign(_pendingByContainer.size(), false);
    bool any = false;
    for (size_t id = 0; id < _pendingByContainer.size(); ++id)
    {
        if (_pendingByContainer[id] > 0 && !_containers.Find(static_cast<int>(id)))
            any = _vanished[id] = true;
    }
    return any;
}

int PelletSystem::AdvanceAll(float dt)
{
    int arrived = 0;
    for (PelletClock& clock : _clocks)
        arrived += Advance(clock, dt) ? 1 : 0;
    return arrived;
}

void PelletSystem::Step(float dt)
{
    // In the step after a large landing, which has little else to do.
    if (_landing.empty() && _landing.capacity() > LandingCapacityKept)
        _landing = {};
    // A pellet whose container has gone goes home as it is, so that it does not matter that it moved on first.
    const bool someTargetVanished = MarkVanishedTargets();
    const int arrived = AdvanceAll(dt);
    if (!someTargetVanished && arrived > 0 && arrived == Count() && _landing.empty())
    {
        // All land at once, as a vacuum's do: handed over whole rather than moved one by one.
        std::swap(_landing, _pellets);
        _clocks.clear();
    }
    else if (someTargetVanished || arrived > 0)
    {
        Extract(
            [&](size_t index) {
                return _vanished[static_cast<size_t>(_pellets[index].TargetContainerId)] || HasArrived(_clocks[index]);
            },
            _landing);
    }
    // One at a time, or a run that raises nothing at a time, so that what a listener throws leaves the rest for the
    // next step.
    while (!_landing.empty())
    {
        if (DeliverRun())
            continue;
        const Pellet pellet = std::move(_landing.back());
        _landing.pop_back();
        --Pending(pellet.TargetContainerId);
        const bool isDelivered = _containers.Find(pellet.TargetContainerId) && _onArrive(pellet);
        if (!isDelivered)
            _onReturnToFrame(pellet);
    }
}

bool PelletSystem::DeliverRun()
{
    const int targetContainerId = _landing.back().TargetContainerId;
    if (!_onArriveRun || !_containers.Find(targetContainerId))
        return false;
    const int delivered = std::min(_onArriveRun(_landing), CountOf(_landing));
    if (delivered <= 0)
        return false;
    _landing.erase(_landing.end() - delivered, _landing.end());
    Pending(targetContainerId) -= delivered;
    return true;
}

int PelletSystem::RetargetPendingFrom(int sourceContainerId, ContainerList targets)
{
    std::erase_if(targets, [&](const auto& target) { return !target || target->Id() == sourceContainerId; });
    std::ranges::sort(targets, {}, &ContainerModel::Id);

    int moved = 0;
    for (Pellet& pellet : _pellets)
    {
        if (pellet.TargetContainerId != sourceContainerId)
            continue;
        const auto taker = std::ranges::find_if(
            targets, [&](const auto& target) { return NeedOf(*target) > 0 && target->CurrentColor() == pellet.Color; });
        if (taker == targets.end())
            break;
        Retarget(pellet, **taker);
        std::ranges::rotate(targets, taker + 1);
        ++moved;
    }
    return moved;
}

int PelletSystem::RetargetColorTo(ColorType color, int targetContainerId, int maxCount)
{
    const std::vector<int> picked = PickClaimable(color, targetContainerId, maxCount, {});
    for (const int index : picked)
        Retarget(_pellets[index], *_containers.Find(targetContainerId));
    return CountOf(picked);
}

bool PelletSystem::ReserveTo(int pelletIndex, int targetContainerId, PelletReservation reservation, PelletTiming timing)
{
    const ContainerModel* target = _containers.Find(targetContainerId);
    if (!target || pelletIndex < 0 || pelletIndex >= Count())
        return false;
    Pellet& pellet = _pellets[pelletIndex];
    Retarget(pellet, *target);
    pellet.Reservation = reservation;
    _clocks[pelletIndex] = timing.ApplyTo(pellet);
    return true;
}

int PelletSystem::ReserveFocusedFillColorTo(ColorType color, int targetContainerId, int maxCount,
                                            float totalDurationSeconds,
                                            const FrameDiruSource::ArtTest& isSourceReachable)
{
    if (totalDurationSeconds <= 0.0f)
        return 0;
    const std::vector<int> picked = PickClaimable(color, targetContainerId, maxCount, isSourceReachable);
    for (int place = 0; place < CountOf(picked); ++place)
    {
        const PelletTiming timing = PelletLaunchScheduler::Compute(place, maxCount, totalDurationSeconds);
        ReserveTo(picked[place], targetContainerId, PelletReservation::Magnet, timing);
    }
    return CountOf(picked);
}

std::vector<int> PelletSystem::ClaimableFor(const ContainerModel& target,
                                            const FrameDiruSource::ArtTest& isSourceReachable) const
{
    std::vector<int> indices;
    for (int index = 0; index < Count(); ++index)
    {
        const Pellet& pellet = _pellets[index];
        if (pellet.Color == target.CurrentColor() && pellet.TargetContainerId != target.Id() && !pellet.IsClaimed() &&
            FrameDiruSource::IsReachable(isSourceReachable, pellet.SourceArtId))
            indices.push_back(index);
    }
    return indices;
}

std::vector<int> PelletSystem::PickClaimable(ColorType color, int targetContainerId, int maxCount,
                                             const FrameDiruSource::ArtTest& isSourceReachable) const
{
    const ContainerModel* target = _containers.Find(targetContainerId);
    if (!target || target->CurrentColor() != color)
        return {};
    std::vector<int> indices = ClaimableFor(*target, isSourceReachable);
    indices.resize(static_cast<size_t>(Clamp(std::min(maxCount, NeedOf(*target)), 0, CountOf(indices))));
    return indices;
}

int PelletSystem::CancelFocusedFillPellets()
{
    std::vector<Pellet> claimed;
    Extract([this](size_t index) { return _pellets[index].IsClaimed(); }, claimed);
    for (auto pellet = claimed.rbegin(); pellet != claimed.rend(); ++pellet)
    {
        --Pending(pellet->TargetContainerId);
        _onReturnToFrame(*pellet);
    }
    return CountOf(claimed);
}

int& PelletSystem::Pending(int containerId)
{
    if (containerId >= CountOf(_pendingByContainer))
        _pendingByContainer.resize(static_cast<size_t>(containerId) + 1);
    return _pendingByContainer.at(static_cast<size_t>(containerId));
}

void PelletSystem::Retarget(Pellet& pellet, const ContainerModel& target)
{
    --Pending(std::exchange(pellet.TargetContainerId, target.Id()));
    ++Pending(target.Id());
    pellet.Lane %= target.Interior().Width();
}
} // namespace Pourwell::Core
