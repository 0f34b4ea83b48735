#pragma once

#include "base/json.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Pourwell::Store
{
/// A granted play reward that the player has not been told of.
struct PlayRewardPendingNotice
{
    /// The name of an IAPProductID.
    std::string productId;
    std::int64_t grantedAtUnix = 0;

    bool operator==(const PlayRewardPendingNotice&) const = default;
    POURWELL_JSON_FIELDS(productId, grantedAtUnix)
};

/// The play rewards granted so far, oldest first.
struct PlayRewardSaveData
{
    /// Its key in the player's save.
    static constexpr std::string_view SaveKey = "playReward";

    std::vector<std::string> processedTransactionIds;
    std::vector<PlayRewardPendingNotice> pendingNotices;

    void Normalize();

    bool operator==(const PlayRewardSaveData&) const = default;
    POURWELL_JSON_FIELDS(processedTransactionIds, pendingNotices)
};
} // namespace Pourwell::Store
