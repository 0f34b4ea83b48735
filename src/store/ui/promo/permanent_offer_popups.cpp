/*
 * Hands a trigger and a product to the shared popup base and reports what the player does. One
 * popup holds its setup until release and sends each action once; the other takes a new setup on
 * each Set.
 */
#include "store/ui/promo/permanent_offer_popups.h"

#include "analytics/analytics_events.h"
#include "store/offers/permanent_offers.h"

namespace Pourwell::Store
{
void NoAdsPopup::Set(Analytics::NoAdsPopupTrigger trigger)
{
    if (!IsDefined(trigger))
        throw RangeError("trigger");
    if (_sessionConfigured)
        return;
    _trigger = trigger;
    // The product comes before the base's Set, which looks it up in the catalog.
    SetProduct(NoAdsOffer::SingleProductId());
    PromoOfferPopup::Set();
    // Raised last, so a setup that throws can be tried again.
    _sessionConfigured = true;
}

void NoAdsPopup::ReportOnce(Analytics::NoAdsPopupAction action, bool& sent) const
{
    // The flag is touched only while tracking is on, so a skipped event does not count as sent.
    if (TracksAnalytics() && !std::exchange(sent, true))
        Analytics::AnalyticsEvents::NoAdsPopup(AnalyticsLevel(), _trigger, action, EnumName(ProductId()));
}

void NoAdsPopup::OnRelease()
{
    PromoOfferPopup::OnRelease();
    _sessionConfigured = false;
    _viewSent = false;
    _clickSent = false;
}

void StarterPackPopup::Set(std::string_view trigger)
{
    _trigger = TriggerOr(trigger, TriggerIcon);
    SetProduct(StarterOffer::ProductId());
    PromoOfferPopup::Set();
}

void StarterPackPopup::OnActuallyClosed()
{
    if (!IsPurchased())
        Report("close");
}

void StarterPackPopup::Report(std::string_view action) const
{
    if (TracksAnalytics())
        Analytics::AnalyticsEvents::StarterPopup(AnalyticsLevel(), _trigger, action, EnumName(ProductId()));
}
} // namespace Pourwell::Store
