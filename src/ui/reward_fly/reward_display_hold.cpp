/*
 * Sums what the counters must hold back from a list of live holds kept in engine state. Begin adds
 * a hold, arriving copies shrink it, and Release takes it off the list. Changed is raised after
 * the state is written, so a listener that reads the totals gets the new ones.
 */
#include "ui/reward_fly/reward_display_hold.h"

#include "engine/system/engine_state.h"

namespace Pourwell
{
namespace
{
std::vector<std::shared_ptr<RewardDisplayHold>>& Active()
{
    return EngineState<std::vector<std::shared_ptr<RewardDisplayHold>>>();
}
} // namespace

std::shared_ptr<RewardDisplayHold> RewardDisplayHold::Begin(int gold, int goldArrivals, bool holdsUnlimitedHeart)
{
    auto hold = std::make_shared<RewardDisplayHold>();
    hold->_gold = std::max(0, gold);
    // At least one, as OnGoldArrived divides by it.
    hold->_goldArrivals = std::max(1, goldArrivals);
    hold->_holdsUnlimitedHeart = holdsUnlimitedHeart;
    Active().push_back(hold);
    Changed.Raise();
    return hold;
}

int RewardDisplayHold::HeldGold()
{
    int held = 0;
    for (const auto& hold : Active())
        held = SaturatingAdd(held, hold->RemainingGold());
    return held;
}

bool RewardDisplayHold::HoldsUnlimitedHeart()
{
    return std::ranges::any_of(Active(), [](const auto& hold) { return hold->_holdsUnlimitedHeart; });
}

void RewardDisplayHold::OnArrived(const RewardFlyRequest& request)
{
    if (_isReleased)
        return;
    if (request.Target.Kind == FlyTargetKind::Gold)
        OnGoldArrived();
    else if (request.Target.Kind == FlyTargetKind::Heart && std::exchange(_holdsUnlimitedHeart, false))
        Changed.Raise();
}

void RewardDisplayHold::Release()
{
    if (std::exchange(_isReleased, true))
        return;
    _holdsUnlimitedHeart = false;
    _goldReleased = _gold;
    // The list may own the last pointer to this hold, so nothing past this line touches a member;
    // Changed is static.
    std::erase_if(Active(), [this](const auto& hold) { return hold.get() == this; });
    Changed.Raise();
}

void RewardDisplayHold::OnGoldArrived()
{
    if (_goldArrived >= _goldArrivals)
        return;
    ++_goldArrived;
    // The share comes from the running total, so rounding does not add up: 100 gold over 3
    // arrivals frees 33, 66, then exactly 100. The product is 64-bit because it can exceed an int.
    const int released = static_cast<int>(std::int64_t{_gold} * _goldArrived / _goldArrivals);
    if (std::exchange(_goldReleased, released) != released)
        Changed.Raise();
}
} // namespace Pourwell
