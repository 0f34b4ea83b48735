#include "simulation/items/pellet_system.h"

namespace Pourwell::Core
{
namespace
{
constexpr float ArrivalProgress = 0.9999f;
constexpr float ShortestFlight = 0.0001f;
/// Pellets whose room is kept from one step to the next; a larger landing gives its room back.
constexpr size_t LandingCapacityKept = 4096;

/// Returns whether it has arrived.
bool Advance(Pellet& pellet, float dt)
{
    const float waited = Clamp(pellet.StartDelayRemaining, 0.0f, dt);
    pellet.Progress += (dt - waited) / std::max(pellet.FlightSeconds, ShortestFlight);
    pellet.StartDelayRemaining -= waited;
    return pellet.Progress >= ArrivalProgress;
}
} // namespace

PelletSystem::PelletSystem(const ContainerRegistry& containers, Arrive onArrive, Return onReturnToFrame)
    : _containers(containers), _onArrive(std::move(onArrive)), _onReturnToFrame(std::move(onReturnToFrame))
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

void PelletSystem::Spawn(Pellet pellet)
{
    pellet.StartDelayRemaining = std::max(0.0f, pellet.StartDelayRemaining);
    ++Pending(pellet.TargetContainerId);
    _pellets.push_back(std::move(pellet));
}

template <typename Leaves>
void PelletSystem::Extract(Leaves leaves, std::vector<Pellet>& out)
{
    auto kept = _pellets.begin();
    for (auto pellet = _pellets.begin(); pellet != _pellets.end(); ++pellet)
    {
        if (leaves(*pellet))
        {
            // A whole vacuum lands in one step: grown one pellet at a time, out would copy them over and over.
            if (out.size() == out.capacity())
                out.reserve(out.size() + static_cast<size_t>(_pellets.end() - pellet));
            out.push_back(std::move(*pellet));
        }
        else if (const auto place = kept++; place != pellet)
            *place = std::move(*pellet);
    }
    _pellets.erase(kept, _pellets.end());
}

void PelletSystem::Step(float dt)
{
    Extract([&](Pellet& pellet) { return !_containers.Find(pellet.TargetContainerId) || Advance(pellet, dt); },
            _landing);
    // One at a time, so that what a listener throws leaves the rest for the next step.
    while (!_landing.empty())
    {
        const Pellet pellet = std::move(_landing.back());
        _landing.pop_back();
        --Pending(pellet.TargetContainerId);
        if (!_onArrive(pellet))
            _onReturnToFrame(pellet);
    }
    if (_landing.capacity() > LandingCapacityKept)
        _landing = {};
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
    pellet.Progress = 0.0f;
    pellet.Reservation = reservation;
    timing.ApplyTo(pellet);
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
    Extract(std::mem_fn(&Pellet::IsClaimed), claimed);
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
