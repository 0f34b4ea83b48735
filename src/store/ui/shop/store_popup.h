#pragma once

#include "analytics/analytics_types.h"
#include "ui/ui_popup.h"

namespace Pourwell::Store
{
class UI_LobbyStorePanel;

/// The shop over any other screen, scrolled to the coins. The banner ad stays away while it is shown.
class StorePopup final : public UI_Popup
{
public:
    void BuildLayout();
    void Set(Analytics::StoreEntryPoint entryPoint);

    bool AllowDuplicate() const override { return false; }
    void OnRelease() override;

protected:
    bool UseScaleTransition() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<UI_Button> _closeButton;
    Ref<UI_LobbyStorePanel> _storePanel;
    bool _analyticsViewSent = false;
};
} // namespace Pourwell::Store
