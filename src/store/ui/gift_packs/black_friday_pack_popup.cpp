/*
 * Shows a Black Friday tier in the shared one-plus-one popup. Both short ways of opening choose a
 * tier and end in the three-argument Set, which copies it before calling Open. The product, the
 * reward labels and the analytics then read that copy, while the purchased and claimed states are
 * asked of PlayerData on each call.
 */
#include "store/ui/gift_packs/black_friday_pack_popup.h"

#include "analytics/analytics_events.h"
#include "app/player/player_data.h"
#include "engine/tasks/wait.h"
#include "localization/loc.h"
#include "store/offers/black_friday_runtime.h"
#include "store/store_runtime.h"
#include "store/ui/common/offer_opening.h"
#include "store/ui/showcase/purchase_complete_presenter.h"

namespace Pourwell::Store
{
namespace
{
/// The frame of the grant has delivered and saved the purchase; building the showcase as well would overrun it.
/// The other listeners of the grant wait as long, and share this showcase.
Task<> ShowNextFrame(IAPProductID id)
{
    co_await Wait::NextFrame();
    PurchaseCompletePresenter::TryShow(StoreRuntime::Catalog().Find(id));
}
} // namespace

void BlackFridayPackPopup::BuildLayout()
{
    BuildPack({.titleKey = LocKey::BlackFriday_Title, .box = "black", .paidTone = Tone::Violet, .freeTone = Tone::Red});
}

void BlackFridayPackPopup::Set(std::string_view trigger)
{
    // PickTier may give null here; the overload below turns that into an exception.
    Set(trigger, BlackFridayRuntime::PickTier(), false);
}

void BlackFridayPackPopup::SetPreview(int tier)
{
    Set(TriggerDev, BlackFridayRuntime::PickTier(tier), true);
}

void BlackFridayPackPopup::Set(std::string_view trigger, const BlackFridayTier* tier, bool preview)
{
    // Checked before anything changes, so a throw leaves the previous _tier in place and Open
    // uncalled.
    if (!tier)
        throw InvalidOperationError("Black Friday tier is not configured.");
    _tier = *tier;
    Open(trigger, preview);
}

bool BlackFridayPackPopup::IsPurchased() const
{
    // Before the player data is initialized the pack counts as not bought; after that, a stored
    // tier of 0 means the same.
    return PlayerData::IsInitialized() && PlayerData::BlackFridayPackTier() > 0;
}

bool BlackFridayPackPopup::IsFreeClaimed() const
{
    return PlayerData::IsInitialized() && PlayerData::BlackFridayFreeClaimed();
}

void BlackFridayPackPopup::BindRewards(const RewardLabels& paid, const RewardLabels& free)
{
    // A product absent from the catalog leaves the paid labels unbound, while the free ones are
    // still bound from the tier.
    if (const StoreProductEntry* entry = StoreRuntime::Catalog().Find(_tier.ProductId))
        paid.Bind(entry->ToReward());
    free.Bind(_tier.FreeReward());
}

std::optional<std::int64_t> BlackFridayPackPopup::TryGetRemaining() const
{
    return RemainingIfVisible(BlackFridayRuntime::GetStatus());
}

void BlackFridayPackPopup::OnPurchased(IAPProductID id)
{
    // Picked again after the purchase, so what is read from _tier from here on follows the
    // runtime's present answer; on null the shown tier stays.
    if (const BlackFridayTier* bought = BlackFridayRuntime::PickTier())
        _tier = *bought;
    // Nothing waits for the task, so this returns without waiting for the showcase.
    ShowNextFrame(id);
}

std::optional<RewardDisplay> BlackFridayPackPopup::ClaimFree()
{
    // The reward shown is that of the tier the runtime returns, not of _tier; null means nothing
    // was claimed and becomes an empty optional.
    const BlackFridayTier* tier = BlackFridayRuntime::ClaimFree();
    return tier ? std::optional(RewardDisplay::ForBlackFridayFree(*tier)) : std::nullopt;
}

void BlackFridayPackPopup::TrackAction(int level, std::string_view trigger, std::string_view action) const
{
    Analytics::AnalyticsEvents::SeasonPack(level, BlackFridayOffer::Season, PlacePopup, trigger, action, _tier.Tier);
}
} // namespace Pourwell::Store
