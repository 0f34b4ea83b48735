#pragma once

#include "base/enum.h"

#include <string_view>

namespace Pourwell::Store
{
/// Every product. The name is the id that the platform store knows; the order is fixed, so new ones go last.
POURWELL_ENUM(IAPProductID, ktl_no_ads, ktl_1000_coins, ktl_5000_coins, ktl_10000_coins, ktl_25000_coins,
              ktl_50000_coins, ktl_100000_coins, ktl_no_ads_bundle, ktl_starter_bundle, ktl_small_bundle,
              ktl_large_bundle, ktl_super_bundle, ktl_fail_offer, ktl_fail_offer_02, ktl_fail_offer_03, ktl_diru_pass,
              ktl_playreward_profile_levelup, ktl_playreward_frame_levelup, ktl_bottle_01, ktl_bottle_02, ktl_bottle_03,
              ktl_bottle_all, ktl_mega_bundle, ktl_ultimate_bundle, ktl_halloween_pack_2026, ktl_supply_drop_t1,
              ktl_supply_drop_t2, ktl_supply_drop_t3, ktl_supply_drop_t4, ktl_endless_01, ktl_endless_02,
              ktl_endless_03, ktl_endless_04, ktl_endless_05, ktl_endless_06, ktl_endless_07, ktl_starter_bundle_t1,
              ktl_bf_pack_t2, ktl_bf_pack_t3, ktl_bf_pack_t4, ktl_christmas_pack_2026, ktl_supply_drop_t5,
              ktl_no_ads_n1, ktl_no_ads_n3, ktl_no_ads_n4, ktl_no_ads_bundle_n1, ktl_no_ads_bundle_n3,
              ktl_no_ads_bundle_n4, ktl_endless_08, ktl_endless_09, ktl_endless_10, ktl_endless_11, ktl_endless_12,
              ktl_endless_13, ktl_christmas_pack_01, ktl_christmas_pack_02, ktl_christmas_pack_03,
              ktl_christmas_pack_04, ktl_christmas_pack_05);

POURWELL_ENUM(ProductType, Consumable, NonConsumable);

inline constexpr std::string_view RewardSkuPrefix = "ktl_playreward_";

ProductType ProductTypeOf(IAPProductID id);
/// Whether the name marks the product as a play reward, which is granted like any other but is no revenue.
bool HasRewardSkuPrefix(IAPProductID id);
} // namespace Pourwell::Store
