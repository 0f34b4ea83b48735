#pragma once

#include "engine/canvas/label.h"
#include "lobby/ui/settings_actions.h"
#include "ui/widgets/ui_button.h"
#include "ui/widgets/ui_toggle.h"

namespace Pourwell::Lobby
{
/// The three switches, the cloud section, the links and the version.
class UI_LobbySettingsPanel final : public UiComponent
{
public:
    explicit UI_LobbySettingsPanel(SettingsActions actions = SettingsActions::Standard()) : _actions(std::move(actions))
    {
    }

    /// Fills its own rectangle, which is a column as high as its content. The title belongs to the host.
    void BuildLayout(Label& title);
    /// What a tap on the title runs.
    void SetDevMenuAccess(std::function<void()> access) { _devMenuAccess = std::move(access); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildSwitches();
    void BuildCloudSection();
    void BuildLinks();
    /// The half-width buttons under the switches, of both the cloud and the links, which read at one size.
    std::vector<Ref<Label>> GridLabels() const;

    void BindTitle();
    void BindStatusButton(const Ref<UI_Button>& button, const SettingsActions::StatusOperation& operation,
                          const char* progressKey, const char* failureKey);
    Task<> RunStatusOperation(SettingsActions::StatusOperation operation, std::string progressKey,
                              std::string failureKey);
    void DeleteAccount();
    void RefreshCloudSection();
    void ShowStatus(std::string_view key);
    /// The cloud line in the current language, and again when it changes.
    void LocalizeStatus();

    SettingsActions _actions;
    Ref<Label> _titleText;
    Ref<UI_Toggle> _hapticToggle;
    Ref<UI_Toggle> _musicToggle;
    Ref<UI_Toggle> _sfxToggle;
    Ref<UI_Button> _supportButton;
    Ref<UI_Button> _termsButton;
    Ref<UI_Button> _privacyButton;
    Ref<UI_Button> _restoreButton;
    Ref<UI_Button> _linkAccountButton;
    Ref<UI_Button> _cloudSaveButton;
    Ref<UI_Button> _cloudLoadButton;
    Ref<UI_Button> _deleteAccountButton;
    Ref<Label> _versionText;
    Ref<Label> _cloudStatusText;
    std::string _cloudStatusKey;
    bool _cloudBusy = false;
    std::function<void()> _devMenuAccess;
};
} // namespace Pourwell::Lobby
