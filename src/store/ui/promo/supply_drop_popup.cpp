/*
 * Runs one supply drop from opening to release. Set stores the pick and the trigger, fills the
 * countdown and dresses the crate, but the intro plays only once the opening has completed. Each
 * tick of the ticker renews the countdown and _windowStart, which the purchase report reads, and
 * closes the popup when the offer is over. A preview shares this path but sends no reports and is
 * not closed by the clock.
 */
#include "store/ui/promo/supply_drop_popup.h"

#include "analytics/analytics_events.h"
#include "server/time/server_time.h"
#include "store/offers/message_bottle.h"
#include "store/ui/common/offer_opening.h"
#include "store/ui/promo/supply_crate_intro.h"

namespace Pourwell::Store
{
namespace AnalyticsEvents = Analytics::AnalyticsEvents;

bool SupplyDropPopup::TryAutoOpenForLobbyEntry()
{
    // One status serves both the decision and the mark, so what gets marked is the window that was
    // judged.
    const SupplyDropStatus status = SupplyDropRuntime::GetStatus();
    return SupplyDropRuntime::ShouldAutoOpen(status) &&
           OpenOffer<SupplyDropPopup>(TriggerAuto, [&] { SupplyDropRuntime::MarkAutoOpened(status); });
}

void SupplyDropPopup::Set(std::string_view trigger, const SupplyDropPick& pick, bool preview)
{
    _trigger = TriggerOr(trigger, TriggerIcon);
    _preview = preview;
    _pick = pick;
    SetProduct(pick.Tier.ProductId);
    PromoOfferPopup::Set();
    RefreshTimer();
    _intro->Prepare(pick.Tier.BoxSkin);
    // Set again while it is open, it gets no second opening that would start the intro.
    if (_hasOpened)
        _intro->Play();
}

bool SupplyDropPopup::RefreshTimer()
{
    const SupplyDropStatus status = SupplyDropRuntime::GetStatus();
    _windowStart = status.WindowStart;
    _timerText->SetText(MessageBottleOffer::FormatRemaining(status.RemainingSeconds));
    return status.IsVisible;
}

void SupplyDropPopup::OnOpenComplete()
{
    _hasOpened = true;
    PromoOfferPopup::OnOpenComplete();
    _intro->Play();
}

bool SupplyDropPopup::IsComingIn() const
{
    return PromoOfferPopup::IsComingIn() || (_intro && _intro->IsRevealing());
}

void SupplyDropPopup::OnUpdate()
{
    // The timer is refreshed before the other checks, so a preview counts down too. A busy popup
    // is not closed; a later tick tries again.
    if (_ticker.Tick() && !RefreshTimer() && !_preview && !IsBusy())
        Close();
}

void SupplyDropPopup::OnPurchased()
{
    if (!Reports())
        return;
    AnalyticsEvents::SupplyDropOfferBuy(AnalyticsLevel(), _pick.Tier.Tier, SupplyDropRuntime::RoundId(_windowStart),
                                        SupplyDropOffer::HoursIntoWindow(Server::ServerTime::NowUnix(), _windowStart));
    if (_pick.IsFallback)
        AnalyticsEvents::SupplyDropOfferFallback(AnalyticsLevel(), EnumName(ProductId()), EnumName(ProductId()));
}

void SupplyDropPopup::OnActuallyClosed()
{
    if (!IsPurchased())
        Report("close");
}

void SupplyDropPopup::Report(std::string_view action) const
{
    if (Reports())
        AnalyticsEvents::SupplyDropOffer(AnalyticsLevel(), _trigger, action, _pick.Tier.Tier);
}

void SupplyDropPopup::OnRelease()
{
    // Without this reset, the next Set would play the intro before the popup has opened.
    _hasOpened = false;
    _intro->Stop();
    PromoOfferPopup::OnRelease();
}
} // namespace Pourwell::Store
