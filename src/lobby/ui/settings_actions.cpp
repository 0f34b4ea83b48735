/*
 * Supplies the buttons of the settings panel with the game's real operations. Standard fills a
 * table of functions: the plain actions open pages, mail or a popup, while the status operations
 * written here are coroutines that await an account or cloud service and turn its outcome into the
 * text key of a status. CheckCloud can go one step further and wait for the player to answer a
 * popup. These coroutines hand their stop token on to whatever they await.
 */
#include "lobby/ui/settings_actions.h"

#include "account/cloud/account_flows.h"
#include "account/shell/support.h"
#include "account/ui/account_delete_popup.h"
#include "account/ui/cloud_popups.h"
#include "account/ui/setting_popup.h"
#include "app/root/game_services.h"
#include "engine/tasks/wait.h"
#include "localization/loc_key.h"
#include "platform/social/social_manager.h"
#include "server/deletion/account_deletion_runtime.h"
#include "server/game_server.h"
#include "ui/ui_manager.h"

namespace Pourwell::Lobby
{
namespace
{
using Account::CloudManualResult;
using Account::CloudSaveService;

void OpenAccountDeletion()
{
    if (const auto popup = GameServices::UI().OpenPopup<Account::AccountDeletePopup>())
        popup->Prepare();
}

Task<std::string> LinkAccount(std::stop_token cancel)
{
    const bool linked = co_await Account::SocialLinkFlow::LinkAndRestartAsync(cancel);
    co_return linked ? LocKey::Cloud_StatusSignedIn : LocKey::Cloud_StatusSignInFailed;
}

Task<std::string> SaveToCloud(std::stop_token cancel)
{
    switch (co_await CloudSaveService::Instance().SaveNowAsync(cancel))
    {
    case CloudManualResult::NotLoggedIn:
        co_return LocKey::Cloud_StatusNotLoggedIn;
    // A blocked save means that the choice between device and server data is still open, whereas
    // CheckCloud reads the same result as an expired session.
    case CloudManualResult::Blocked:
        co_return LocKey::Cloud_StatusPendingChoice;
    case CloudManualResult::UpToDate:
        co_return LocKey::Cloud_StatusUpToDate;
    case CloudManualResult::Saved:
        co_return LocKey::Cloud_StatusSaved;
    default:
        co_return LocKey::Cloud_StatusSaveFailed;
    }
}

/// Once the choice has gone, the line says what became of it: the device's data went up over the server's, or the
/// choice is still to be made.
Task<std::string> AnswerTheDataChoice(std::stop_token cancel)
{
    const Ref<Account::CloudDataChoicePopup> popup = Account::CloudDataChoicePopup::Open();
    if (!popup)
        co_return std::string();
    // Empty until the popup closes, then its IsKept. It is shared because the handler and the wait
    // both hold it, and either may outlast the other.
    const auto kept = std::make_shared<std::optional<bool>>();
    popup->OnClosed.Add([kept, popup] { *kept = popup->IsKept(); });
    // A popup destroyed without raising OnClosed would leave the value empty for good, so its loss
    // ends the wait too and counts as not kept.
    co_await Wait::Until([kept, popup] { return kept->has_value() || !popup; }, cancel);
    co_return kept->value_or(false) ? LocKey::Cloud_StatusSaved : LocKey::Cloud_StatusPendingChoice;
}

Task<std::string> CheckCloud(std::stop_token cancel)
{
    switch (co_await CloudSaveService::Instance().CheckServerForRestoreAsync(cancel))
    {
    case CloudManualResult::NotLoggedIn:
        co_return LocKey::Cloud_StatusNotLoggedIn;
    case CloudManualResult::Blocked:
        co_return LocKey::Cloud_StatusSessionExpired;
    case CloudManualResult::UpToDate:
        co_return LocKey::Cloud_StatusUpToDate;
    case CloudManualResult::NoServerData:
        co_return LocKey::Cloud_StatusNoData;
    case CloudManualResult::Different:
        co_return co_await AnswerTheDataChoice(cancel);
    default:
        co_return LocKey::Cloud_StatusCheckFailed;
    }
}

} // namespace

SettingsActions SettingsActions::Standard()
{
    SettingsActions actions;
    // The functions themselves are stored, not their answers, so the panel gets the current state
    // whenever it asks.
    actions.isSignInSupported = Platform::SocialManager::IsSupported;
    actions.isLinked = Server::GameServer::IsSocialLinked;
    actions.canDeleteAccount = Server::AccountDeletionRuntime::CanStart;
    actions.openTerms = Account::SupportLinkPolicy::OpenTerms;
    actions.openPrivacy = Account::SupportLinkPolicy::OpenPrivacy;
    actions.contactSupport = [] { Account::SupportMail::Contact(); };
    actions.restorePurchases = Account::SettingPopup::RestorePurchasesAsync;
    actions.openAccountDeletion = OpenAccountDeletion;
    actions.linkAccount = LinkAccount;
    actions.saveToCloud = SaveToCloud;
    actions.checkCloud = CheckCloud;
    return actions;
}
} // namespace Pourwell::Lobby
