/*
 * Connects the controls that BuildLayout() made to the SettingsActions callbacks and to the stored
 * settings. OnCreate() binds the taps once, and OnEnable() reloads the switches and the cloud
 * section. The operations that report a status share RunStatusOperation(), which holds _cloudBusy
 * while it waits, so that a second one cannot start. The status line is kept as a localization key
 * and turned into text again when the language changes.
 */
#include "lobby/ui/ui_lobby_settings_panel.h"

#include "app/settings/setting.h"
#include "base/log.h"
#include "engine/system/application.h"
#include "localization/loc.h"
#include "localization/localize_provider.h"

namespace Pourwell::Lobby
{
namespace
{
// A condition that was not supplied counts as false, so a missing callback disables its button.
bool Holds(const std::function<bool()>& condition)
{
    return condition && condition();
}

void Bind(const Ref<UI_Button>& button, std::function<void()> action)
{
    if (button)
        button->Rebind(std::move(action));
}

void SetInteractable(const Ref<UI_Button>& button, bool interactable)
{
    if (button)
        button->SetInteractable(interactable);
}
} // namespace

// BuildLayout() must have run before this: the title, the version text and the three switches are
// used without a test. The buttons may be null, which Bind() accepts.
void UI_LobbySettingsPanel::OnCreate()
{
    BindTitle();
    _versionText->SetText("v" + Application::Version());

    Bind(_termsButton, _actions.openTerms);
    Bind(_privacyButton, _actions.openPrivacy);
    Bind(_supportButton, _actions.contactSupport);
    BindStatusButton(_restoreButton, _actions.restorePurchases, LocKey::Store_Restoring, LocKey::Store_RestoreFailed);
    Bind(_deleteAccountButton, [this] { DeleteAccount(); });
    BindStatusButton(_linkAccountButton, _actions.linkAccount, LocKey::Cloud_StatusSigningIn,
                     LocKey::Cloud_StatusSignInFailed);
    BindStatusButton(_cloudSaveButton, _actions.saveToCloud, LocKey::Cloud_StatusSaving,
                     LocKey::Cloud_StatusSaveFailed);
    BindStatusButton(_cloudLoadButton, _actions.checkCloud, LocKey::Cloud_StatusChecking,
                     LocKey::Cloud_StatusCheckFailed);

    _hapticToggle->SetEvent(Setting::SetHaptic);
    _musicToggle->SetEvent(Setting::SetBGM);
    _sfxToggle->SetEvent(Setting::SetSFX);
}

void UI_LobbySettingsPanel::OnEnable()
{
    _hapticToggle->SetIsOn(Setting::HapticOn(), false);
    _musicToggle->SetIsOn(Setting::BGMOn(), false);
    _sfxToggle->SetIsOn(Setting::SFXOn(), false);
    RefreshCloudSection();
    LocalizeProvider::OnLanguageChanged.Add(this, &UI_LobbySettingsPanel::LocalizeStatus);
}

// A language change while the panel is hidden is not lost, because OnEnable() sets the status line
// anew.
void UI_LobbySettingsPanel::OnDisable()
{
    LocalizeProvider::OnLanguageChanged.Remove(this);
}

void UI_LobbySettingsPanel::BindTitle()
{
    _titleText->SetHitTarget(true);
    auto& button = _titleText->Object().GetOrAdd<Button>();
    button.SetTints(ControlTints::None());
    // The callback is looked up at the tap and not here, so the host may call SetDevMenuAccess()
    // after OnCreate().
    button.Clicked.Add(this, [this] {
        if (_devMenuAccess)
            _devMenuAccess();
    });
}

void UI_LobbySettingsPanel::BindStatusButton(const Ref<UI_Button>& button,
                                             const SettingsActions::StatusOperation& operation, const char* progressKey,
                                             const char* failureKey)
{
    Bind(button, [=, this] { RunStatusOperation(operation, progressKey, failureKey); });
}

// The parameters are taken by value because the coroutine outlives the call that started it:
// references could dangle after the first suspension.
Task<> UI_LobbySettingsPanel::RunStatusOperation(SettingsActions::StatusOperation operation, std::string progressKey,
                                                 std::string failureKey)
{
    // The exchange tests and sets the flag in one step. The restore button stays enabled during a
    // cloud save, for instance, and a tap on it ends here.
    if (std::exchange(_cloudBusy, true))
        co_return;
    RefreshCloudSection();
    ShowStatus(progressKey);

    // Starts as the failure, so an exception leaves that key in place; a normal return replaces it
    // with the operation's own outcome.
    std::string outcomeKey = failureKey;
    try
    {
        outcomeKey = co_await operation(Application::ExitToken());
    }
    catch (const std::exception& error)
    {
        Log::Warning("[UI_LobbySettingsPanel] operation failed: {0}", error);
    }

    _cloudBusy = false;
    // The panel may have been destroyed during the wait, so its widgets are not touched before
    // this test.
    if (!IsAlive())
        co_return;
    // Refreshing comes first because it writes the status line too; the other way round it would
    // wipe out the outcome.
    RefreshCloudSection();
    ShowStatus(outcomeKey);
}

void UI_LobbySettingsPanel::DeleteAccount()
{
    if (!_cloudBusy && Holds(_actions.canDeleteAccount))
        _actions.openAccountDeletion();
}

// Linking needs support and no link yet, while saving and loading need both support and a link.
// With support but no link, the line asks for one; in the other cases it is cleared.
void UI_LobbySettingsPanel::RefreshCloudSection()
{
    const bool supported = Holds(_actions.isSignInSupported);
    const bool linked = Holds(_actions.isLinked);
    SetInteractable(_linkAccountButton, supported && !linked && !_cloudBusy);
    SetInteractable(_cloudSaveButton, supported && linked && !_cloudBusy);
    SetInteractable(_cloudLoadButton, supported && linked && !_cloudBusy);
    SetInteractable(_deleteAccountButton, Holds(_actions.canDeleteAccount) && !_cloudBusy);
    ShowStatus(supported && !linked ? LocKey::Cloud_StatusNeedLink : "");
}

void UI_LobbySettingsPanel::ShowStatus(std::string_view key)
{
    _cloudStatusKey = key;
    LocalizeStatus();
}

void UI_LobbySettingsPanel::LocalizeStatus()
{
    // The text is null when the layout built no cloud section. An empty key blanks the line
    // without a lookup.
    if (_cloudStatusText)
        _cloudStatusText->SetText(_cloudStatusKey.empty() ? std::string() : Loc::Get(_cloudStatusKey));
}
} // namespace Pourwell::Lobby
