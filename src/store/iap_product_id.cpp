/*
 * Sorts products by whether they can be bought again, and recognises play rewards by name.
 */
#include "store/iap_product_id.h"

namespace Pourwell::Store
{
ProductType ProductTypeOf(IAPProductID id)
{
    switch (id)
    {
    case IAPProductID::ktl_no_ads:
    case IAPProductID::ktl_no_ads_bundle:
    case IAPProductID::ktl_starter_bundle:
    case IAPProductID::ktl_halloween_pack_2026:
    case IAPProductID::ktl_starter_bundle_t1:
    case IAPProductID::ktl_christmas_pack_2026:
    case IAPProductID::ktl_no_ads_n1:
    case IAPProductID::ktl_no_ads_n3:
    case IAPProductID::ktl_no_ads_n4:
    case IAPProductID::ktl_no_ads_bundle_n1:
    case IAPProductID::ktl_no_ads_bundle_n3:
    case IAPProductID::ktl_no_ads_bundle_n4:
        return ProductType::NonConsumable;
    // Anything not listed above is consumable, so a new product that is bought once must be added
    // there. For example, ktl_christmas_pack_2026 is listed, but ktl_christmas_pack_01 is not.
    default:
        return ProductType::Consumable;
    }
}

bool HasRewardSkuPrefix(IAPProductID id)
{
    return EnumName(id).starts_with(RewardSkuPrefix);
}
} // namespace Pourwell::Store
