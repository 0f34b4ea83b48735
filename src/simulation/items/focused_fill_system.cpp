/*
 * Covers a container's whole remaining need in one go, or refuses. GetBlockReason counts the two
 * supplies that TryStart then draws on, pellets already flying and grains in the frames, so both
 * must use the same reachability test. Flying pellets are claimed first, and the frames supply the
 * rest.
 */
#include "simulation/items/focused_fill_system.h"

namespace Pourwell::Core
{
FocusedFillSystem::FocusedFillSystem(IFrameSet& frames, const ContainerRegistry& containers, PelletSystem& pellets,
                                     const SupplyRules& supply, int seed)
    : _containers(containers), _pellets(pellets), _supply(supply),
      _source(frames, std::bind_front(&SupplyRules::IsSourceGlassed, &supply), nullptr,
              std::bind_front(&SupplyRules::IsFrameUnavailable, &supply)),
      _rng(seed)
{
}

std::optional<ItemBlockReason> FocusedFillSystem::GetBlockReason(int containerId) const
{
    const ContainerModel* container = _containers.Find(containerId);
    if (!container || container->IsFull() || !container->CanReceiveDiru() || _pellets.NeedOf(*container) <= 0)
        return ItemBlockReason::InvalidTarget;

    const FrameDiruSource::ArtTest isReachable = ReachableFor(containerId);
    // With a need of 10 and 4 claimable pellets the frames must give 6. Six free grains allow the
    // start; five free ones, but eight with the glassed ones, mean GlassDiru; fewer than six in
    // all mean InvalidTarget.
    const int fromFrames = _pellets.NeedOf(*container) - CountOf(_pellets.ClaimableFor(*container, isReachable));
    if (_source.CountOf(container->CurrentColor(), isReachable) >= fromFrames)
        return std::nullopt;
    const bool isBehindGlass = _source.CountOfAll(container->CurrentColor(), isReachable) >= fromFrames;
    return isBehindGlass ? ItemBlockReason::GlassDiru : ItemBlockReason::InvalidTarget;
}

int FocusedFillSystem::TryStart(int containerId, float totalDurationSeconds, bool sweep)
{
    // These are cleared before the refusal, so that the accessors don't report an earlier start
    // after a refused one.
    _lastFrameLaunchCount = 0;
    _lastDurationSeconds = 0.0f;
    _sweeps.clear();
    if (totalDurationSeconds <= 0.0f || !CanStart(containerId))
        return 0;

    const ContainerModel& container = *_containers.Find(containerId);
    const int need = _pellets.NeedOf(container);
    const int claimed = _pellets.ReserveFocusedFillColorTo(container.CurrentColor(), containerId, need,
                                                           totalDurationSeconds, ReachableFor(containerId));
    std::vector<FrameSourceSample> samples = TakeFromFrames(container, need - claimed);
    ShovelSweepPlan plan = sweep ? ShovelSweepScheduler::Plan(samples, totalDurationSeconds) : ShovelSweepPlan();

    for (int grain = 0; grain < CountOf(samples); ++grain)
    {
        // Lanes run across the container's interior and start over: at width 4, grains 0 to 5 get
        // lanes 0, 1, 2, 3, 0, 1.
        Pellet pellet{.SourceArtId = samples[grain].ArtId,
                      .SourcePipeId = samples[grain].PipeId,
                      .Start = samples[grain].Position,
                      .TargetContainerId = containerId,
                      .Color = container.CurrentColor(),
                      .Shade = DrawPelletShade(_rng),
                      .Tossed = sweep,
                      .Reservation = PelletReservation::Magnet,
                      .Lane = static_cast<int16_t>(grain % container.Interior().Width())};
        // Without a sweep the frame grains are timed behind the claimed pellets: with 4 claimed of
        // 10 they take places 4 to 9.
        const PelletTiming timing = sweep ? PelletTiming{plan.delays[grain], plan.flightSeconds}
                                          : PelletLaunchScheduler::Compute(claimed + grain, need, totalDurationSeconds);
        _pellets.Spawn(std::move(pellet), timing);
    }

    _lastFrameLaunchCount = CountOf(samples);
    // A sweep may take longer than was asked for, and then its own length is reported.
    _lastDurationSeconds = std::max(totalDurationSeconds, plan.totalSeconds);
    _sweeps = std::move(plan.sweeps);
    return need;
}

int FocusedFillSystem::CancelActive()
{
    _lastFrameLaunchCount = 0;
    return _pellets.CancelFocusedFillPellets();
}

FrameDiruSource::ArtTest FocusedFillSystem::ReachableFor(int containerId) const
{
    return [this, containerId](const std::string& artId) { return _supply.IsSourceReachable(containerId, artId); };
}

std::vector<FrameSourceSample> FocusedFillSystem::TakeFromFrames(const ContainerModel& container, int count)
{
    const auto isNearer = [&](const FrameEntry& first, const FrameEntry& second) {
        const float firstDistance = _supply.SourceDistanceSquared(container, first.ArtId);
        const float secondDistance = _supply.SourceDistanceSquared(container, second.ArtId);
        // The art id breaks ties, so frames at equal distance have a fixed order.
        return std::tie(firstDistance, first.ArtId) < std::tie(secondDistance, second.ArtId);
    };
    std::vector<FrameSourceSample> samples;
    // CanStart has already counted these grains, so a different number here means that the
    // counting and the collecting disagree. Nothing is collected when flying pellets cover the
    // need.
    if (count > 0 &&
        _source.Collect(container.CurrentColor(), count, samples, ReachableFor(container.Id()), isNearer) != count)
        throw InvalidOperationError("Focused fill preflight and whole-frame collection counts diverged.");
    return samples;
}
} // namespace Pourwell::Core
