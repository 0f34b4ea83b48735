/*
 * Chooses which FreeCash screen to open, both for a tap and for the popups that open by
 * themselves. The service's current route decides between the link popup, the mission popup and
 * the SDK's own screens. Where a showing is counted, it is marked only after the popup has really
 * opened, so a failed attempt does not use up the player's turn. The Try functions answer whether
 * a popup was opened and set up, which tells the caller whether to go on with its own flow.
 */
#include "freecash/ui/free_cash_entry.h"

#include "analytics/analytics_events.h"
#include "app/economy/heart_system.h"
#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "base/log.h"
#include "freecash/free_cash_runtime.h"
#include "freecash/ui/free_cash_chance_popup.h"
#include "freecash/ui/free_cash_earn_popup.h"
#include "freecash/ui/free_cash_link_popup.h"
#include "ui/ui_manager.h"

namespace Pourwell::FreeCash
{
namespace
{
FreeCashService& Service()
{
    return FreeCashRuntime::Service();
}

// Logs a std::exception from the action instead of passing it to the lobby or the stage that
// asked. The message needs a {0} for the error text. Since whatever the action did before the
// throw stays done, the callers below set their opened flag last.
template <typename Action>
void Guard(std::string_view message, Action&& action)
{
    try
    {
        action();
    }
    catch (const std::exception& error)
    {
        Log::Error(message, error.what());
    }
}
} // namespace

// Has no Guard of its own; Open and OpenDirect call it from inside theirs.
bool FreeCashEntry::OpenLinkPopup(FreeCashEntryTrigger trigger)
{
    const Ref<FreeCashLinkPopup> popup = GameServices::UI().OpenPopup<FreeCashLinkPopup>();
    if (popup)
        popup->Set(trigger);
    return static_cast<bool>(popup);
}

void FreeCashEntry::Open(FreeCashEntryTrigger trigger)
{
    Guard("[FreeCash] Entry failed: {0}", [&] {
        switch (Service().ResolveRoute())
        {
        case FreeCashEntryRoute::LinkPopup:
            OpenLinkPopup(trigger);
            break;
        case FreeCashEntryRoute::AttendancePopup:
        case FreeCashEntryRoute::RewardHub:
            // Waiting grants come before the hub: with 1 or more the mission popup opens, where
            // the gold can be claimed, and with 0 the tap goes straight to the SDK.
            if (Service().PendingEarnGrants() >= 1)
            {
                OpenMissionPopup(trigger);
                break;
            }
            Track(trigger, FreeCashPopupAction::RewardHub);
            FreeCashRuntime::Manager().ShowRewardHubOrOffer();
            break;
        default:
            break;
        }
    });
}

void FreeCashEntry::OpenDirect(FreeCashEntryTrigger trigger)
{
    Guard("[FreeCash] Direct entry failed: {0}", [&] {
        // Skips the mission popup that Open would show for waiting grants.
        if (Service().ResolveRoute() == FreeCashEntryRoute::LinkPopup)
            OpenLinkPopup(trigger);
        else
            OpenEarnTab(trigger);
    });
}

void FreeCashEntry::OpenEarnTab(FreeCashEntryTrigger trigger)
{
    Guard("[FreeCash] Earn tab failed: {0}", [&] {
        // Checked here because callers need not do so: OpenDirect sends every route but LinkPopup
        // this way, and the popups call it after they have closed, when the route may have moved
        // on.
        if (!FreeCashEntryPolicy::OpensEarnPopup(Service().ResolveRoute()))
            return;
        // The answer only chooses which action is reported.
        const bool offer = FreeCashRuntime::Manager().ShowOfferOrRewardHub();
        Track(trigger, offer ? FreeCashPopupAction::OfferOpen : FreeCashPopupAction::OfferNoop);
    });
}

bool FreeCashEntry::OpenMissionPopup(FreeCashEntryTrigger trigger)
{
    const Ref<FreeCashEarnPopup> popup = GameServices::UI().OpenPopup<FreeCashEarnPopup>();
    if (popup)
        popup->Set(trigger);
    return static_cast<bool>(popup);
}

void FreeCashEntry::Track(FreeCashEntryTrigger trigger, FreeCashPopupAction action,
                          const Analytics::FreeCashPopupDetails& details)
{
    // The reported level is at least 1: unloaded player data counts as 0 and goes out as 1, while
    // a clear level of 25 goes out as 25.
    const int clearLevel = PlayerData::IsInitialized() ? PlayerData::ClearLevel() : 0;
    Guarded("[FreeCash] Report failed",
            [&] { Analytics::AnalyticsEvents::FreeCashPopup(std::max(1, clearLevel), trigger, action, details); });
}

bool FreeCashAutoPopup::CanOpen()
{
    // Popups that open by themselves need loaded player data and a screen with no other UI open; a
    // tap through Open does not ask for either.
    return PlayerData::IsInitialized() && !GameServices::UI().UIOpened();
}

bool FreeCashAutoPopup::TryOpenUnlockOnLobbyEntry()
{
    bool opened = false;
    Guard("[FreeCash] Unlock popup skipped: {0}", [&] {
        if (!CanOpen() || !Service().ShouldAutoOpenUnlockPopup())
            return;
        const Ref<FreeCashLinkPopup> popup = GameServices::UI().OpenPopup<FreeCashLinkPopup>();
        if (!popup)
            return;
        // Marked once the popup exists but before Set, so that an exception in Set does not leave
        // it unmarked and due again at the next lobby entry.
        Service().MarkUnlockPopupShown(PlayerData::ClearLevel());
        popup->Set(FreeCashEntryTrigger::Unlock);
        opened = true;
    });
    return opened;
}

bool FreeCashAutoPopup::TryOpenOnLobbyEntry()
{
    bool opened = false;
    Guard("[FreeCash] Auto popup skipped: {0}", [&] {
        if (!CanOpen())
            return;
        // Read once, so that the check and the mark refer to the same level.
        const int clearLevel = PlayerData::ClearLevel();
        if (Service().ShouldAutoOpenPopup(clearLevel))
        {
            const Ref<FreeCashLinkPopup> popup = GameServices::UI().OpenPopup<FreeCashLinkPopup>();
            if (!popup)
                return;
            Service().MarkAutoPopupShown(clearLevel);
            popup->Set(FreeCashEntryTrigger::AutoLobby);
            opened = true;
            return;
        }
        // The link popup goes first, and the mission popup is considered only when the link popup
        // is not due. If it is due but cannot be opened, the attempt ends there, so one call opens
        // at most one popup.
        const FreeCashMissionPopupReason reason = Service().ResolveMissionAutoPopup();
        if (reason == FreeCashMissionPopupReason::None)
            return;
        const FreeCashEntryTrigger trigger = reason == FreeCashMissionPopupReason::Daily
                                                 ? FreeCashEntryTrigger::AutoDaily
                                                 : FreeCashEntryTrigger::AutoPending;
        // The day's or the pending popup is marked only on success; otherwise it stays due.
        if (FreeCashEntry::OpenMissionPopup(trigger))
        {
            Service().MarkMissionPopupShown();
            opened = true;
        }
    });
    return opened;
}

bool FreeCashChance::TryOpenFail(FreeCashFailMoment moment, bool goldShort, bool firstContinue,
                                 std::function<void()> onFreeContinue)
{
    bool opened = false;
    Guard("[FreeCash] Fail chance skipped: {0}", [&] {
        if (!PlayerData::IsInitialized())
            return;
        const FreeCashBannerMode mode = Service().ResolveFailChance(moment, goldShort, firstContinue);
        if (mode == FreeCashBannerMode::Hidden)
            return;
        const Ref<FreeCashChancePopup> popup = GameServices::UI().OpenPopup<FreeCashChancePopup>();
        if (!popup)
            return;
        // Counted before Set, because Set can already resolve and close the popup if the route has
        // changed.
        Service().MarkFailChanceShown();
        // Only a claimed reward brings the free continue. Closing the popup or going on to the
        // missions ends without a call, so the caller must not wait for one.
        popup->Set(ChanceKind::Fail, mode, [onFreeContinue = std::move(onFreeContinue)](bool claimed) {
            if (claimed && onFreeContinue)
                onFreeContinue();
        });
        opened = true;
    });
    return opened;
}

bool FreeCashChance::TryOpenHeart(std::function<void(bool claimed)> onResolved)
{
    bool opened = false;
    Guard("[FreeCash] Heart chance skipped: {0}", [&] {
        if (!PlayerData::IsInitialized())
            return;
        // Brings the heart count up to date before the check, so that an outdated 0 does not open
        // the chance for a player who has hearts again.
        HeartSystem::RefreshHeart();
        if (HeartSystem::IsUnlimited() || PlayerData::Heart() >= 1)
            return;
        const FreeCashBannerMode mode = Service().ResolveHeartChance();
        if (mode == FreeCashBannerMode::Hidden)
            return;
        const Ref<FreeCashChancePopup> popup = GameServices::UI().OpenPopup<FreeCashChancePopup>();
        if (!popup)
            return;
        // Unlike the fail chance, this passes both outcomes on and marks no showing. The callback
        // may run inside Set, before this function has returned true, so the caller must be ready
        // for it beforehand.
        popup->Set(ChanceKind::Heart, mode, std::move(onResolved));
        opened = true;
    });
    return opened;
}
} // namespace Pourwell::FreeCash
