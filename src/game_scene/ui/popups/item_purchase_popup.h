#pragma once

#include "game_scene/ui/popups/stage_popup.h"
#include "simulation/items/diru_item_type.h"

namespace Pourwell::Game
{
/// Sells a pack of one item, for gold or for an ad.
class ItemPurchasePopup final : public StagePopup
{
public:
    void BuildLayout();
    bool Initialize() override;
    void OnDimClicked() override { Close(); }
    bool KeepsSceneCurrency() const override { return true; }

    /// Throws RangeError for a level below 1, and for what is no item.
    void Set(Core::DiruItemType item, int analyticsLevel, bool trackAnalytics);
    /// In this opening.
    bool HasCompletedPurchase() const { return _hasCompletedPurchase; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    void OnBuy();
    void OnAdBuy();
    void TrackPurchase() const;
    void CompletePurchase();

    Ref<Image> _icon;
    Ref<Label> _amountText;
    Ref<Label> _nameText;
    Ref<Label> _descriptionText;
    Ref<Label> _costText;
    Ref<UI_Button> _buyButton;
    Ref<UI_Button> _adButton;
    Ref<UI_Button> _closeButton;

    Core::DiruItemType _target = Core::DiruItemType::FreezeTimer;
    int _analyticsLevel = 1;
    bool _tracksAnalytics = false;
    bool _hasCompletedPurchase = false;
    bool _adBusy = false;
};
} // namespace Pourwell::Game
