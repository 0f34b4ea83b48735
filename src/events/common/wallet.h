#pragma once

#include "events/common/reward.h"

#include <array>
#include <cstdint>

namespace Pourwell
{
/// Everything outside a feature's own record that a reward can change.
struct WalletSnapshot
{
    int Gold = 0;
    /// In the order of DiruItemTypes::All.
    std::array<int, Core::DiruItemTypes::All.size()> ItemCounts{};
    int Heart = 0;
    std::int64_t LastHeartUsedTime = 0;
    std::int64_t HeartUnlimitedTime = 0;
    std::vector<std::string> GrantedProfileItemIds;

    bool operator==(const WalletSnapshot&) const = default;
};

/// Pays rewards and takes them back. It saves nothing: use it inside a SaveTransaction or SaveRepository.
namespace RewardSink
{
/// Gold, then items, then unlimited hearts; amounts of 0 or less are skipped. Throws when a sum overflows.
void Grant(const Reward& reward);
WalletSnapshot Capture();
/// Puts back all that differs and then tells the listeners, whose errors are only logged.
void Restore(const WalletSnapshot& snapshot);
} // namespace RewardSink
} // namespace Pourwell
