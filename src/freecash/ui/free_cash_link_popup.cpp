/*
 * Runs the link popup from its opening to the reward. Set binds the buttons and subscribes Refresh
 * to the manager's state changes; Refresh then redraws, closes the popup once the route leads
 * elsewhere, or claims by itself after a link started here. Claim closes the popup, shows the
 * reward and, in the lobby, passes on the step to the mission popup. The manager and service
 * pointers are valid only from Set to OnRelease.
 */
#include "freecash/ui/free_cash_link_popup.h"

#include "analytics/analytics_events.h"
#include "base/format.h"
#include "base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_tween.h"
#include "engine/scene/scenes.h"
#include "events/common/ui/language_bound_text.h"
#include "freecash/free_cash_runtime.h"
#include "freecash/ui/free_cash_reward_popup.h"
#include "localization/loc.h"
#include "store/ui/showcase/play_reward_notice_presenter.h"
#include "store/ui/showcase/purchase_complete_presenter.h"
#include "ui/kit/controls.h"
#include "ui/reward_fly/reward_fly_plan.h"
#include "ui/scenes/scene_loader.h"

namespace Pourwell::FreeCash
{
namespace
{
bool InLobby()
{
    return Scenes::Active().Name() == EnumName(SceneName::LobbyScene);
}
} // namespace

// Handed on as a callback once this popup has closed, so it is static and asks the runtime anew
// instead of reading members.
void FreeCashLinkPopup::OpenPostLinkMissionPopup()
{
    try
    {
        if (FreeCashRuntime::Service().ShouldOpenPostLinkMissionPopup())
            FreeCashEntry::OpenMissionPopup(FreeCashEntryTrigger::PostLink);
    }
    catch (const std::exception& error)
    {
        Log::Error("[FreeCash] Post-link mission popup skipped: {0}", error.what());
    }
}

std::string FreeCashLinkPopup::ProfileIcon(const std::string& id)
{
    return Store::PlayRewardNoticePresenter::ProfileIcon(id);
}

// Only the exact default wording has a text key of its own; a copy that differs by one character
// is looked up by its English text instead.
std::string FreeCashLinkPopup::CashCopy(const std::string& text)
{
    return text == DefaultCashCopy ? Loc::Get(LocKey::FreeCash_SignupCash) : Loc::FromEnglish(text);
}

void FreeCashLinkPopup::Set(FreeCashEntryTrigger trigger)
{
    _manager = &FreeCashRuntime::Manager();
    _service = &FreeCashRuntime::Service();
    _trigger = trigger;
    _linkStarted = false;

    _close->Rebind([this] { CloseByPlayer(); });
    _link->Rebind([this] { OnLink(); });
    _chestInfo->Rebind([this] { ToggleChestTooltip(); });
    _chest->Rebind([this] { ToggleChestTooltip(); });
    // Removed first, so that a second Set on the same popup leaves one subscription and not two.
    _manager->StateChanged.Remove(this, &FreeCashLinkPopup::Refresh);
    _manager->StateChanged.Add(this, &FreeCashLinkPopup::Refresh);

    HideChestTooltip(false);
    FillChestTooltip(_service->LinkReward());

    // Needs _service for the details, and comes before Refresh, which may close the popup at once;
    // the view is then still reported ahead of anything else.
    FreeCashEntry::Track(_trigger, FreeCashPopupAction::View, Details());
    Refresh();
}

Analytics::FreeCashPopupDetails FreeCashLinkPopup::Details() const
{
    if (!_service)
        return {};
    return {.linkGold = _service->LinkReward().Gold,
            .copyVer = _service->Config().CashCopyVersion,
            .linkNoAdsHours = _service->LinkNoAdsHours()};
}

void FreeCashLinkPopup::Refresh()
{
    if (!_service)
        return;
    if (_service->ResolveRoute() != FreeCashEntryRoute::LinkPopup)
    {
        Close();
        return;
    }
    const bool claimable = _service->CanClaimLinkReward();
    // Claims without a tap only when the link began in this popup and the SDK's screen is gone, so
    // the reward doesn't appear while that screen is up. A reward that was already claimable on
    // opening waits for the button. The flag is cleared before Claim, so a state change raised
    // during the claim can't start a second one.
    if (_linkStarted && claimable && !FreeCashRuntime::IsSdkScreenPresented())
    {
        _linkStarted = false;
        Claim();
        return;
    }
    SetLanguageBoundText(*_linkLabel, [claimable] {
        return Loc::Get(claimable ? LocKey::FreeCash_ClaimReward : LocKey::FreeCash_LinkAction);
    });
    // Taken on another device, before this one's rewards app was linked: the link pays only its missions.
    const bool isRewardTaken = _service->GetEntryState().IsLinkRewardClaimed;
    _newBadge->SetActive(_trigger == FreeCashEntryTrigger::Unlock && !isRewardTaken);
    ShowRewards(isRewardTaken ? FreeCashGrant{}.WithGold(_service->Config().EarnMissionGold) : _service->LinkReward(),
                isRewardTaken ? LocKey::FreeCash_PerMissionRewards : LocKey::FreeCash_SignupRewards);
    // The remote copy once one is set, in the player's language when the texts have it.
    const FreeCashConfig& config = _service->Config();
    const std::string copy = config.CashCopyVersion > 0 ? config.CashCopyText : std::string(DefaultCashCopy);
    SetLanguageBoundText(*_cashCopyLabel, [copy] { return CashCopy(copy); });
    const int noAdsHours = isRewardTaken ? 0 : _service->LinkNoAdsHours();
    // Must follow ShowRewards, which sets the gold row's x: the line copies it, -120 beside a
    // chest and 0 without one.
    PlaceNoAdsLine(noAdsHours > 0);
    _noAdsLabel->SetText(Format("{0}h", noAdsHours));
}

void FreeCashLinkPopup::ShowRewards(const FreeCashGrant& rewards, const char* caption)
{
    SetLanguageBoundText(*_rewardsCaption, [caption] { return Loc::Get(caption); });
    _goldLabel->SetText(Format("{0:N0}", rewards.Gold));
    // The chest holds the reward's items; without any there is nothing in it to show.
    const bool hasChest = !rewards.Items.empty();
    _chest->SetActive(hasChest);
    _chestInfo->SetActive(hasChest);
    if (!hasChest)
        HideChestTooltip(false);
    _goldRow->SetAnchoredX(hasChest ? GoldRowBesideChestX : 0.0f);
}

void FreeCashLinkPopup::PlaceNoAdsLine(bool shown)
{
    _noAdsSlot->SetActive(shown);
    _goldRow->SetAnchoredY(shown ? GoldRowOverNoAdsY : GoldRowY);
    // Under the gold row, and so clear of the chest beside it.
    _noAdsSlot->SetAnchoredX(_goldRow->AnchoredPosition().x);
}

void FreeCashLinkPopup::OnLink()
{
    FreeCashEntry::Track(_trigger, FreeCashPopupAction::LinkClick, Details());
    if (!_service)
        return;
    if (_service->CanClaimLinkReward())
    {
        Claim();
        return;
    }
    if (_manager->Status() != FreeCashLinkStatus::Eligible)
        return;
    // Set before StartLinking, because a state change raised inside that call runs Refresh, which
    // has to know already that the link began here.
    _linkStarted = true;
    _manager->StartLinking();
    Guarded("[FreeCash] Report failed", [] { Analytics::AnalyticsEvents::FreeCashLinkOpened(); });
}

void FreeCashLinkPopup::Claim()
{
    // Read before the claim, so that the event and the reward display carry the terms as they
    // stood, and before Close, since OnRelease clears _service.
    const int noAdsHours = _service->LinkNoAdsHours();
    const int copyVersion = _service->Config().CashCopyVersion;
    const bool inLobby = InLobby();
    // Without a grant the popup stays open and no claim is reported.
    const std::optional<FreeCashGrant> grant = _service->ClaimLinkReward();
    if (!grant)
        return;
    FreeCashEntry::Track(_trigger, FreeCashPopupAction::Claim,
                         {.linkGold = grant->Gold, .copyVer = copyVersion, .linkNoAdsHours = noAdsHours});
    // From here on only locals are used, as closing may release the popup.
    Close();
    Store::RewardDisplay display = Store::RewardDisplay::ForReward(*grant, grant->ProfileItemIds, ProfileIcon);
    display.AdsRemove = noAdsHours >= 1;
    std::function<void()> onTaken;
    if (inLobby)
        onTaken = OpenPostLinkMissionPopup;
    Store::PurchaseCompletePresenter::TryShow<FreeCashRewardPopup>(display, std::move(onTaken));
}

void FreeCashLinkPopup::CloseByPlayer()
{
    FreeCashEntry::Track(_trigger, FreeCashPopupAction::Close, Details());
    Close();
}

void FreeCashLinkPopup::FillChestTooltip(const FreeCashGrant& grant)
{
    // Walks the slots rather than the items: with two items, slots 0 and 1 are filled and the rest
    // hidden, and items past the last slot aren't shown. The icon's parent is the slot, so its
    // count goes with it.
    for (int index = 0; index < CountOf(_chestItemIcons); ++index)
    {
        const bool shown = index < CountOf(grant.Items);
        UiRect::Of(_chestItemIcons[index]->Object()).Parent()->SetActive(shown);
        if (!shown)
            continue;
        _chestItemIcons[index]->SetSprite(RewardIcons::OfItem(grant.Items[index].Item));
        _chestItemCounts[index]->SetText(Format("x{0}", grant.Items[index].Count));
    }
}

void FreeCashLinkPopup::ToggleChestTooltip()
{
    if (_chestTooltip->Object().IsActiveSelf())
        HideChestTooltip(true);
    else
        ShowChestTooltip();
}

void FreeCashLinkPopup::ShowChestTooltip()
{
    // A hide still under way would otherwise end by switching off the tooltip that is being shown.
    _chestTooltipTween.Kill();
    SceneObject& tooltip = _chestTooltip->Object();
    GroupAlpha& alpha = tooltip.GetOrAdd<GroupAlpha>();
    tooltip.SetActive(true);
    tooltip.SetLocalScale(ChestTooltipPopFrom);
    alpha.SetAlpha(0.0f);
    // The fade takes 0.4 of 0.26 s, about 0.1 s, so the bubble is opaque well before its scale
    // settles.
    _chestTooltipTween = Sequence(tooltip)
                             .Append(Tween::Scale(tooltip, 1.0f, ChestTooltipShowDuration).Ease(Ease::OutBack, 2.6f))
                             .Join(UiTween::Fade(alpha, 1.0f, ChestTooltipShowDuration * 0.4f).Ease(Ease::OutQuad));
    _chestTooltipTween.Unscaled();
}

void FreeCashLinkPopup::HideChestTooltip(bool animated)
{
    _chestTooltipTween.Kill();
    SceneObject& tooltip = _chestTooltip->Object();
    GroupAlpha& alpha = tooltip.GetOrAdd<GroupAlpha>();
    const auto hide = [&tooltip, &alpha] {
        tooltip.SetLocalScale(1.0f);
        alpha.SetAlpha(1.0f);
        tooltip.SetActive(false);
    };
    // With nothing to animate, the end state is set at once: inactive, but back at full size and
    // alpha.
    if (!animated || !tooltip.IsActiveSelf())
    {
        hide();
        return;
    }
    // The callback holds a Ref and tests it, since the tooltip may be gone by the time the tween
    // ends.
    _chestTooltipTween =
        Sequence(tooltip)
            .Append(Tween::Scale(tooltip, ChestTooltipPopFrom, ChestTooltipHideDuration).Ease(Ease::InQuad))
            .Join(UiTween::Fade(alpha, 0.0f, ChestTooltipHideDuration))
            .AppendCallback([tooltip = Ref<SceneObject>(tooltip)] {
                if (!tooltip)
                    return;
                tooltip->SetLocalScale(1.0f);
                tooltip->Get<GroupAlpha>()->SetAlpha(1.0f);
                tooltip->SetActive(false);
            });
    _chestTooltipTween.Unscaled();
}

void FreeCashLinkPopup::OnOpenComplete()
{
    UI_Popup::OnOpenComplete();
    FreeCashMoneyShower::PlayFor(_moneyShower, _moneyShowerTemplate, RootRect());
}

void FreeCashLinkPopup::OnRelease()
{
    FreeCashMoneyShower::StopFor(_moneyShower);
    HideChestTooltip(false);
    // Null when Set never ran; otherwise the subscription has to go before the pointer does, or
    // the manager would go on calling a released popup.
    if (_manager)
        _manager->StateChanged.Remove(this, &FreeCashLinkPopup::Refresh);
    _manager = nullptr;
    _service = nullptr;
    UI_Popup::OnRelease();
}
} // namespace Pourwell::FreeCash
