#pragma once

#include "store/ui/common/store_purchase.h"
#include "ui/ui_popup.h"

namespace Pourwell::Store
{
/// The base of the popups that sell something. From Prepare to its release it follows the purchase service and the
/// store's grants.
class OfferPopup : public UI_Popup
{
public:
    bool AllowDuplicate() const override { return false; }
    void OnDimClicked() override { OnCloseClicked(); }
    void OnRelease() override;

    int AnalyticsLevel() const { return _analyticsLevel.value_or(0); }
    bool TracksAnalytics() const { return _analyticsLevel.has_value(); }

protected:
    /// Without a level it reports nothing.
    void Prepare(std::optional<int> analyticsLevel);
    /// Hands the purchase over and reports the click. The section is the catalog's unless given.
    bool TryBuy(IAPProductID id, std::optional<Analytics::StoreSectionId> section = {});
    /// Closes, and shows what the product gave in the next frame.
    void CloseAndShowRewards(IAPProductID id);
    void ShowPrice(IAPProductID id, Label& price, UI_Button& buyButton, bool onSale = true) const;
    static bool IsBusy();
    static std::string TriggerOr(std::string_view trigger, std::string_view fallback);

    /// After each purchase's end, and when the prices arrive. An override calls this one.
    virtual void Refresh();
    virtual void OnGranted(IAPProductID id) = 0;
    virtual void OnCloseClicked() { Close(); }

    Ref<UI_Button> _closeButton;
    Ref<SceneObject> _busyBlocker;

private:
    static Task<> ShowRewardsNextFrame(IAPProductID id, Vec2 origin);

    std::optional<int> _analyticsLevel;
};
} // namespace Pourwell::Store
