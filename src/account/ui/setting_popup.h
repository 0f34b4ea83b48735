#pragma once

#include "ui/ui_popup.h"

namespace Pourwell
{
class UI_Toggle;
}

namespace Pourwell::Account
{
/// The settings behind a stage's pause button, with the ways out of the stage.
class SettingPopup final : public UI_Popup
{
public:
    /// With the popup that takes this one's place as the pause screen. Its subscribers last for one opening.
    Event<UI_Popup&> PauseReplacementOpened;

    static void RestorePurchases();

    void BuildLayout();

    bool AllowDuplicate() const override { return false; }
    void OnDimClicked() override { Close(); }
    void OnRelease() override;

private:
    void OnEnable() override;
    void BuildContextButtons(UiRect& footer);
    void GoHome();
    void Retry();
    void OpenGiveUp(bool restarts);

    Ref<UI_Toggle> _musicToggle;
    Ref<UI_Toggle> _sfxToggle;
    Ref<UI_Toggle> _hapticToggle;
    Ref<UiRect> _stageButtons;
    Ref<UiRect> _serviceButtons;
};
} // namespace Pourwell::Account
