#pragma once

#include "analytics/analytics_types.h"
#include "platform/ads/ad_kinds.h"

#include <functional>

namespace Pourwell::Game
{
/// What a watched ad has paid.
struct AdGrant
{
    int coins = 0;
    int hearts = 0;
    /// False when the reward turned out to be nothing, as a heart is to a player who has them all.
    bool worthAnything = true;
};

/// One offer of a reward for an ad, with its analytics.
struct RewardedOffer
{
    Platform::RewardAdKind kind{};
    int level = 0;
    /// Its ad is reported without a level or an attempt.
    bool inLobby = false;
    bool tracked = true;
    std::optional<Analytics::AnalyticsItemId> item;

    /// After a watched ad, grant runs even if the popup has gone, and gives nothing when it could not pay. In every
    /// case onDone then hears, once, whether something was paid.
    void Show(std::function<std::optional<AdGrant>()> grant, std::function<void(bool paid)> onDone) const;
};
} // namespace Pourwell::Game
