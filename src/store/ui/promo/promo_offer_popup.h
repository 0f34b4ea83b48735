#pragma once

#include "store/ui/common/offer_popup.h"
#include "store/ui/common/reward_labels.h"

namespace Pourwell
{
class UI_PopupDecoBurst;
} // namespace Pourwell

namespace Pourwell::Store
{
/// The base of the popups that sell one product, and close when it is granted.
class PromoOfferPopup : public OfferPopup
{
public:
    IAPProductID ProductId() const { return _productId; }
    void SetProduct(IAPProductID id) { _productId = id; }
    void Set();
    void PlayDecoBurst() const;

    void OnRelease() override;

protected:
    /// The frame that the promotions share: a picture of a scene, a tray below it, and the price.
    struct Frame
    {
        UiRect& body;
        UiRect& scene;
        UiRect& tray;
    };

    Frame BuildFrame(const std::string& titleKey, std::string_view sceneKey, Tone tone, Tone titleTone = Tone::Gold);
    /// Fills the tray with the tiles of the product's goods, which Set then binds.
    void BuildRewards(UiRect& tray);

    virtual void PlayEntrance() { PlayDecoBurst(); }
    virtual void OnViewed() {}
    virtual void OnPurchaseClicked() {}
    virtual void OnPurchased() {}
    virtual void OnActuallyClosed() {}
    /// Its product has been granted since Set.
    bool IsPurchased() const { return _purchased; }

    void OnOpenComplete() override;
    void Refresh() override;

    Ref<UI_Button> _buyButton;
    Ref<UI_PopupDecoBurst> _decoBurst;
    std::optional<RewardLabels> _rewards;

private:
    void OnBuy();
    void OnGranted(IAPProductID id) override;

    IAPProductID _productId{};
    Ref<Label> _priceText;
    bool _purchased = false;
};
} // namespace Pourwell::Store
