/*
 * Sells one item for gold or for a watched ad. Set picks the item and resets the opening, and
 * Refresh draws it again whenever the gold or the language changes while the popup is enabled.
 * Both ways to pay meet in CompletePurchase, which shows the reward, records the success and
 * closes. Reports for a gold purchase are sent from here, those for an ad by RewardedOffer.
 */
#include "game_scene/ui/popups/item_purchase_popup.h"

#include "analytics/analytics_events.h"
#include "analytics/game_event_tracker.h"
#include "app/economy/item_shop.h"
#include "app/player/player_data_event.h"
#include "base/log.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "game_scene/ui/popups/button_pair.h"
#include "game_scene/ui/popups/rewarded_offer.h"
#include "game_scene/ui/stage_looks.h"
#include "game_scene/ui/stage_screen_hooks.h"
#include "localization/loc.h"
#include "localization/localize_provider.h"
#include "platform/ads/ads_manager.h"
#include "ui/reward_fly/reward_fly.h"

namespace Pourwell::Game
{
using namespace Analytics;
using Platform::AdsManager;

namespace
{
// Keeps the two analytics values of an item together, so that the spend report and the item report
// name the same thing.
struct ItemAnalytics
{
    AnalyticsItemId id;
    GoldSink sink;
};

// The analytics names differ from the item names: Split is reported as Hammer and FocusedFill as
// Magnet. Whatever has no case of its own is reported as Vacuum, so a new item needs a case here.
ItemAnalytics AnalyticsOf(Core::DiruItemType item)
{
    switch (item)
    {
    case Core::DiruItemType::FreezeTimer:
        return {AnalyticsItemId::Freeze, GoldSink::ItemFreeze};
    case Core::DiruItemType::Split:
        return {AnalyticsItemId::Hammer, GoldSink::ItemHammer};
    case Core::DiruItemType::FocusedFill:
        return {AnalyticsItemId::Magnet, GoldSink::ItemMagnet};
    default:
        return {AnalyticsItemId::Vacuum, GoldSink::ItemVacuum};
    }
}
} // namespace

bool ItemPurchasePopup::Initialize()
{
    if (!StagePopup::Initialize())
        return false;
    _buyButton->SetEvent(this, &ItemPurchasePopup::OnBuy);
    _adButton->SetEvent(this, &ItemPurchasePopup::OnAdBuy);
    _closeButton->SetEvent(this, &ItemPurchasePopup::Close);
    return true;
}

void ItemPurchasePopup::OnEnable()
{
    StagePopup::OnEnable();
    PlayerDataEvent::GoldValueChange.Add(this, &ItemPurchasePopup::Refresh);
    LocalizeProvider::OnLanguageChanged.Add(this, &ItemPurchasePopup::Refresh);
}

void ItemPurchasePopup::OnDisable()
{
    // Removes every handler this popup added to the event. Without it the shared event would go on
    // calling a disabled popup.
    PlayerDataEvent::GoldValueChange.Remove(this);
    LocalizeProvider::OnLanguageChanged.Remove(this);
}

void ItemPurchasePopup::Set(Core::DiruItemType item, int analyticsLevel, bool trackAnalytics)
{
    if (analyticsLevel < 1)
        throw RangeError("analyticsLevel must be positive.");
    // Refresh dereferences the look without a test and relies on this check. Both checks come
    // before the first assignment, so a throw keeps the previous item.
    if (!FindItemLook(item))
        throw RangeError("target must be one of the four items.");
    _target = item;
    _analyticsLevel = analyticsLevel;
    _tracksAnalytics = trackAnalytics;
    _hasCompletedPurchase = false;
    _adBusy = false;
    Refresh();
}

void ItemPurchasePopup::Refresh()
{
    const ItemLook& look = *FindItemLook(_target);
    _icon->SetSpriteKey(look.iconKey);
    _amountText->SetText(Format("x{0}", ItemShop::GetPurchaseAmount(_target)));
    _nameText->SetText(Loc::Get(look.nameKey));
    _descriptionText->SetText(Loc::Get(look.descriptionKey));
    ShowPrice(*_costText, ItemShop::GetPrice(_target));
    // If just one way to pay is available, its button moves to the middle.
    ShowButtonPair(*_buyButton, AdsManager::CanPurchaseItemWithGold(), *_adButton,
                   AdsManager::CanShowReward(Platform::RewardAdKind::Item));
}

void ItemPurchasePopup::OnBuy()
{
    // Asked again because Refresh follows gold and language, not a change in what the ads manager
    // allows.
    if (!AdsManager::CanPurchaseItemWithGold())
        return;
    if (!ItemShop::TryBuy(_target))
    {
        // The popup stays open behind this call, so the player can try again.
        StageScreenHooks::OpenStore(StoreEntryPoint::InsufficientGold);
        return;
    }
    if (_tracksAnalytics)
        Guarded("[ItemPurchasePopup] Purchase report failed", [this] { TrackPurchase(); });
    CompletePurchase();
}

void ItemPurchasePopup::OnAdBuy()
{
    // The order matters: when no ad can be shown, the exchange is not reached and _adBusy stays
    // false. Otherwise it is set at once, and a second press finds it true.
    if (!AdsManager::CanShowReward(Platform::RewardAdKind::Item) || std::exchange(_adBusy, true))
        return;

    // The item is copied, so the ad pays for what was offered even if the popup has gone or been
    // set to another. A refused grant becomes nullopt, which reaches onDone as unpaid and leaves
    // the popup open.
    const auto grant = [item = _target] { return ItemShop::GrantByAd(item) ? std::optional(AdGrant()) : std::nullopt; };
    const auto onDone = [this, isOpen = StillOpen()](bool paid) {
        if (!isOpen())
            return;
        _adBusy = false;
        if (paid)
            CompletePurchase();
    };
    RewardedOffer{.kind = Platform::RewardAdKind::Item,
                  .level = _analyticsLevel,
                  .tracked = _tracksAnalytics,
                  .item = AnalyticsOf(_target).id}
        .Show(grant, onDone);
}

void ItemPurchasePopup::TrackPurchase() const
{
    const ItemAnalytics item = AnalyticsOf(_target);
    // Runs after TryBuy, so the balance reported is the one left after paying.
    AnalyticsEvents::GoldSpent(_analyticsLevel, item.sink, ItemShop::GetPrice(_target), PlayerGold());
    GameEventTracker::ItemPurchase(_analyticsLevel, item.id);
}

void ItemPurchasePopup::CompletePurchase()
{
    RewardFly::Play(_icon->GetRect(),
                    RewardFlyPlan::ForItem(_target, ItemShop::GetPurchaseAmount(_target), _icon->GetSprite()));
    // Set before Close, so that whatever reacts to the closing already reads the purchase as
    // completed.
    _hasCompletedPurchase = true;
    Close();
}
} // namespace Pourwell::Game
