/*
 * Runs the purchase flow common to the store's popups. Prepare subscribes the popup to grants and
 * purchase events, TryBuy starts a purchase, and OnRelease undoes the subscriptions. Refresh then
 * raises or drops the blocker as the purchase service becomes busy or free. A derived popup reacts
 * in OnGranted and can end with CloseAndShowRewards.
 */
#include "store/ui/common/offer_popup.h"

#include "analytics/analytics_events.h"
#include "engine/canvas/label.h"
#include "engine/tasks/wait.h"
#include "store/store_runtime.h"
#include "store/ui/common/store_purchase.h"
#include "store/ui/showcase/purchase_complete_presenter.h"
#include "ui/reward_fly/reward_fly.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::Store
{
void OfferPopup::Prepare(std::optional<int> analyticsLevel)
{
    _analyticsLevel = analyticsLevel;
    Initialize();
    _closeButton->SetEvent(this, &OfferPopup::OnCloseClicked);
    // Each subscription made here has its Remove in OnRelease, keyed by this popup; a new one
    // needs both.
    StoreRuntime::Rewards().Granted.Add(this, &OfferPopup::OnGranted);
    for (Event<>* changed : ChangesOf(StoreRuntime::Iap()))
        changed->Add(this, &OfferPopup::Refresh);
}

void OfferPopup::OnRelease()
{
    StoreRuntime::Rewards().Granted.Remove(this);
    for (Event<>* changed : ChangesOf(StoreRuntime::Iap()))
        changed->Remove(this);
    // Clearing the level turns TracksAnalytics off until the next Prepare.
    _analyticsLevel.reset();
    UI_Popup::OnRelease();
}

bool OfferPopup::TryBuy(IAPProductID id, std::optional<Analytics::StoreSectionId> section)
{
    IIapService& iap = StoreRuntime::Iap();
    if (iap.IsBusy() || !iap.CanPurchase(id))
        return false;
    // The section is looked up before the purchase starts, because the lookup throws for a product
    // missing from the catalog.
    if (!section)
        section = AnalyticsSectionOf(StoreRuntime::Catalog(), id);
    if (!iap.Buy(id, ShopLocation::PromoPopup))
        return false;
    // The click is reported only once Buy has accepted, so a refused attempt leaves no event.
    if (TracksAnalytics())
        Analytics::AnalyticsEvents::ProductClicked(AnalyticsLevel(), EnumName(id), *section);
    return true;
}

void OfferPopup::CloseAndShowRewards(IAPProductID id)
{
    // The centre is read before Close, while the popup is still in place.
    const Vec2 origin = RewardFly::WorldCenter(GetRect());
    Close();
    ShowRewardsNextFrame(id, origin);
}

Task<> OfferPopup::ShowRewardsNextFrame(IAPProductID id, Vec2 origin)
{
    // The frame of the grant has delivered and saved the purchase; building the showcase as well would overrun it.
    // The popup has closed by then, so nothing here touches it.
    co_await Wait::NextFrame();
    const StoreProductEntry* entry = StoreRuntime::Catalog().Find(id);
    // The flying rewards are the fallback when the showcase doesn't open, and need a catalog entry
    // to know what to fly.
    if (!PurchaseCompletePresenter::TryShow(entry) && entry)
        RewardFly::Play(origin, RewardFlyPlan::ForStoreProduct(*entry));
}

void OfferPopup::ShowPrice(IAPProductID id, Label& price, UI_Button& buyButton, bool onSale) const
{
    price.SetText(BuyButtonText(StoreRuntime::Iap(), id));
    buyButton.SetInteractable(onSale && IsBuyable(StoreRuntime::Iap(), id));
}

bool OfferPopup::IsBusy()
{
    return StoreRuntime::Iap().IsBusy();
}

std::string OfferPopup::TriggerOr(std::string_view trigger, std::string_view fallback)
{
    return std::string(trigger.empty() ? fallback : trigger);
}

void OfferPopup::Refresh()
{
    _busyBlocker->SetActive(IsBusy());
}
} // namespace Pourwell::Store
