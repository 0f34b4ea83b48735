#pragma once

#include "ui/reward_fly/reward_fly.h"

namespace Pourwell
{
/// The overlay on which rewards fly. It outlasts changes of scene.
class RewardFlyLayer final : public UiComponent
{
public:
    static constexpr int SortingOrder = 5000;
    static constexpr float ArcHeight = 260.0f;
    static constexpr float TargetSpritePixels = 128.0f;
    static constexpr int TargetSettleFrameCount = 2;
    static constexpr float TargetSettleEpsilon = 0.1f;
    static constexpr float TargetSettleMinimumWait = 0.1f;
    static constexpr float TargetSettleTimeout = 3.0f;

    /// One request on its way.
    struct Flight
    {
        RewardFlyRequest request;
        Vec2 startWorld;
        Ref<UiRect> target;
        std::optional<Vec2> targetLocalPoint;
        bool waitForTargetToSettle = false;
        float delay = 0.0f;
        RewardFly::Done onDone;
        RewardFly::Arrived onItemArrived;
    };

    static RewardFlyLayer& Ensure();
    /// Something is in the air, or about to be.
    static bool IsFlying();

    void Launch(Flight flight);

protected:
    void OnDisable() override { _pendingLaunches = 0; }

private:
    Routine LaunchRoutine(Flight flight);
    void SpawnCopies(const Flight& flight, Vec2 endWorld);

    int _pendingLaunches = 0;
};
} // namespace Pourwell
