#pragma once

#include "account/profile/profile_catalog.h"
#include "ui/ui_popup.h"

namespace Pourwell::Profile
{
/// Sells an avatar or a frame for gold, once its offer has ended.
class ProfileItemPurchasePopup final : public UI_Popup
{
public:
    void BuildLayout();
    void Set(const ProfileItemDefinition& item);

    bool AllowDuplicate() const override { return false; }
    bool KeepsSceneCurrency() const override { return true; }
    void OnDimClicked() override { Close(); }

private:
    void OnDisable() override;
    void Refresh();
    void OnBuy();

    Ref<Image> _icon;
    Ref<Label> _titleText;
    Ref<Label> _costText;
    ProfileItemDefinition _item;
};
} // namespace Pourwell::Profile
