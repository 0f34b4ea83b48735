/*
 * Carries a popup with one product through its life, calling a hook for subclasses at each stage:
 * view, purchase click, grant and release. The product must be chosen before Set, which binds the
 * button and rewards to it.
 */
#include "store/ui/promo/promo_offer_popup.h"

#include "store/store_runtime.h"
#include "ui/effects/popup_entrances.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::Store
{
void PromoOfferPopup::Set()
{
    Prepare(ResolveStoreAnalyticsLevel());
    _purchased = false;
    _buyButton->SetEvent(this, &PromoOfferPopup::OnBuy);
    if (const StoreProductEntry* entry = StoreRuntime::Catalog().Find(_productId); entry && _rewards)
        _rewards->Bind(entry->ToReward());
    Refresh();
}

void PromoOfferPopup::PlayDecoBurst() const
{
    if (_decoBurst)
        _decoBurst->Play();
}

void PromoOfferPopup::Refresh()
{
    OfferPopup::Refresh();
    ShowPrice(_productId, *_priceText, *_buyButton);
}

void PromoOfferPopup::OnOpenComplete()
{
    PlayEntrance();
    OnViewed();
}

void PromoOfferPopup::OnBuy()
{
    if (!TryBuy(_productId))
        return;
    OnPurchaseClicked();
    Refresh();
}

void PromoOfferPopup::OnGranted(IAPProductID id)
{
    if (id != _productId)
        return;
    // Set before the popup closes, so that OnActuallyClosed can tell a purchase from a refusal.
    _purchased = true;
    OnPurchased();
    CloseAndShowRewards(id);
}

void PromoOfferPopup::OnRelease()
{
    // The hook runs before the base releases, while the popup's own state still holds.
    OnActuallyClosed();
    OfferPopup::OnRelease();
}
} // namespace Pourwell::Store
