/*
 * Shows the gold that waits from credited missions, pays it out on a tap and leads on to further
 * missions. Set subscribes Refresh to the manager and to the service, so a change of the link
 * state as well as a credit or a payout updates the claim button. The same Refresh closes the
 * popup once the route no longer opens it.
 */
#include "freecash/ui/free_cash_earn_popup.h"

#include "base/format.h"
#include "events/common/ui/language_bound_text.h"
#include "freecash/free_cash_runtime.h"
#include "freecash/ui/free_cash_reward_popup.h"
#include "localization/loc.h"
#include "store/ui/showcase/purchase_complete_presenter.h"
#include "ui/kit/controls.h"

namespace Pourwell::FreeCash
{
void FreeCashEarnPopup::Set(FreeCashEntryTrigger trigger)
{
    Unsubscribe();
    _manager = &FreeCashRuntime::Manager();
    _service = &FreeCashRuntime::Service();
    _trigger = trigger;
    _close->Rebind([this] { CloseByPlayer(); });
    _claim->Rebind([this] { Claim(); });
    _missions->Rebind([this] { OpenMissions(); });
    _manager->StateChanged.Add(this, &FreeCashEarnPopup::Refresh);
    _service->Changed.Add(this, &FreeCashEarnPopup::Refresh);
    // The gold is captured by value, so the text can be built again without the popup or the
    // service.
    SetLanguageBoundText(*_missionRewardLabel, [gold = _service->Config().EarnMissionGold] {
        return Loc::Get(LocKey::FreeCash_PerMission, Format("{0:N0}", gold));
    });
    FreeCashEntry::Track(_trigger, FreeCashPopupAction::View);
    Refresh();
}

void FreeCashEarnPopup::Refresh()
{
    if (!_service)
        return;
    if (!FreeCashEntryPolicy::OpensEarnPopup(_service->ResolveRoute()))
    {
        Close();
        return;
    }
    const int gold = _service->PendingEarnGold();
    // With 0 pending the button is grey, disabled and says that there are no rewards; with 300 it
    // is green and names the amount.
    _claim->SetInteractable(gold > 0);
    Kit::SetTone(*_claim, gold >= 1 ? Tone::Green : Tone::Grey);
    SetLanguageBoundText(*_claimLabel, [gold] {
        return gold < 1 ? Loc::Get(LocKey::FreeCash_NoRewards)
                        : Loc::Get(LocKey::FreeCash_ClaimAmount, Format("{0:N0}", gold));
    });
}

void FreeCashEarnPopup::Claim()
{
    if (!_service)
        return;
    // Counted before the claim, because a payout clears the pending grants and the report would
    // then say 0.
    const int count = _service->PendingEarnGrants();
    const int gold = _service->TryClaimEarnRewards();
    // Covers an empty balance as well as a refused payout; neither is tracked or shown as a
    // reward.
    if (gold < 1)
        return;
    FreeCashEntry::Track(_trigger, FreeCashPopupAction::EarnClaim, {.gold = gold, .missionCount = count});
    Refresh();
    Store::PurchaseCompletePresenter::TryShow<FreeCashRewardPopup>(Store::RewardDisplay::ForReward(Reward{gold}));
}

void FreeCashEarnPopup::OpenMissions()
{
    // Copied before Close, so that nothing is read from the popup after it may have been released.
    const FreeCashEntryTrigger trigger = _trigger;
    Close();
    FreeCashEntry::OpenEarnTab(trigger);
}

void FreeCashEarnPopup::CloseByPlayer()
{
    FreeCashEntry::Track(_trigger, FreeCashPopupAction::Close);
    Close();
}

void FreeCashEarnPopup::Unsubscribe()
{
    if (_manager)
        _manager->StateChanged.Remove(this, &FreeCashEarnPopup::Refresh);
    if (_service)
        _service->Changed.Remove(this, &FreeCashEarnPopup::Refresh);
    // Clearing both pointers makes a second call do nothing and turns a late Refresh or Claim into
    // an early return.
    _manager = nullptr;
    _service = nullptr;
}

void FreeCashEarnPopup::OnOpenComplete()
{
    UI_Popup::OnOpenComplete();
    FreeCashMoneyShower::PlayFor(_moneyShower, _moneyShowerTemplate, RootRect());
}

void FreeCashEarnPopup::OnRelease()
{
    FreeCashMoneyShower::StopFor(_moneyShower);
    Unsubscribe();
    UI_Popup::OnRelease();
}
} // namespace Pourwell::FreeCash
