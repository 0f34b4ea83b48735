#pragma once

#include "engine/tasks/task.h"
#include "ui/ui_popup.h"

namespace Pourwell
{
class LocText;
class UI_Toggle;
} // namespace Pourwell

namespace Pourwell::Account
{
/// The settings behind a stage's pause button, with the ways out of the stage.
class SettingPopup final : public UI_Popup
{
public:
    /// With the popup that takes this one's place as the pause screen. Its subscribers last for one opening.
    Event<UI_Popup&> PauseReplacementOpened;

    static void RestorePurchases();
    /// Asks the store to restore purchases and ends, once it has answered, with the text key of how it went; with an
    /// empty one when the store was busy and took no restore.
    static Task<std::string> RestorePurchasesAsync(std::stop_token cancel);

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
    Task<> RestoreAndAnswer();
    /// An empty key hides the line.
    void ShowRestoreStatus(const std::string& key);

    Ref<UI_Toggle> _musicToggle;
    Ref<UI_Toggle> _sfxToggle;
    Ref<UI_Toggle> _hapticToggle;
    Ref<UiRect> _body;
    Ref<UiRect> _footer;
    Ref<UiRect> _stageButtons;
    Ref<UiRect> _serviceButtons;
    Ref<LocText> _restoreStatus;
    bool _isRestoring = false;
};
} // namespace Pourwell::Account
