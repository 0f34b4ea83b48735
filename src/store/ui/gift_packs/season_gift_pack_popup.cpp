/*
 * Fits the season gift offer into the one-plus-one popup. The popup is pinned to a slot, which
 * selects product and rewards, and to a window, which selects the purchase and claim state. Set
 * stores both and then opens; a purchase can move the pair on to the offer whose free half is
 * pending. Everything else is read afresh from SeasonGiftRuntime, so the popup keeps no copy of
 * the player's progress.
 */
#include "store/ui/gift_packs/season_gift_pack_popup.h"

#include "analytics/analytics_events.h"
#include "engine/tasks/wait.h"
#include "localization/loc.h"
#include "store/offers/season_gift_runtime.h"
#include "store/ui/common/offer_opening.h"
#include "store/ui/showcase/play_reward_notice_presenter.h"
#include "store/ui/showcase/purchase_complete_presenter.h"
#include "ui/kit/kit.h"

namespace Pourwell::Store
{
namespace
{
constexpr float ProfileIconSide = 150.0f;

// Without a season this yields a default state, so the callers need no check of their own.
SeasonGiftState OwnState()
{
    const SeasonGiftSeason* season = SeasonGiftRuntime::Season();
    return season ? SeasonGiftOffer::StateFor(*season, SeasonGiftRuntime::State()) : SeasonGiftState{};
}

/// The frame of the grant has delivered and saved the purchase; building the showcase as well would overrun it.
Task<> ShowNextFrame(RewardDisplay display)
{
    // The display is a parameter taken by value, so the coroutine still has its copy after the
    // wait, when the caller's locals are gone.
    co_await Wait::NextFrame();
    PurchaseCompletePresenter::TryShow(display);
}
} // namespace

void SeasonGiftAnalytics::Track(int level, std::string_view place, std::string_view trigger, std::string_view action,
                                int slot)
{
    // The season is tested for null before its name is read. A slot of 0, the popup's value before
    // Set, is dropped as well.
    if (const SeasonGiftSeason* season = SeasonGiftRuntime::Season(); slot > 0 && season && !season->Season.empty())
        Analytics::AnalyticsEvents::SeasonPack(level, season->Season, place, trigger, action, slot);
}

void SeasonGiftPackPopup::BuildLayout()
{
    UiRect& freeSheet = BuildPack({.titleKey = LocKey::SeasonGift_Title, .box = "red", .isWinter = true});
    _profileRow = Kit::Node(freeSheet, "ProfileRow", {{}, {400, ProfileIconSide}});
    _profileRow->Add<RowLayout>(StackOptions{.spacing = 20});
}

void SeasonGiftPackPopup::Set(std::string_view trigger)
{
    const SeasonGiftStatus status = SeasonGiftRuntime::GetStatus();
    if (!status.IsVisible())
        throw InvalidOperationError("Season gift pack is not on sale.");
    Set(trigger, status.Slot, status.Window, false);
}

void SeasonGiftPackPopup::SetPreview(int slot)
{
    const SeasonGiftStatus status = SeasonGiftRuntime::GetStatus();
    // A preview may run while nothing is on sale; the window is then -1, the same as before any
    // Set.
    Set(TriggerDev, slot, status.IsVisible() ? status.Window : -1, true);
}

void SeasonGiftPackPopup::Set(std::string_view trigger, int slot, int window, bool preview)
{
    // Checked before anything is stored, because ProductId dereferences the lookup of the stored
    // slot without a test.
    if (!SeasonGiftRuntime::FindSlot(slot))
        throw InvalidOperationError(Format("Season gift slot {0} is not configured.", slot));
    _slot = slot;
    _window = window;
    // Comes last, since Open reads the slot and window through ProductId, IsPurchased and
    // BindRewards.
    Open(trigger, preview);
}

IAPProductID SeasonGiftPackPopup::ProductId() const
{
    return SeasonGiftRuntime::FindSlot(_slot)->ProductId;
}

bool SeasonGiftPackPopup::IsPurchased() const
{
    // A slot number above 0 recorded for this window means that its pack was bought.
    return OwnState().SlotAt(_window) > 0;
}

bool SeasonGiftPackPopup::IsFreeClaimed() const
{
    return OwnState().IsClaimed(_window);
}

bool SeasonGiftPackPopup::IsOwnProduct(IAPProductID id) const
{
    // Accepts the products of the whole offer, not just the slot shown, so OnPurchased must handle
    // an id from another slot.
    return SeasonGiftOffer::IsProduct(id);
}

void SeasonGiftPackPopup::BindRewards(const RewardLabels& paid, const RewardLabels& free)
{
    if (const std::optional<Reward> reward = SeasonGiftRuntime::PaidOf(_slot))
        paid.Bind(*reward);
    if (const std::optional<Reward> reward = SeasonGiftRuntime::FreeOf(_slot))
        free.Bind(*reward);
    LayoutProfileRow(SeasonGiftRuntime::PendingFreeProfileItemIds());
}

void SeasonGiftPackPopup::LayoutProfileRow(const std::vector<std::string>& profileItemIds) const
{
    // BindRewards runs on opening and again after a purchase, so the old icons have to go or they
    // would pile up.
    _profileRow->Object().DestroyChildren();
    _profileRow->SetActive(!profileItemIds.empty());
    for (const std::string& id : profileItemIds)
    {
        if (const std::string icon = PlayRewardNoticePresenter::ProfileIcon(id); !icon.empty())
            Kit::Picture(*_profileRow, id, icon, {{}, {ProfileIconSide, ProfileIconSide}});
    }
}

std::optional<std::int64_t> SeasonGiftPackPopup::TryGetRemaining() const
{
    const SeasonGiftStatus status = SeasonGiftRuntime::GetStatus();
    // Once the runtime has moved to another window, this popup counts as over: opened in window 2,
    // it gets nothing when the status says 3, even if that offer is visible.
    return status.Window == _window ? RemainingIfVisible(status) : std::nullopt;
}

void SeasonGiftPackPopup::OnPurchased(IAPProductID id)
{
    const SeasonGiftStatus status = SeasonGiftRuntime::GetStatus();
    // Follows the runtime to the purchase whose free half is waiting, so that the claim button
    // acts on the right window. The slot is looked up first to keep the rule that a stored slot is
    // configured.
    if (status.Phase == SeasonGiftPhase::FreePending && SeasonGiftRuntime::FindSlot(status.Slot))
    {
        _slot = status.Slot;
        _window = status.Window;
    }
    // The reward comes from the bought product's slot, not from the slot shown, which may just
    // have changed. Profile items are left empty because they belong to the free half.
    if (const std::optional<Reward> paid = SeasonGiftRuntime::PaidOf(SeasonGiftOffer::SlotOf(id)))
        ShowNextFrame(RewardDisplay::ForSeasonGift(*paid, {}, {}));
}

std::optional<RewardDisplay> SeasonGiftPackPopup::ClaimFree()
{
    const std::optional<SeasonGiftClaim> claim = SeasonGiftRuntime::ClaimFree(_window);
    if (!claim)
        return std::nullopt;
    return RewardDisplay::ForSeasonGift(claim->reward, claim->profileItemIds, PlayRewardNoticePresenter::ProfileIcon);
}

void SeasonGiftPackPopup::TrackAction(int level, std::string_view trigger, std::string_view action) const
{
    SeasonGiftAnalytics::Track(level, PlacePopup, trigger, action, _slot);
}
} // namespace Pourwell::Store
