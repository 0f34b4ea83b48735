#pragma once

#include "ui/ui_popup.h"

namespace Pourwell::Lobby
{
class UI_LobbySettingsPanel;

/// The popup around the settings panel.
class LobbySettingsPopup final : public UI_Popup
{
public:
    void BuildLayout();
    /// A tap on the title runs devMenuAccess.
    void Set(std::function<void()> devMenuAccess = {});

    bool AllowDuplicate() const override { return false; }
    void OnDimClicked() override { Close(); }
    void OnRelease() override;

private:
    Ref<UI_LobbySettingsPanel> _panel;
    Ref<UI_Button> _closeButton;
};
} // namespace Pourwell::Lobby
