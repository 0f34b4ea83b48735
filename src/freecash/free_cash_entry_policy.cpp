/*
 * Decides where the feature leads a player and what is shown on the way. ResolveRoute reduces the
 * player's state to one route, and the banner, chance, icon and popup rules build on it, so a
 * hidden route hides them all. Nothing is stored here.
 */
#include "freecash/free_cash_entry_policy.h"

namespace Pourwell::FreeCash::FreeCashEntryPolicy
{
using Mode = FreeCashBannerMode;
using Route = FreeCashEntryRoute;

namespace
{
Mode ModeIf(bool shows, Route route)
{
    return shows ? ModeFor(route) : Mode::Hidden;
}
} // namespace

Route ResolveRoute(const FreeCashEntryState& state)
{
    const bool isLinked = state.Status == FreeCashLinkStatus::Linked;
    // Only a linked or an eligible player gets past this, and only once the level is reached.
    if (!state.IsLevelReached || (!isLinked && state.Status != FreeCashLinkStatus::Eligible))
        return Route::Hidden;
    // A linked player who has not claimed the link reward still goes to the link popup.
    if (!isLinked || !state.IsLinkRewardClaimed)
        return Route::LinkPopup;
    return state.IsMissionWhiteListed && state.HasAttendanceAction() ? Route::AttendancePopup : Route::RewardHub;
}

bool ShouldShowIcon(const FreeCashEntryState& state)
{
    return ResolveRoute(state) != Route::Hidden;
}

bool ShouldShowRedDot(const FreeCashEntryState& state)
{
    const Route route = ResolveRoute(state);
    // The reward hub earns a dot only while a reward waits; the link and attendance routes have
    // one throughout.
    return route == Route::RewardHub ? state.HasPendingEarnReward : route != Route::Hidden;
}

bool OpensEarnPopup(Route route)
{
    return route == Route::AttendancePopup || route == Route::RewardHub;
}

Mode ModeFor(Route route)
{
    if (route == Route::LinkPopup)
        return Mode::Link;
    return OpensEarnPopup(route) ? Mode::Earn : Mode::Hidden;
}

Mode ResolveBanner(FreeCashBannerPlacement placement, Route route, bool isNonPayerTier, FreeCashBannerPlacement enabled)
{
    // The coin shop takes the banner only for non-payers who are still on the link route; the
    // other places take any route.
    const bool fitsPlace =
        placement != FreeCashBannerPlacement::CoinShop || (route == Route::LinkPopup && isNonPayerTier);
    return ModeIf(SharesFlag(placement, enabled) && fitsPlace, route);
}

Mode ResolveFailChance(Route route, FreeCashFailMoment moment, const FreeCashFailFacts& facts)
{
    if (!facts.isNonPayerTier || !facts.firstContinue)
        return Mode::Hidden;
    // For these players the gold and daily limit checks below do not apply.
    if (route == Route::LinkPopup && facts.isAdRoas)
        return ModeIf(moment == FreeCashFailMoment::FailShown, route);
    // On the link route the offer waits until the shop is closed; on the earn routes it comes with
    // the fail screen.
    const auto offeredAt = route == Route::LinkPopup ? FreeCashFailMoment::ShopClosed : FreeCashFailMoment::FailShown;
    return ModeIf(moment == offeredAt && facts.goldShort && facts.underDailyLimit, route);
}

Mode ResolveHeartChance(Route route, bool isNonPayerTier)
{
    return ModeIf(isNonPayerTier, route);
}

Mode ResolveFailIcon(Route route)
{
    return ModeIf(route == Route::LinkPopup, route);
}

FreeCashMissionPopupReason ResolveMissionPopup(Route route, bool shownToday, bool hasPendingGold, bool pendingOnly)
{
    using enum FreeCashMissionPopupReason;
    if (!OpensEarnPopup(route))
        return None;
    // Gold that waits is announced even if the popup was shown today; the plain daily reminder is
    // not repeated.
    if (shownToday || pendingOnly)
        return hasPendingGold ? Pending : None;
    return Daily;
}
} // namespace Pourwell::FreeCash::FreeCashEntryPolicy
