/*
 * Registers the store's screens with the UI in a single call.
 */
#include "store/ui/store_screens.h"

#include "store/ui/gift_packs/black_friday_pack_popup.h"
#include "store/ui/gift_packs/season_gift_pack_popup.h"
#include "store/ui/promo/message_bottle_popup.h"
#include "store/ui/promo/permanent_offer_popups.h"
#include "store/ui/promo/seasonal_pack_popups.h"
#include "store/ui/promo/supply_drop_popup.h"
#include "store/ui/shop/store_popup.h"
#include "store/ui/showcase/reward_showcase_popup.h"
#include "store/ui/ui_iap_loading.h"
#include "ui/screen_templates.h"

namespace Pourwell::Store
{
void RegisterStoreScreens()
{
    // PurchaseCompletePopup stands here for the showcases; its base, RewardShowcasePopup, is not
    // registered itself. A popup type left out of this list is not registered by this function.
    RegisterScreens<UI_IapLoading, StorePopup, PurchaseCompletePopup, NoAdsPopup, StarterPackPopup, SupplyDropPopup,
                    MessageBottlePopup, HalloweenPackPopup, ChristmasPackPopup, BlackFridayPackPopup,
                    SeasonGiftPackPopup>();
}
} // namespace Pourwell::Store
