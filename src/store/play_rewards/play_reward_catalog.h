#pragma once

#include "base/json.h"
#include "events/common/reward.h"
#include "store/iap_product_id.h"

namespace Pourwell::Store
{
/// The platform's reward programme that a product comes from.
POURWELL_ENUM(PlayRewardSource, PlayGamesReward, PlayPoints);

using PlayRewardItemGrant = ItemGrant;

/// What a product gives that the player is awarded by the platform rather than buys.
struct PlayRewardDefinition
{
    IAPProductID productId{};
    PlayRewardSource source{};
    std::string displayName;
    int gold = 0;
    std::vector<PlayRewardItemGrant> items;
    int unlimitedHeartMinutes = 0;
    std::vector<std::string> profileItemIds;

    Reward ToReward() const { return {gold, unlimitedHeartMinutes, items}; }
    bool IsEmpty() const { return ToReward().IsEmpty() && profileItemIds.empty(); }

    POURWELL_JSON_FIELDS(productId, source, displayName, gold, items, unlimitedHeartMinutes, profileItemIds)
};

struct PlayRewardCatalogSO
{
    static constexpr std::string_view ResourcePath = "Settings/PlayRewardCatalog";

    std::vector<PlayRewardDefinition> definitions;

    /// The first definition of that product, or null.
    const PlayRewardDefinition* TryGet(IAPProductID productId) const;
    bool Contains(IAPProductID productId) const { return TryGet(productId) != nullptr; }

    POURWELL_JSON_FIELDS(definitions)
};

namespace PlayRewardNoticeText
{
std::string Title(PlayRewardSource source);
std::string Body(const PlayRewardDefinition& definition);
} // namespace PlayRewardNoticeText
} // namespace Pourwell::Store
