#pragma once

#include "simulation/items/item_use_result.h"
#include "simulation/items/pellet_system.h"
#include "simulation/items/shovel_sweep_scheduler.h"
#include "simulation/items/supply_rules.h"

namespace Pourwell::Core
{
/// Finishes one container at once, with pellets that were flying elsewhere and grains from anywhere in the frames.
class FocusedFillSystem
{
public:
    FocusedFillSystem(IFrameSet& frames, const ContainerRegistry& containers, PelletSystem& pellets,
                      const SupplyRules& supply, int seed);

    bool CanStart(int containerId) const { return !GetBlockReason(containerId); }
    std::optional<ItemBlockReason> GetBlockReason(int containerId) const;
    /// With sweep the grains are thrown by the shovel. Returns the grains sent: 0 when refused.
    int TryStart(int containerId, float totalDurationSeconds, bool sweep);
    /// Sends every claimed pellet home.
    int CancelActive();

    // These describe the last start.
    int LastFrameLaunchCount() const { return _lastFrameLaunchCount; }
    float LastDurationSeconds() const { return _lastDurationSeconds; }
    const std::vector<FocusedFillSweep>& LastSweeps() const { return _sweeps; }

private:
    FrameDiruSource::ArtTest ReachableFor(int containerId) const;
    /// From the nearest frames first.
    std::vector<FrameSourceSample> TakeFromFrames(const ContainerModel& container, int count);

    const ContainerRegistry& _containers;
    PelletSystem& _pellets;
    const SupplyRules& _supply;
    FrameDiruSource _source;
    SeededRandom _rng;
    std::vector<FocusedFillSweep> _sweeps;
    int _lastFrameLaunchCount = 0;
    float _lastDurationSeconds = 0.0f;
};
} // namespace Pourwell::Core
