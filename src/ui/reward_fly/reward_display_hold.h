#pragma once

#include "app/static_event.h"
#include "ui/reward_fly/reward_fly_plan.h"

namespace Pourwell
{
/// Keeps the counters at their values from before a grant, until its copies arrive. The gold counter shows the
/// wallet less HeldGold, and refreshes on Changed.
class RewardDisplayHold
{
public:
    static inline StaticEvent<> Changed;

    /// It holds until it is released, whoever keeps the pointer.
    static std::shared_ptr<RewardDisplayHold> Begin(int gold, int goldArrivals, bool holdsUnlimitedHeart);
    static int HeldGold();
    static bool HoldsUnlimitedHeart();

    int RemainingGold() const { return _gold - _goldReleased; }
    bool IsReleased() const { return _isReleased; }

    /// For each copy that arrives.
    void OnArrived(const RewardFlyRequest& request);
    /// Lets go of whatever has not arrived.
    void Release();

private:
    void OnGoldArrived();

    int _gold = 0;
    int _goldArrivals = 1;
    int _goldArrived = 0;
    int _goldReleased = 0;
    bool _holdsUnlimitedHeart = false;
    bool _isReleased = false;
};
} // namespace Pourwell
