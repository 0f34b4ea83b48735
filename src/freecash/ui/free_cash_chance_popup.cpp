/*
 * Runs one popup in two modes: Link offers the link reward and can end with it claimed, while Earn
 * only leads to the missions. Set binds the buttons and subscribes to the manager, and each
 * StateChanged then runs Refresh, which closes the popup if the route no longer fits its mode,
 * claims a reward whose linking was started here, or redraws the texts. The outcome callback is
 * taken out of its field before it is used, so it cannot report twice.
 */
#include "freecash/ui/free_cash_chance_popup.h"

#include "analytics/analytics_events.h"
#include "base/format.h"
#include "base/log.h"
#include "freecash/free_cash_runtime.h"
#include "freecash/ui/free_cash_link_popup.h"
#include "freecash/ui/free_cash_reward_popup.h"
#include "localization/loc.h"
#include "store/ui/showcase/purchase_complete_presenter.h"
#include "ui/kit/controls.h"

namespace Pourwell::FreeCash
{
void FreeCashChancePopup::Set(ChanceKind kind, FreeCashBannerMode mode, Resolved onResolved)
{
    // Dropped first, so that a second Set does not leave Refresh subscribed twice.
    Unsubscribe();
    _manager = &FreeCashRuntime::Manager();
    _service = &FreeCashRuntime::Service();
    _kind = kind;
    _mode = mode;
    _onResolved = std::move(onResolved);
    _linkStarted = false;
    _close->Rebind([this] { CloseByPlayer(); });
    _action->Rebind([this] { OnAction(); });
    _manager->StateChanged.Add(this, &FreeCashChancePopup::Refresh);
    FreeCashEntry::Track(Trigger(), FreeCashPopupAction::View, Details());
    // Comes last because it may resolve and close the popup at once, and then needs the mode and
    // the callback in place. The callback can therefore run before Set returns.
    Refresh();
}

Analytics::FreeCashPopupDetails FreeCashChancePopup::Details() const
{
    if (!_service || _mode != FreeCashBannerMode::Link)
        return {};
    return {.linkGold = _service->LinkReward().Gold,
            .copyVer = _service->Config().CashCopyVersion,
            .linkNoAdsHours = _service->LinkNoAdsHours()};
}

void FreeCashChancePopup::Refresh()
{
    if (!_service)
        return;
    const FreeCashEntryRoute route = _service->ResolveRoute();
    const bool claimable = _service->CanClaimLinkReward();
    if (_mode == FreeCashBannerMode::Link)
    {
        if (route != FreeCashEntryRoute::LinkPopup)
        {
            Resolve(false);
            return;
        }
        // Pays without another tap once the linking begun here has made the reward claimable.
        // While the SDK's screen is up the flag stays set, so the claim waits for a later Refresh.
        if (_linkStarted && claimable && !FreeCashRuntime::IsSdkScreenPresented())
        {
            // Cleared before the claim, so that a Refresh raised during it cannot start a second
            // one.
            _linkStarted = false;
            Claim();
            return;
        }
    }
    else if (!FreeCashEntryPolicy::OpensEarnPopup(route))
    {
        Resolve(false);
        return;
    }

    const int linkGold = _service->LinkReward().Gold;
    const int missionGold = _service->Config().EarnMissionGold;
    if (_mode == FreeCashBannerMode::Link)
    {
        const char* key =
            _kind == ChanceKind::Heart ? LocKey::FreeCash_ChanceHeartLink : LocKey::FreeCash_ChanceFailLink;
        _body->SetText(Loc::Get(key, Format("{0:N0}", linkGold)));
        _goldLabel->SetText(Format("{0:N0}", linkGold));
        _actionLabel->SetText(Loc::Get(claimable ? LocKey::FreeCash_ClaimReward : LocKey::FreeCash_GetReward));
    }
    else
    {
        _body->SetText(Loc::Get(LocKey::FreeCash_ChanceEarn, Format("{0:N0}", missionGold)));
        _goldLabel->SetText(Format("{0:N0}", missionGold));
        _actionLabel->SetText(Loc::Get(LocKey::FreeCash_ViewMissions));
    }
}

void FreeCashChancePopup::OnAction()
{
    if (!_service)
        return;
    if (_mode == FreeCashBannerMode::Earn)
    {
        // Read before the popup closes; nothing after Resolve touches a member.
        const FreeCashEntryTrigger trigger = Trigger();
        Resolve(false);
        FreeCashEntry::OpenEarnTab(trigger);
        return;
    }
    // The link already stands and its reward is unpaid, so the tap pays instead of linking again.
    if (_service->CanClaimLinkReward())
    {
        Claim();
        return;
    }
    FreeCashEntry::Track(Trigger(), FreeCashPopupAction::LinkClick, Details());
    if (_manager->Status() != FreeCashLinkStatus::Eligible)
        return;
    // Set before StartLinking, so that a state change raised inside that call already finds it.
    _linkStarted = true;
    _manager->StartLinking();
    Guarded("[FreeCash] Report failed", [] { Analytics::AnalyticsEvents::FreeCashLinkOpened(); });
}

void FreeCashChancePopup::Claim()
{
    const int noAdsHours = _service->LinkNoAdsHours();
    const int copyVersion = _service->Config().CashCopyVersion;
    // When nothing is paid the popup stays open and keeps its callback, so the player can try
    // again or close.
    const std::optional<FreeCashGrant> grant = _service->ClaimLinkReward();
    if (!grant)
        return;
    FreeCashEntry::Track(Trigger(), FreeCashPopupAction::Claim,
                         {.linkGold = grant->Gold, .copyVer = copyVersion, .linkNoAdsHours = noAdsHours});
    // Taken out before Close, because OnRelease empties the field and the outcome would be lost.
    // The lambda below holds its own copy and does not need the popup.
    Resolved onResolved = std::exchange(_onResolved, nullptr);
    Close();
    const auto taken = [onResolved] {
        if (onResolved)
            onResolved(true);
    };
    const Store::RewardDisplay display =
        Store::RewardDisplay::ForReward(*grant, grant->ProfileItemIds, FreeCashLinkPopup::ProfileIcon);
    // The outcome is handed to the reward screen, so that a continue does not start underneath it.
    // If that screen cannot be shown, the outcome is reported right away and the caller is not
    // left waiting.
    if (!Store::PurchaseCompletePresenter::TryShow<FreeCashRewardPopup>(display, taken))
        taken();
}

void FreeCashChancePopup::Resolve(bool claimed)
{
    // Moved to a local, so the callback survives the release of the popup and a repeated call
    // finds nothing to run.
    Resolved onResolved = std::exchange(_onResolved, nullptr);
    Close();
    if (onResolved)
        onResolved(claimed);
}

void FreeCashChancePopup::CloseByPlayer()
{
    // Tracked before Resolve, since Details needs the service, which the release clears.
    FreeCashEntry::Track(Trigger(), FreeCashPopupAction::Close, Details());
    Resolve(false);
}

void FreeCashChancePopup::Unsubscribe()
{
    if (_manager)
        _manager->StateChanged.Remove(this, &FreeCashChancePopup::Refresh);
    // Null pointers mark an unbound popup: Refresh and OnAction return on them, and a second
    // Unsubscribe does nothing.
    _manager = nullptr;
    _service = nullptr;
}

void FreeCashChancePopup::OnOpenComplete()
{
    UI_Popup::OnOpenComplete();
    FreeCashMoneyShower::PlayFor(_moneyShower, _moneyShowerTemplate, RootRect());
}

void FreeCashChancePopup::OnRelease()
{
    FreeCashMoneyShower::StopFor(_moneyShower);
    Unsubscribe();
    _onResolved = nullptr;
    UI_Popup::OnRelease();
}
} // namespace Pourwell::FreeCash
