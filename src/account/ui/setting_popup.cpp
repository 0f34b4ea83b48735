/*
 * Builds the settings popup and handles its switches, links and two footers. BuildLayout creates
 * both footers once and keeps references to them. OnEnable then picks one by scene, adjusts the
 * height and reads the switches from Setting again, while a tap on a switch goes straight to
 * Setting. With a game started, home and retry both lead through OpenGiveUp, which replaces this
 * popup with StageFailedPopup; otherwise they load the scene directly. A restore of purchases runs
 * as a task over several frames, with _isRestoring marking it so that its status line survives a
 * new enabling.
 */
#include "account/ui/setting_popup.h"

#include "account/shell/support.h"
#include "account/ui/message_layout.h"
#include "app/root/game_services.h"
#include "app/settings/setting.h"
#include "base/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/system/application.h"
#include "engine/tasks/wait.h"
#include "game_scene/ui/fail/stage_failed_popup.h"
#include "game_scene/ui/running_stage.h"
#include "lobby/ui/settings_rows.h"
#include "localization/loc.h"
#include "localization/loc_text.h"
#include "store/iap_service.h"
#include "store/store_runtime.h"
#include "ui/scenes/scene_transitions.h"
#include "ui/ui_manager.h"

namespace Pourwell::Account
{
namespace
{
using Game::RunningStage;

// The toggle sits inside a well, its parent, and it is the well that gets placed. Rows are 146
// apart from 40 below the top: row 0 lands at -40, row 2 at -332.
UI_Toggle& AddSwitch(UiRect& card, int row, const std::string& name, const char* iconKey, const char* captionKey)
{
    UI_Toggle& toggle = Lobby::SwitchRow(card, name, iconKey, captionKey);
    UiRect& well = UiRect::Of(*toggle.Object().Parent());
    well.Place(Anchor::Top, {0.0f, -40.0f - 146.0f * static_cast<float>(row)}, well.Size());
    return toggle;
}

constexpr Vec2 PopupSize{900.0f, 1030.0f};
constexpr float FooterHeight = 230.0f;
/// The room that the answer of a restore takes above the service buttons, which the popup grows by outside a stage.
constexpr float StatusHeight = 70.0f;
} // namespace

void SettingPopup::BuildLayout()
{
    const Kit::PopupFrame frame = Kit::Popup(
        RootRect(), {.title = Kit::Key(LocKey::Settings_Title), .size = PopupSize, .footerHeight = FooterHeight});
    frame.closeButton->SetEvent(this, &SettingPopup::Close);
    _body = frame.body;
    _footer = frame.footer;
    UiRect& card = frame.card;
    _musicToggle = AddSwitch(card, 0, "Music", "common/glyph_music", LocKey::Settings_Music).SetEvent(Setting::SetBGM);
    _sfxToggle = AddSwitch(card, 1, "Sound", "common/glyph_sound", LocKey::Settings_Sound).SetEvent(Setting::SetSFX);
    _hapticToggle = AddSwitch(card, 2, "Vibration", "common/glyph_vibration", LocKey::Settings_Vibration)
                        .SetEvent(Setting::SetHaptic);

    constexpr Vec2 LinkSize{350, 110};
    Kit::TextButton(card, "PrivacyButton", Kit::Key(LocKey::Settings_Privacy), {{-190, 50}, LinkSize, Anchor::Bottom},
                    Tone::Blue)
        .button.AddEvent(SupportLinkPolicy::OpenPrivacy);
    Kit::TextButton(card, "TermsButton", Kit::Key(LocKey::Settings_Terms), {{190, 50}, LinkSize, Anchor::Bottom},
                    Tone::Blue)
        .button.AddEvent(SupportLinkPolicy::OpenTerms);
    BuildContextButtons(frame.footer);
}

void SettingPopup::BuildContextButtons(UiRect& footer)
{
    _stageButtons = Kit::Fill(footer, "Stage");
    Kit::IconTextButton(*_stageButtons, "HomeButton", "common/glyph_home", Kit::Key(LocKey::Common_Home), LeftButtonBox,
                        Tone::Red)
        .button.SetEvent(this, &SettingPopup::GoHome);
    Kit::IconTextButton(*_stageButtons, "RetryButton", "common/glyph_retry", Kit::Key(LocKey::Common_Retry),
                        RightButtonBox)
        .button.SetEvent(this, &SettingPopup::Retry);

    _serviceButtons = Kit::Fill(footer, "Service");
    // The top 70 units of the service footer stay free for the status line, so the buttons start
    // below it. OnEnable grows the footer by the same StatusHeight to make up for this.
    UiRect& buttons = Kit::Fill(*_serviceButtons, "Buttons", {.top = StatusHeight});
    Kit::TextButton(buttons, "SupportButton", Kit::Key(LocKey::Settings_Service), LeftButtonBox).button.AddEvent([] {
        SupportMail::Contact();
    });
    Kit::TextButton(buttons, "RestoreButton", Kit::Key(LocKey::Settings_Restore), RightButtonBox)
        .button.SetEvent(this, &SettingPopup::RestoreAndAnswer);
    const Kit::Box statusBox{{0.0f, -10.0f}, {_serviceButtons->Size().x, StatusHeight}, Anchor::Top};
    Label& status = Kit::Text(*_serviceButtons, "RestoreStatus", Kit::Key(LocKey::Store_Restoring), statusBox, 42.0f);
    // The LocText is kept, not the label, because later answers are set by localization key.
    _restoreStatus = status.Object().Get<LocText>();
    status.Object().SetActive(false);
}

void SettingPopup::OnEnable()
{
    UI_Popup::OnEnable();
    _musicToggle->SetIsOn(Setting::BGMOn(), false);
    _sfxToggle->SetIsOn(Setting::SFXOn(), false);
    _hapticToggle->SetIsOn(Setting::HapticOn(), false);

    // The scene decides here, not whether a game has started, so the stage footer also shows
    // before the first move of a stage. GoHome and Retry tell these two cases apart themselves.
    const bool isInGame = Scenes::Active().Name() == EnumName(SceneName::GameScene);
    _stageButtons->SetActive(isInGame);
    _serviceButtons->SetActive(!isInGame);
    // Outside a stage the body becomes 1030 + 70 = 1100 high and the footer 230 + 70 = 300. Both
    // heights are set from the constants each time, so repeated openings do not add up.
    const float statusRoom = isInGame ? 0.0f : StatusHeight;
    _body->SetHeight(PopupSize.y + statusRoom);
    _footer->SetHeight(FooterHeight + statusRoom);
    // An answer left from an earlier opening is hidden, but the line of a restore that is still
    // running stays.
    if (!_isRestoring)
        ShowRestoreStatus({});
}

void SettingPopup::OnRelease()
{
    // Without this, a listener from one opening would also be called for a replacement raised in a
    // later one.
    PauseReplacementOpened.Clear();
    UI_Popup::OnRelease();
}

// Only starts the restore, and does nothing while the store is busy. The outcome has to be read
// from RestoreState.
void SettingPopup::RestorePurchases()
{
    if (Store::IIapService& iap = Store::StoreRuntime::Iap(); !iap.IsBusy())
        iap.RestorePurchases();
}

Task<std::string> SettingPopup::RestorePurchasesAsync(std::stop_token cancel)
{
    Store::IIapService& iap = Store::StoreRuntime::Iap();
    // RestorePurchases does not tell whether it started anything, so the busy store is caught here
    // first. Otherwise the loop below would report on a state that this call did not bring about.
    if (iap.IsBusy())
        co_return std::string();
    RestorePurchases();
    // The store answers on a later frame.
    while (iap.RestoreState() == Store::PurchaseRestore::Running)
        co_await Wait::NextFrame(cancel);
    // Any final state other than Restored counts as a failure.
    co_return iap.RestoreState() == Store::PurchaseRestore::Restored ? LocKey::Store_Restored
                                                                     : LocKey::Store_RestoreFailed;
}

Task<> SettingPopup::RestoreAndAnswer()
{
    // A second tap during a restore finds the flag already set and ends here, leaving the first
    // task to answer.
    if (std::exchange(_isRestoring, true))
        co_return;
    ShowRestoreStatus(LocKey::Store_Restoring);

    // This key stands if the wait throws, so an exception is shown to the player as a failed
    // restore.
    std::string outcomeKey = LocKey::Store_RestoreFailed;
    try
    {
        // The wait is tied to the exit of the application, not to this popup, so closing the popup
        // does not cancel it.
        outcomeKey = co_await RestorePurchasesAsync(Application::ExitToken());
    }
    catch (const std::exception& error)
    {
        Log::Warning("[SettingPopup] The restore of purchases failed: {0}", error);
    }

    _isRestoring = false;
    if (IsAlive())
        ShowRestoreStatus(outcomeKey);
}

// When the store was busy the outcome key is empty, so the line disappears instead of claiming
// success or failure.
void SettingPopup::ShowRestoreStatus(const std::string& key)
{
    if (!_restoreStatus)
        return;
    if (!key.empty())
        _restoreStatus->SetKey(key);
    _restoreStatus->Object().SetActive(!key.empty());
}

// A started game is not left at once: the player first gets the give-up popup. Before the start
// the lobby loads directly.
void SettingPopup::GoHome()
{
    if (RunningStage::IsGameStarted())
        OpenGiveUp(false);
    else
        SceneTransitions::LoadWithDiru(SceneName::LobbyScene);
}

void SettingPopup::Retry()
{
    if (RunningStage::IsGameStarted())
    {
        OpenGiveUp(true);
        return;
    }
    Close();
    // The time scale is global and would otherwise carry over into the reloaded stage.
    Time::SetScale(1.0f);
    RunningStage::ReloadForLevel(RunningStage::CurrentLevelIndex());
}

// Swaps this popup for StageFailedPopup, set up for a restart or for an exit. If that popup does
// not open, or refuses the level, the settings stay open and no event is raised.
void SettingPopup::OpenGiveUp(bool restarts)
{
    const auto popup = GameServices::UI().OpenPopup<Game::StageFailedPopup>();
    if (!popup)
        return;
    const int level = RunningStage::CurrentLevelIndex();
    if (!(restarts ? popup->SetRestart(level) : popup->SetExit(level)))
    {
        GameServices::UI().ClosePopup(popup);
        return;
    }
    // The event goes out before Close, because OnRelease clears the subscribers and they would
    // miss the replacement.
    PauseReplacementOpened.Raise(*popup);
    Close();
}
} // namespace Pourwell::Account
