/*
 * Runs the countdown, the closing and the reports that seasonal packs share, and gives each pack
 * its status, its event and its entrance. Each tick rewrites the remaining time and closes the
 * popup once the pack is no longer visible.
 */
#include "store/ui/promo/seasonal_pack_popups.h"

#include "analytics/analytics_events.h"
#include "store/offers/christmas.h"
#include "store/offers/halloween_pack.h"
#include "store/offers/message_bottle.h"
#include "ui/effects/popup_entrances.h"

namespace Pourwell::Store
{
std::string_view SeasonalPackPopup::TriggerFor(SeasonalPackAutoOpen kind)
{
    // Any kind but the last day counts as the first opening.
    return kind == SeasonalPackAutoOpen::LastDay ? TriggerAutoLastDay : TriggerAutoFirst;
}

void SeasonalPackPopup::Set(std::string_view trigger)
{
    _trigger = TriggerOr(trigger, TriggerLobbyIcon);
    // The base goes first; the countdown is then written at once, without waiting for a tick.
    PromoOfferPopup::Set();
    RefreshTimer();
}

bool SeasonalPackPopup::RefreshTimer() const
{
    const SeasonalPackStatus status = GetStatus();
    _timerText->SetText(MessageBottleOffer::FormatRemaining(status.RemainingSeconds));
    return status.IsVisible;
}

void SeasonalPackPopup::OnUpdate()
{
    // While a purchase is busy the text still updates but the popup stays open. The test repeats
    // on each tick, so it closes on the first one after the purchase has ended.
    if (_ticker.Tick() && !RefreshTimer() && !IsBusy())
        Close();
}

void SeasonalPackPopup::OnActuallyClosed()
{
    if (!IsPurchased())
        Report("close");
}

void SeasonalPackPopup::Report(std::string_view action) const
{
    if (TracksAnalytics())
        Track(_trigger, action);
}

SeasonalPackStatus HalloweenPackPopup::GetStatus() const
{
    return HalloweenPackRuntime::GetStatus();
}

void HalloweenPackPopup::Track(std::string_view trigger, std::string_view action) const
{
    Analytics::AnalyticsEvents::HalloweenPackPopup(AnalyticsLevel(), trigger, action);
}

void HalloweenPackPopup::OnOpenComplete()
{
    // The base starts the burst and reports the view, and the bats join in.
    SeasonalPackPopup::OnOpenComplete();
    _batFlyIn->Play();
}

SeasonalPackStatus ChristmasPackPopup::GetStatus() const
{
    return ChristmasRuntime::GetPackStatus();
}

void ChristmasPackPopup::Track(std::string_view trigger, std::string_view action) const
{
    Analytics::AnalyticsEvents::ChristmasPackPopup(AnalyticsLevel(), trigger, action);
}

void ChristmasPackPopup::PlayEntrance()
{
    // The burst is handed over as a callback, so that it follows the otter's fall instead of
    // starting with it.
    _otterDropIn->Play([this] { PlayDecoBurst(); });
}
} // namespace Pourwell::Store
