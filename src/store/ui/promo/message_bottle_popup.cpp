/*
 * Runs the bottle popup from Set to release. Set binds the slots and reports the view, a ticker
 * refreshes prices and countdown, and the grant of a bottle product closes the popup with its
 * rewards. The bottles wait below their places and rise one after another once the opening is
 * complete.
 */
#include "store/ui/promo/message_bottle_popup.h"

#include "analytics/analytics_events.h"
#include "engine/canvas/ui_tween.h"
#include "store/store_runtime.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::Store
{
namespace
{
constexpr float IntroDelay = 0.05f;
constexpr float IntroStagger = 0.12f;
constexpr float IntroDuration = 0.45f;
constexpr float IntroOvershoot = 1.6f;
} // namespace

void MessageBottlePopup::Set(std::string_view trigger)
{
    Prepare(ResolveStoreAnalyticsLevel());
    _trigger = TriggerOr(trigger, TriggerIcon);
    _purchased = false;
    for (const BottleSlot& slot : _slots)
    {
        slot.BuyButton->Rebind([this, id = slot.ProductId] { Buy(id); });
        if (const StoreProductEntry* entry = StoreRuntime::Catalog().Find(slot.ProductId))
            slot.Rewards.Bind(entry->ToReward());
    }
    Refresh();
    // A second Set on an open popup must not lower bottles that have already risen.
    if (!_hasOpened)
        HideBottles();
    // Read before the first report, and kept so that later reports name the same sale window.
    _windowId = MessageBottleRuntime::WindowId(MessageBottleRuntime::GetStatus().WindowStart);
    Report("view");
}

void MessageBottlePopup::Refresh()
{
    OfferPopup::Refresh();
    const MessageBottleStatus status = MessageBottleRuntime::GetStatus();
    for (const BottleSlot& slot : _slots)
        ShowPrice(slot.ProductId, *slot.PriceText, *slot.BuyButton, status.IsVisible);
    _timerText->SetText(MessageBottleOffer::FormatRemaining(status.RemainingSeconds));
}

void MessageBottlePopup::OnUpdate()
{
    if (_ticker.Tick())
        Refresh();
}

void MessageBottlePopup::Buy(IAPProductID id)
{
    // The status is read afresh, because the sale may have ended since the last tick.
    if (!MessageBottleRuntime::GetStatus().IsVisible || !TryBuy(id))
        return;
    Report("click");
    Refresh();
}

void MessageBottlePopup::OnGranted(IAPProductID id)
{
    if (!MessageBottleOffer::IsProduct(id))
        return;
    _purchased = true;
    CloseAndShowRewards(id);
}

void MessageBottlePopup::OnCloseClicked()
{
    // A second tap while the popup is closing sends no second report.
    if (!_purchased && !IsClosing())
        Report("close");
    Close();
}

void MessageBottlePopup::Report(std::string_view action) const
{
    if (TracksAnalytics() && !_windowId.empty())
        Analytics::AnalyticsEvents::BottlePopup(AnalyticsLevel(), _trigger, action, _windowId);
}

void MessageBottlePopup::HideBottles()
{
    _introSequence.Kill();
    // Lowered by its own height: a bottle of height 240 that rests at -14 starts at -254.
    for (const RestPose& bottle : _introBottles)
        bottle.rect->SetAnchoredY(bottle.position.y - bottle.rect->Height());
}

void MessageBottlePopup::OnOpenComplete()
{
    _hasOpened = true;
    HideBottles();
    const Sequence intro(*this);
    float at = IntroDelay;
    // Three bottles start at 0.05, 0.17 and 0.29 seconds, and the last arrives at 0.74.
    for (const RestPose& bottle : _introBottles)
    {
        intro.Insert(at,
                     UiTween::Move(*bottle.rect, bottle.position, IntroDuration).Ease(Ease::OutBack, IntroOvershoot));
        at += IntroStagger;
    }
    _introSequence = intro.Unscaled();
}

void MessageBottlePopup::OnRelease()
{
    _hasOpened = false;
    _introSequence.Kill();
    // The tween is killed first, so it cannot move a bottle again after this.
    for (const RestPose& bottle : _introBottles)
        bottle.Restore();
    OfferPopup::OnRelease();
}
} // namespace Pourwell::Store
