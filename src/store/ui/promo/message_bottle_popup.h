/*
 * A popup whose slots each pair a product with its button, price and rewards, so one loop can bind
 * or refresh them all. BuildLayout must run before Set, because it fills the slots and the timer
 * label that Set uses.
 */
#pragma once

#include "store/offers/message_bottle.h"
#include "store/ui/common/offer_popup.h"
#include "store/ui/common/reward_labels.h"
#include "ui/effects/rest_pose.h"
#include "ui/widgets/second_ticker.h"

namespace Pourwell::Store
{
/// Sells the weekend's three bottles and the bundle of them side by side. Any one of them closes it.
class MessageBottlePopup final : public OfferPopup
{
public:
    static constexpr std::string_view TriggerAuto = "auto";
    static constexpr std::string_view TriggerIcon = "icon";

    void BuildLayout();
    void Set(std::string_view trigger = TriggerIcon);

    void OnRelease() override;

private:
    struct BottleSlot
    {
        IAPProductID ProductId{};
        Ref<UI_Button> BuyButton;
        Ref<Label> PriceText;
        RewardLabels Rewards;
    };

    void BuildBottle(UiRect& body, IAPProductID id, float x, std::string_view pictureKey);
    void BuildBundle(UiRect& body);

    void OnOpenComplete() override;
    void OnUpdate() override;
    void Refresh() override;
    void OnGranted(IAPProductID id) override;
    void OnCloseClicked() override;
    void Buy(IAPProductID id);
    void Report(std::string_view action) const;
    void HideBottles();

    std::vector<BottleSlot> _slots;
    Ref<Label> _timerText;
    std::vector<RestPose> _introBottles;
    Tween _introSequence;
    std::string _trigger;
    // Report sends nothing while this is empty.
    std::string _windowId;
    // Set by a grant and cleared by Set; it keeps a close after a purchase from being reported as
    // a refusal.
    bool _purchased = false;
    // True from the end of the opening until the release.
    bool _hasOpened = false;
    SecondTicker _ticker;
};
} // namespace Pourwell::Store
