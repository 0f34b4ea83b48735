#pragma once

#include "base/json.h"

#include "events/season_pass/season_pass_config.h"
#include <string_view>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Pourwell::SeasonPass
{
/// The player's progress in one season.
struct SeasonPassSeasonData
{
    /// "yyyy-MM" of the start.
    std::string seasonId;
    std::int64_t startUnix = 0;
    /// The first second that is no longer in the season.
    std::int64_t endUnix = 0;
    bool premium = false;
    bool introduced = false;
    int totalKeys = 0;
    /// Earned, and not yet flown in the lobby.
    int pendingKeys = 0;
    int presentedKeys = 0;
    std::vector<bool> freeClaimed = std::vector<bool>(SeasonPassConfig::TierCount);
    std::vector<bool> premiumClaimed = std::vector<bool>(SeasonPassConfig::TierCount);
    std::optional<SeasonPassConfig> config;

    bool Contains(std::int64_t unixSeconds) const { return startUnix <= unixSeconds && unixSeconds < endUnix; }

    bool operator==(const SeasonPassSeasonData&) const = default;
    POURWELL_JSON_FIELDS(seasonId, startUnix, endUnix, premium, introduced, totalKeys, pendingKeys, presentedKeys,
                         freeClaimed, premiumClaimed, config)
};

/// A first clear whose keys have not been counted yet.
struct SeasonPassPendingClear
{
    int completedLevel = 0;
    int keys = 0;
    std::string seasonId;
    std::int64_t recordedAtUnix = 0;
    /// The next season's table, kept only when no season was open.
    std::optional<SeasonPassConfig> config;

    bool operator==(const SeasonPassPendingClear&) const = default;
    POURWELL_JSON_FIELDS(completedLevel, keys, seasonId, recordedAtUnix, config)
};

/// Everything that the pass remembers.
struct SeasonPassSaveData
{
    /// Its key in the player's save.
    static constexpr std::string_view SaveKey = "seasonPass";
    /// The pass normalises its record when it loads a season, not on every read.
    static constexpr bool NormalizedOnRead = false;
    static constexpr int PremiumMaxHeart = 8;

    std::optional<SeasonPassSeasonData> current;
    std::string pendingPurchaseSeasonId;
    /// The season being paid for, when it ended during the purchase.
    std::optional<SeasonPassSeasonData> pendingPurchaseArchive;
    /// The pass's own journal from before the store's one ledger: read, never written.
    std::vector<std::string> processedTransactionIds;
    int highestRecordedClear = 0;
    std::vector<SeasonPassPendingClear> pendingClears;
    /// Granted on the player's behalf and not yet shown.
    SeasonPassReward settlementReward;

    bool HasActiveSeason(std::int64_t nowUnix) const { return current && current->Contains(nowUnix); }
    bool HasActivePremium(std::int64_t nowUnix) const { return HasActiveSeason(nowUnix) && current->premium; }
    /// A premium pass raises the hearts' cap while its season runs.
    std::optional<int> HeartCap(std::int64_t nowUnix) const
    {
        return HasActivePremium(nowUnix) ? std::optional(PremiumMaxHeart) : std::nullopt;
    }
    bool HoldsPurchases() const { return !processedTransactionIds.empty(); }
    /// Drops blank seasons and tables without tiers, and gives every tier its claim flags.
    void Normalize();

    bool operator==(const SeasonPassSaveData&) const = default;
    POURWELL_JSON_FIELDS(current, pendingPurchaseSeasonId, pendingPurchaseArchive, processedTransactionIds,
                         highestRecordedClear, pendingClears, settlementReward)
};
} // namespace Pourwell::SeasonPass
