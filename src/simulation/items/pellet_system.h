#pragma once

#include "simulation/containers/container_registry.h"
#include "simulation/frames/frame_diru_source.h"
#include "simulation/items/pellet.h"

namespace Pourwell::Core
{
/// The grains in flight. Those flying to a container count as promised to it.
class PelletSystem
{
public:
    /// Answers whether the container took the grain.
    using Arrive = std::function<bool(const Pellet&)>;
    using Return = std::function<void(const Pellet&)>;
    /// Given the pellets still to land, which land from the last to the first, delivers at once as many of the last
    /// ones as it can, all to the last one's container, as Arrive would deliver each of them; returns how many. Those
    /// that it leaves are handed to Arrive one by one.
    using ArriveRun = std::function<int(std::span<const Pellet>)>;

    PelletSystem(const ContainerRegistry& containers, Arrive onArrive, Return onReturnToFrame,
                 ArriveRun onArriveRun = {});

    int Count() const { return static_cast<int>(_pellets.size() - _landed); }
    /// In launch order.
    std::span<const Pellet> Pellets() const { return std::span(_pellets).subspan(_landed); }
    /// Where Pellets() are, run by run in the same order.
    const std::vector<PelletClockRun>& ClockRuns() const { return _clockRuns; }
    /// Where one of Pellets() is.
    PelletClock ClockOf(int index) const;
    int PendingFor(int containerId) const;
    /// The grains that its active stage still lacks, less those on their way.
    int NeedOf(const ContainerModel& container) const;

    /// A negative start delay counts as none.
    void Spawn(Pellet pellet, PelletTiming timing);
    /// Spawns count copies of a pellet with one timing, as many calls of Spawn would, and returns them, so that the
    /// caller sets what differs between them before anything else changes the list.
    std::span<Pellet> SpawnMany(int count, const Pellet& pellet, PelletTiming timing);
    /// Makes room for that many more pellets, so that a large launch copies the list once.
    void ReserveMore(int count);
    /// The same, with the room's memory taken from the system now, so that a launch that fits in it takes none.
    void PrepareRoomFor(int count);
    /// Arrivals of one step come in reverse launch order. What cannot be delivered is returned.
    void Step(float dt);

    /// Deals the pellets flying to one container out to others, in turn, until one finds no taker. Returns how many.
    int RetargetPendingFrom(int sourceContainerId, ContainerList targets);
    int RetargetColorTo(ColorType color, int targetContainerId, int maxCount);
    /// Claims one pellet, which starts its flight anew.
    bool ReserveTo(int pelletIndex, int targetContainerId, PelletReservation reservation, PelletTiming timing);
    /// Claims the pellets at those indices, in ascending order, with one timing, as ReserveTo would each of them.
    /// Returns false, with nothing claimed, when the target is missing, an index lies outside the list or the indices
    /// do not ascend.
    bool ReserveAllTo(std::span<const int> ascendingIndices, int targetContainerId, PelletReservation reservation,
                      PelletTiming timing);
    int ReserveFocusedFillColorTo(ColorType color, int targetContainerId, int maxCount, float totalDurationSeconds,
                                  const FrameDiruSource::ArtTest& isSourceReachable);
    /// The unclaimed pellets of the container's colour that fly elsewhere.
    std::vector<int> ClaimableFor(const ContainerModel& target,
                                  const FrameDiruSource::ArtTest& isSourceReachable) const;
    /// Sends every claimed pellet home, the vacuum's too.
    int CancelFocusedFillPellets();

private:
    std::span<Pellet> InFlight() { return std::span(_pellets).subspan(_landed); }
    /// Makes room for count more pellets at the list's end.
    void MakeRoomFor(size_t count);
    /// Moves the pellets in flight down over those that have landed.
    void MoveDown();
    /// Moves the pellets in flight to a new list with room for that many.
    void MoveTo(size_t capacity);
    std::span<Pellet> LandingLeft() { return std::span(_landing).subspan(_landingFrom); }

    int& Pending(int containerId);
    void Retarget(Pellet& pellet, const ContainerModel& target);
    std::vector<int> PickClaimable(ColorType color, int targetContainerId, int maxCount,
                                   const FrameDiruSource::ArtTest& isSourceReachable) const;

    /// Marks the containers that pellets fly to and that have left the board. Returns whether there is one.
    bool MarkVanishedTargets();
    /// Returns how many have arrived.
    int AdvanceAll(float dt);
    /// Hands a run of the landing pellets to their container at once. Returns whether it took any.
    bool DeliverRun();
    /// Moves the pellets for which leaves(index, clock) holds to the end of out, in one pass that keeps the order of
    /// both.
    template <typename Leaves>
    void Extract(Leaves leaves, std::vector<Pellet>& out);
    /// The same for the runs that have arrived, which leave whole: what stays moves down a run at a time.
    void ExtractArrived(std::vector<Pellet>& out);
    /// Adds count pellets' clock after the last run.
    void AppendClock(const PelletClock& clock, int count);
    /// The same for the last count pellets of the list, which it removes again when it throws.
    void AddClockOfLast(const PelletClock& clock, int count);
    /// Gives the pellets at those indices, in ascending order, the clock that clockOf(k) gives the k-th of them, in one
    /// pass over the runs.
    template <typename ClockOf>
    void SetClocks(std::span<const int> ascendingIndices, ClockOf clockOf);

    const ContainerRegistry& _containers;
    Arrive _onArrive;
    Return _onReturnToFrame;
    ArriveRun _onArriveRun;
    /// The first _landed have landed, and are only overwritten: the oldest pellets, which land first, leave the list
    /// without those behind them moving down in every step.
    std::vector<Pellet> _pellets;
    size_t _landed = 0;
    /// Their counts add up to the pellets in flight.
    std::vector<PelletClockRun> _clockRuns;
    /// From _landingFrom on, those of this step that have yet to be handed over.
    std::vector<Pellet> _landing;
    size_t _landingFrom = 0;
    /// Indexed by container id.
    std::vector<int> _pendingByContainer;
    /// Indexed by container id, as of the last step.
    std::vector<bool> _vanished;
};

} // namespace Pourwell::Core
