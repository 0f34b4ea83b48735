#pragma once

#include "store/reward_display.h"
#include "store/ui/common/offer_popup.h"
#include "store/ui/common/reward_labels.h"
#include "ui/widgets/second_ticker.h"

namespace Pourwell::Store
{
class GiftBoxIntro;

/// The base of the offers that sell one pack and give a second to whoever has bought the first.
class OnePlusOnePackPopup : public OfferPopup
{
public:
    static constexpr std::string_view TriggerAutoFirst = "auto_first";
    static constexpr std::string_view TriggerAutoLast = "auto_last";
    static constexpr std::string_view TriggerLobbyIcon = "lobby_icon";
    static constexpr std::string_view TriggerStoreSlot = "store_slot";
    static constexpr std::string_view TriggerPeriodEnd = "period_end";
    static constexpr std::string_view TriggerDev = "dev";
    static constexpr std::string_view PlacePopup = "popup";
    static constexpr std::string_view PlaceStoreSlot = "store_slot";

    /// A preview reports nothing, and stays open when the offer is over.
    bool IsPreview() const { return _preview; }

    void PlayOpenAnimation() override;
    /// The gift box is its opening: until its goods and buttons have come out of it.
    bool IsComingIn() const override;
    void OnRelease() override;

protected:
    struct Look
    {
        std::string titleKey;
        /// The variant of the box's pictures.
        std::string box;
        Tone paidTone = Tone::Blue;
        Tone freeTone = Tone::Green;
        /// A sleigh brings the box through a snowy night.
        bool isWinter = false;
    };

    /// Returns the sheet that holds the free half's goods.
    UiRect& BuildPack(const Look& look);
    void Open(std::string_view trigger, bool preview);

    virtual IAPProductID ProductId() const = 0;
    virtual bool IsPurchased() const = 0;
    virtual bool IsFreeClaimed() const = 0;
    virtual void BindRewards(const RewardLabels& paid, const RewardLabels& free) = 0;
    /// Nothing once the offer is over.
    virtual std::optional<std::int64_t> TryGetRemaining() const = 0;
    virtual bool IsOwnProduct(IAPProductID id) const = 0;
    virtual void OnPurchased(IAPProductID id) = 0;
    /// Nothing when nothing was claimed.
    virtual std::optional<RewardDisplay> ClaimFree() = 0;
    virtual void TrackAction(int level, std::string_view trigger, std::string_view action) const = 0;

private:
    void Refresh() override;
    void OnGranted(IAPProductID id) override;
    void OnUpdate() override;
    bool RefreshTimer() const;
    void OnBuy();
    void OnClaim();
    void Report(std::string_view action) const;
    SceneObject& ResetClaimButton() const;

    Ref<UI_Button> _buyButton;
    Ref<UI_Button> _claimButton;
    Ref<Label> _priceText;
    Ref<Label> _claimText;
    Ref<Label> _timerText;
    Ref<SceneObject> _freeLock;
    RewardLabels _paid;
    RewardLabels _free;
    Ref<GiftBoxIntro> _intro;

    std::string _trigger;
    bool _preview = false;
    /// Its offer has been chosen: Set may refuse to.
    bool _isOpen = false;
    bool _closeTracked = false;
    SecondTicker _ticker;
};
} // namespace Pourwell::Store
