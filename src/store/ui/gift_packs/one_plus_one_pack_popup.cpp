/*
 * Runs the shared flow of a popup with a paid half and a free half: open, buy, unlock the free
 * half, claim, close. Derived classes answer what is bought, claimed and left through virtual
 * methods, and Refresh redraws from those answers. The layout must be built and the offer chosen
 * before Open, which asks for the product and rewards at once.
 */
#include "store/ui/gift_packs/one_plus_one_pack_popup.h"

#include "events/common/ui/language_bound_text.h"
#include "localization/loc.h"
#include "store/offers/message_bottle.h"
#include "store/ui/gift_packs/gift_box_intro.h"
#include "store/ui/showcase/purchase_complete_presenter.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::Store
{
namespace
{
constexpr Vec2 UnlockPunch{0.18f, 0.18f};
constexpr float UnlockPunchDuration = 0.4f;
} // namespace

void OnePlusOnePackPopup::PlayOpenAnimation()
{
    // The gift box is its entrance. This only undoes the last closing.
    Initialize();
    _rect->Object().SetLocalScale(1.0f);
}

bool OnePlusOnePackPopup::IsComingIn() const
{
    return OfferPopup::IsComingIn() || (_intro && _intro->IsPlaying());
}

void OnePlusOnePackPopup::Open(std::string_view trigger, bool preview)
{
    _trigger = TriggerOr(trigger, TriggerLobbyIcon);
    _preview = preview;
    _closeTracked = false;
    Prepare(preview ? std::nullopt : ResolveStoreAnalyticsLevel());
    _isOpen = true;
    _buyButton->SetEvent(this, &OnePlusOnePackPopup::OnBuy);
    _claimButton->SetEvent(this, &OnePlusOnePackPopup::OnClaim);
    BindRewards(_paid, _free);
    Refresh();
    RefreshTimer();
    ResetClaimButton();
    // The intro is prepared only after rewards, price and timer are filled in, and before it is
    // played.
    _intro->PrepareIntro();
    _intro->PlayIntro();
    Report("view");
}

void OnePlusOnePackPopup::Refresh()
{
    OfferPopup::Refresh();
    const bool purchased = IsPurchased();
    ShowPrice(ProductId(), *_priceText, *_buyButton, !purchased);
    // Has to follow ShowPrice, which is handed the same label.
    if (purchased)
        _priceText->SetText(Loc::Get(LocKey::BlackFriday_Purchased));
    SetLanguageBoundText(*_claimText,
                         [purchased] { return Loc::Get(purchased ? LocKey::Common_Claim : LocKey::Common_Free); });
    _claimButton->SetInteractable(purchased && !IsBusy() && !IsFreeClaimed());
    _freeLock->SetActive(!purchased);
}

bool OnePlusOnePackPopup::RefreshTimer() const
{
    const std::optional<std::int64_t> remaining = TryGetRemaining();
    _timerText->SetText(MessageBottleOffer::FormatRemaining(remaining.value_or(0)));
    return remaining.has_value();
}

void OnePlusOnePackPopup::OnUpdate()
{
    // The timer is redrawn only on a tick. Running out of time closes the popup unless it is a
    // preview or a purchase is under way, and a popup that is not open closes on its next update.
    if (!_isOpen || (_ticker.Tick() && !RefreshTimer() && !_preview && !IsBusy()))
        Close();
}

void OnePlusOnePackPopup::OnBuy()
{
    if (IsPurchased() || !TryBuy(ProductId(), Analytics::StoreSectionId::Season))
        return;
    Report("click");
    Refresh();
}

void OnePlusOnePackPopup::OnGranted(IAPProductID id)
{
    if (!IsOwnProduct(id))
        return;
    // Reported before OnPurchased, which may move the popup to another offer. Rewards are bound
    // after it, so they match the offer that is then current.
    Report("purchase");
    OnPurchased(id);
    BindRewards(_paid, _free);
    Refresh();
    // ResetClaimButton first kills running tweens and restores scale 1, so repeated grants do not
    // punch from an already distorted size.
    Tween::PunchScale(ResetClaimButton(), UnlockPunch, UnlockPunchDuration, 6, 0.6f).Link(*this).Unscaled();
}

void OnePlusOnePackPopup::OnClaim()
{
    if (!IsPurchased() || IsFreeClaimed())
        return;
    const std::optional<RewardDisplay> display = ClaimFree();
    // Nothing was claimed, so the popup stays open and only redraws its state.
    if (!display)
        return Refresh();
    Report("claim");
    // Set before Close so that OnRelease finds it set and does not report a close on top of the
    // claim.
    _closeTracked = true;
    Close();
    PurchaseCompletePresenter::TryShow(*display);
}

void OnePlusOnePackPopup::Report(std::string_view action) const
{
    if (TracksAnalytics())
        TrackAction(AnalyticsLevel(), _trigger, action);
}

SceneObject& OnePlusOnePackPopup::ResetClaimButton() const
{
    SceneObject& button = _claimButton->Object();
    Tween::KillAll(button);
    button.SetLocalScale(1.0f);
    return button;
}

void OnePlusOnePackPopup::OnRelease()
{
    if (!std::exchange(_closeTracked, true))
        Report("close");
    _isOpen = false;
    _intro->StopIntro();
    ResetClaimButton();
    OfferPopup::OnRelease();
}
} // namespace Pourwell::Store
