/*
 * Moves grains in flight towards containers and hands over those that land, or sends them home
 * when their container is gone or refuses them. Launches append pellets to one list and their
 * clocks to runs in the same order, while a table counts the pellets still due to each container.
 * The run counts must add up to the pellets in flight, so list and runs change together. A step
 * advances the runs, collects what has arrived in a landing list and empties that from its end
 * through the callbacks.
 */
#include "simulation/items/pellet_system.h"

#include "base/format.h"

namespace Pourwell::Core
{
namespace
{
// Progress summed from small float steps may end just short of 1, so a flight counts as landed
// slightly earlier.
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
    // Only the part of the step left after the delay moves the pellet: with a delay of 0.1, a step
    // of 0.25 and a flight of 0.5, it waits 0.1 and gains 0.15 / 0.5 = 0.3.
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

PelletClock PelletSystem::ClockOf(int index) const
{
    if (index < 0 || index >= Count())
        throw RangeError(Format("There is no pellet {0} of {1}.", index, Count()));
    for (const PelletClockRun& run : _clockRuns)
    {
        if (index < run.Count)
            return run.Clock;
        index -= run.Count;
    }
    throw InvalidOperationError("The pellets' clocks count fewer pellets than the list holds.");
}

// Grains on their way count as if delivered: 10 required, 4 collected and 3 pending leave 3. The
// result is negative when more are coming than fit.
int PelletSystem::NeedOf(const ContainerModel& container) const
{
    return container.Required() - container.Collected() - PendingFor(container.Id());
}

// The pending count is looked up first, since that may grow the table or throw for a negative id,
// and raised last, so that a failure on the way leaves it as it was.
void PelletSystem::Spawn(Pellet pellet, PelletTiming timing)
{
    timing.startDelaySeconds = std::max(0.0f, timing.startDelaySeconds);
    const PelletClock clock = timing.ApplyTo(pellet);
    int& pending = Pending(pellet.TargetContainerId);
    MakeRoomFor(1);
    _pellets.push_back(std::move(pellet));
    AddClockOfLast(clock, 1);
    ++pending;
}

// The span covers the new pellets at the list's end and holds only until the list next moves or
// grows. Their target must not be changed through it, since it has been counted already. A
// negative count launches none.
std::span<Pellet> PelletSystem::SpawnMany(int count, const Pellet& pellet, PelletTiming timing)
{
    count = std::max(count, 0);
    timing.startDelaySeconds = std::max(0.0f, timing.startDelaySeconds);
    Pellet first = pellet;
    const PelletClock clock = timing.ApplyTo(first);
    int& pending = Pending(first.TargetContainerId);
    MakeRoomFor(static_cast<size_t>(count));
    const size_t begin = _pellets.size();
    _pellets.insert(_pellets.end(), static_cast<size_t>(count), first);
    AddClockOfLast(clock, count);
    pending += count;
    return std::span(_pellets).subspan(begin);
}

void PelletSystem::ReserveMore(int count)
{
    const auto more = static_cast<size_t>(std::max(count, 0));
    if (_pellets.size() + more <= _pellets.capacity())
        return;
    // The room made before is kept whenever it holds them.
    if (static_cast<size_t>(Count()) + more <= _pellets.capacity())
        MoveDown();
    else
        MoveTo(static_cast<size_t>(Count()) + more);
}

void PelletSystem::MakeRoomFor(size_t count)
{
    if (_pellets.size() + count <= _pellets.capacity())
        return;
    // Those in flight move down while they fill three quarters of the list's room at most, so that a quarter is left
    // for the launches before they move again: three moves a launched pellet at most, taken over all of them.
    // Otherwise they move to a list of twice their room, as a list grows, rather than ask the system for more memory
    // in later steps.
    const auto inFlight = static_cast<size_t>(Count());
    // With a capacity of 1000 and 50 more to come, 700 in flight give 3000 <= 3000 and move down,
    // while 701 give 3004 and move to a list for 1502.
    if (4 * (inFlight + count) <= 3 * _pellets.capacity())
        MoveDown();
    else
        MoveTo(2 * (inFlight + count));
}

void PelletSystem::MoveTo(size_t capacity)
{
    std::vector<Pellet> larger;
    larger.reserve(capacity);
    larger.insert(larger.end(), std::make_move_iterator(_pellets.begin() + static_cast<ptrdiff_t>(_landed)),
                  std::make_move_iterator(_pellets.end()));
    _pellets = std::move(larger);
    _landed = 0;
}

// Erasing keeps the capacity, and afterwards a pellet's place in the list equals its index among
// those in flight.
void PelletSystem::MoveDown()
{
    if (_landed == 0)
        return;
    _pellets.erase(_pellets.begin(), _pellets.begin() + static_cast<ptrdiff_t>(_landed));
    _landed = 0;
}

void PelletSystem::PrepareRoomFor(int count)
{
    MoveDown();
    // Read after the move down: with nothing landed left to drop, ReserveMore does not change the
    // size, and cutting back to it removes just the filler.
    const size_t size = _pellets.size();
    ReserveMore(count);
    // A page is the system's once it has been written.
    _pellets.resize(_pellets.capacity());
    _pellets.resize(size);
}

// Takes the pellets just appended off again if their clock cannot be stored, so that list and runs
// still agree. The callers raise the pending count only after this.
void PelletSystem::AddClockOfLast(const PelletClock& clock, int count)
{
    try
    {
        AppendClock(clock, count);
    }
    catch (...)
    {
        _pellets.resize(_pellets.size() - static_cast<size_t>(count));
        throw;
    }
}

void PelletSystem::AppendClock(const PelletClock& clock, int count)
{
    if (count <= 0)
        return;
    if (!_clockRuns.empty() && _clockRuns.back().Clock.IsSameAs(clock))
        _clockRuns.back().Count += count;
    else
        _clockRuns.push_back({clock, count});
}

// Rebuilds the runs, splitting those that the given places fall in: a new clock for places 3 and 4
// of a run of 10 leaves 3 old, 2 new and 5 old. The places must rise strictly and lie in flight,
// since the walk does not go back. clockOf is given the position in ascendingIndices, not the
// pellet's index.
template <typename ClockOf>
void PelletSystem::SetClocks(std::span<const int> ascendingIndices, ClockOf clockOf)
{
    std::vector<PelletClockRun> runs;
    runs.reserve(_clockRuns.size() + 2 * ascendingIndices.size());
    const auto append = [&runs](const PelletClock& clock, int count) {
        if (count <= 0)
            return;
        if (!runs.empty() && runs.back().Clock.IsSameAs(clock))
            runs.back().Count += count;
        else
            runs.push_back({clock, count});
    };
    size_t next = 0;
    int index = 0;
    for (const PelletClockRun& run : _clockRuns)
    {
        const int end = index + run.Count;
        for (; next < ascendingIndices.size() && ascendingIndices[next] < end; ++next)
        {
            append(run.Clock, ascendingIndices[next] - index);
            append(clockOf(next), 1);
            index = ascendingIndices[next] + 1;
        }
        append(run.Clock, end - index);
        index = end;
    }
    _clockRuns = std::move(runs);
}

// Moves the chosen pellets to out in list order and closes the gaps in the same pass; writing
// never overtakes reading. The pending counts are left to the caller.
template <typename Leaves>
void PelletSystem::Extract(Leaves leaves, std::vector<Pellet>& out)
{
    // The callers' tests read _pellets by the index they are given, which fits only with no landed
    // entries in front.
    MoveDown();
    size_t kept = 0;
    size_t keptRuns = 0;
    size_t index = 0;
    for (size_t run = 0; run < _clockRuns.size(); ++run)
    {
        const PelletClockRun current = _clockRuns[run];
        int stays = 0;
        for (const size_t end = index + static_cast<size_t>(current.Count); index < end; ++index)
        {
            if (leaves(index, current.Clock))
            {
                // A whole vacuum lands in one step: grown one pellet at a time, out would copy them over and over.
                if (out.size() == out.capacity())
                    out.reserve(out.size() + (_pellets.size() - index));
                out.push_back(std::move(_pellets[index]));
                continue;
            }
            if (kept != index)
                _pellets[kept] = std::move(_pellets[index]);
            ++kept;
            ++stays;
        }
        if (stays == 0)
            continue;
        // Runs that stood apart only by those that left are one again.
        if (keptRuns > 0 && _clockRuns[keptRuns - 1].Clock.IsSameAs(current.Clock))
            _clockRuns[keptRuns - 1].Count += stays;
        else
            _clockRuns[keptRuns++] = {current.Clock, stays};
    }
    _pellets.erase(_pellets.begin() + static_cast<ptrdiff_t>(kept), _pellets.end());
    _clockRuns.resize(keptRuns);
}

// Works on whole runs, since a run lands together. With runs of 200 arrived, 300 flying and 100
// arrived, the first only pushes _landed on by 200 and shifts nothing; the last lies behind a
// flying run, so the 300 are moved to the front of the list.
void PelletSystem::ExtractArrived(std::vector<Pellet>& out)
{
    // The oldest, which land first, leave the list where they lie.
    size_t leading = 0;
    for (; leading < _clockRuns.size() && HasArrived(_clockRuns[leading].Clock); ++leading)
    {
        const auto first = _pellets.begin() + static_cast<ptrdiff_t>(_landed);
        out.insert(out.end(), std::make_move_iterator(first),
                   std::make_move_iterator(first + _clockRuns[leading].Count));
        _landed += static_cast<size_t>(_clockRuns[leading].Count);
    }
    _clockRuns.erase(_clockRuns.begin(), _clockRuns.begin() + static_cast<ptrdiff_t>(leading));
    if (std::ranges::none_of(_clockRuns, [](const PelletClockRun& run) { return HasArrived(run.Clock); }))
        return;

    MoveDown();
    size_t kept = 0;
    size_t keptRuns = 0;
    size_t index = 0;
    for (size_t run = 0; run < _clockRuns.size(); ++run)
    {
        const PelletClockRun current = _clockRuns[run];
        const auto first = _pellets.begin() + static_cast<ptrdiff_t>(index);
        const auto last = first + current.Count;
        index += static_cast<size_t>(current.Count);
        if (HasArrived(current.Clock))
        {
            out.insert(out.end(), std::make_move_iterator(first), std::make_move_iterator(last));
            continue;
        }
        std::move(first, last, _pellets.begin() + static_cast<ptrdiff_t>(kept));
        kept += static_cast<size_t>(current.Count);
        if (keptRuns > 0 && _clockRuns[keptRuns - 1].Clock.IsSameAs(current.Clock))
            _clockRuns[keptRuns - 1].Count += current.Count;
        else
            _clockRuns[keptRuns++] = current;
    }
    _pellets.erase(_pellets.begin() + static_cast<ptrdiff_t>(kept), _pellets.end());
    _clockRuns.resize(keptRuns);
}

// The marks are as long as the pending table, which grew to each target's id when the pellet was
// launched or retargeted, so Step can look up the target of a pellet in flight directly.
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
    for (PelletClockRun& run : _clockRuns)
        arrived += Advance(run.Clock, dt) ? run.Count : 0;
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
    // The swap needs an empty landing list, since pellets left there by a throw would otherwise go
    // back among those in flight.
    if (!someTargetVanished && arrived > 0 && arrived == Count() && _landing.empty())
    {
        // All land at once, as a vacuum's do: handed over whole rather than moved one by one, with those that had
        // landed before them left out.
        std::swap(_landing, _pellets);
        _landingFrom = std::exchange(_landed, 0);
        _clockRuns.clear();
    }
    else if (!someTargetVanished && arrived > 0)
    {
        ExtractArrived(_landing);
    }
    else if (someTargetVanished)
    {
        // Asked pellet by pellet, since one run may hold pellets for different containers. Those
        // whose container has gone leave however far they are, and the loop below sends them home.
        Extract(
            [&](size_t index, const PelletClock& clock) {
                return _vanished[static_cast<size_t>(_pellets[index].TargetContainerId)] || HasArrived(clock);
            },
            _landing);
    }
    // One at a time, or a run that raises nothing at a time, so that what a listener throws leaves the rest for the
    // next step.
    while (!LandingLeft().empty())
    {
        if (DeliverRun())
            continue;
        // Off the list and out of the pending count before the callbacks, so that a throw cannot
        // have it handled twice and NeedOf no longer counts it as coming.
        const Pellet pellet = std::move(_landing.back());
        _landing.pop_back();
        --Pending(pellet.TargetContainerId);
        const bool isDelivered = _containers.Find(pellet.TargetContainerId) && _onArrive(pellet);
        if (!isDelivered)
            _onReturnToFrame(pellet);
    }
    _landing.clear();
    _landingFrom = 0;
}

// Offers all that is left to the run callback, which answers how many it took from the end. Those
// must all be bound for the last pellet's container, since only its pending count falls. With 50
// left and an answer of 20, the last 20 go and 30 remain; 0 or less leaves the last pellet to be
// delivered singly.
bool PelletSystem::DeliverRun()
{
    const int targetContainerId = _landing.back().TargetContainerId;
    if (!_onArriveRun || !_containers.Find(targetContainerId))
        return false;
    const int delivered = std::min(_onArriveRun(LandingLeft()), CountOf(LandingLeft()));
    if (delivered <= 0)
        return false;
    _landing.erase(_landing.end() - delivered, _landing.end());
    Pending(targetContainerId) -= delivered;
    return true;
}

// Shares the source's pellets out in turn among containers that need their colour; their clocks
// stay, so they fly on from where they are. Sorting by id makes the turns independent of the order
// given. The first pellet without a taker ends the walk.
int PelletSystem::RetargetPendingFrom(int sourceContainerId, ContainerList targets)
{
    std::erase_if(targets, [&](const auto& target) { return !target || target->Id() == sourceContainerId; });
    std::ranges::sort(targets, {}, &ContainerModel::Id);

    int moved = 0;
    for (Pellet& pellet : InFlight())
    {
        if (pellet.TargetContainerId != sourceContainerId)
            continue;
        const auto taker = std::ranges::find_if(
            targets, [&](const auto& target) { return NeedOf(*target) > 0 && target->CurrentColor() == pellet.Color; });
        if (taker == targets.end())
            break;
        Retarget(pellet, **taker);
        // The taker goes to the back of the queue: when 5 takes from 2, 5, 9, the order becomes 9,
        // 2, 5.
        std::ranges::rotate(targets, taker + 1);
        ++moved;
    }
    return moved;
}

int PelletSystem::RetargetColorTo(ColorType color, int targetContainerId, int maxCount)
{
    const std::vector<int> picked = PickClaimable(color, targetContainerId, maxCount, {});
    for (const int index : picked)
        Retarget(InFlight()[static_cast<size_t>(index)], *_containers.Find(targetContainerId));
    return CountOf(picked);
}

bool PelletSystem::ReserveTo(int pelletIndex, int targetContainerId, PelletReservation reservation, PelletTiming timing)
{
    return ReserveAllTo(std::span(&pelletIndex, 1), targetContainerId, reservation, timing);
}

// Everything is checked before the first pellet changes. Repeated indices such as 3, 3 are refused
// like falling ones, since SetClocks needs a strict rise. Colour, need and earlier claims are not
// looked at.
bool PelletSystem::ReserveAllTo(std::span<const int> ascendingIndices, int targetContainerId,
                                PelletReservation reservation, PelletTiming timing)
{
    const ContainerModel* target = _containers.Find(targetContainerId);
    const auto isOutside = [this](int index) { return index < 0 || index >= Count(); };
    if (!target || std::ranges::any_of(ascendingIndices, isOutside) ||
        std::ranges::adjacent_find(ascendingIndices, std::greater_equal<>()) != ascendingIndices.end())
        return false;
    PelletClock clock;
    for (const int index : ascendingIndices)
    {
        Pellet& pellet = InFlight()[static_cast<size_t>(index)];
        Retarget(pellet, *target);
        pellet.Reservation = reservation;
        clock = timing.ApplyTo(pellet);
    }
    SetClocks(ascendingIndices, [&clock](size_t) { return clock; });
    return true;
}

// Starts the picked flights afresh, since ApplyTo gives a clock without progress. They are
// staggered over maxCount, not over the number picked: with 3 picked, a maxCount of 5 and 1
// second, the third has t = 0.5, starts at about 0.208 and lands at about 0.792.
int PelletSystem::ReserveFocusedFillColorTo(ColorType color, int targetContainerId, int maxCount,
                                            float totalDurationSeconds,
                                            const FrameDiruSource::ArtTest& isSourceReachable)
{
    if (totalDurationSeconds <= 0.0f)
        return 0;
    const std::vector<int> picked = PickClaimable(color, targetContainerId, maxCount, isSourceReachable);
    if (picked.empty())
        return 0;
    const ContainerModel& target = *_containers.Find(targetContainerId);
    std::vector<PelletClock> clocks;
    clocks.reserve(picked.size());
    for (int place = 0; place < CountOf(picked); ++place)
    {
        Pellet& pellet = InFlight()[static_cast<size_t>(picked[place])];
        Retarget(pellet, target);
        pellet.Reservation = PelletReservation::Magnet;
        clocks.push_back(PelletLaunchScheduler::Compute(place, maxCount, totalDurationSeconds).ApplyTo(pellet));
    }
    SetClocks(picked, [&clocks](size_t place) { return clocks[place]; });
    return CountOf(picked);
}

std::vector<int> PelletSystem::ClaimableFor(const ContainerModel& target,
                                            const FrameDiruSource::ArtTest& isSourceReachable) const
{
    std::vector<int> indices;
    for (int index = 0; index < Count(); ++index)
    {
        const Pellet& pellet = Pellets()[static_cast<size_t>(index)];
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
    // With 10 allowed, a need of 4 and 7 found, the first 4 in the list are kept; a need below
    // zero keeps none.
    indices.resize(static_cast<size_t>(Clamp(std::min(maxCount, NeedOf(*target)), 0, CountOf(indices))));
    return indices;
}

// Takes each claimed pellet, whether by Magnet or Vacuum. All are out of the list before the first
// callback, so that a launch made from one does not disturb the walk.
int PelletSystem::CancelFocusedFillPellets()
{
    std::vector<Pellet> claimed;
    Extract([this](size_t index, const PelletClock&) { return _pellets[index].IsClaimed(); }, claimed);
    for (auto pellet = claimed.rbegin(); pellet != claimed.rend(); ++pellet)
    {
        --Pending(pellet->TargetContainerId);
        _onReturnToFrame(*pellet);
    }
    return CountOf(claimed);
}

// Grows the table with zeros up to the id, which may invalidate a reference from an earlier call.
// A negative id makes at throw.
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
    // Wraps the lane into the new interior, whose width must not be 0: lane 7 becomes 2 in a width
    // of 5.
    pellet.Lane %= target.Interior().Width();
}
} // namespace Pourwell::Core
