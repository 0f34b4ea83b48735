/*
 * Connects the server session and the boot login to the cloud save, the profile and the popups, by
 * filling their hook objects and subscribing to two events. The services and the UI are looked up
 * inside the lambdas, when a hook runs, so binding itself does not ask for them.
 */
#include "app/boot/account_bindings.h"

#include "account/cloud/cloud_save_service.h"
#include "account/profile/profile_runtime.h"
#include "account/ui/session_popups.h"
#include "app/boot/boot_login.h"
#include "app/root/game_services.h"
#include "app/save/save_health.h"
#include "server/server_hooks.h"
#include "ui/scenes/scene_loader.h"
#include "ui/ui_manager.h"

namespace Pourwell
{
namespace
{
using Account::CloudSaveService;
using Account::SessionBusyPopup;

void BindSession()
{
    Server::ServerHooks& hooks = Server::ServerHooks::Get();
    hooks.mergeServerSummaries = [](int firstTryWins, int longestWinStreak, bool replaceLocalAccount) {
        return Profile::ProfileRuntime::Stats()
            .MergeServerSummaries(firstTryWins, longestWinStreak, replaceLocalAccount)
            .LocalChanged;
    };
    hooks.reconcileCloudSave = [](std::stop_token cancel) {
        return CloudSaveService::Instance().ReconcileAfterLoginAsync(cancel);
    };
    hooks.scheduleCloudUpload = [] { CloudSaveService::Instance().ScheduleUpload(); };
    hooks.isCloudUploadSending = [] { return CloudSaveService::Instance().IsUploading(); };
    // The caller learns only whether a popup came of the call.
    hooks.openSessionExpiredPopup = [] {
        return static_cast<bool>(GameServices::UI().OpenPopup<Account::SessionExpiredPopup>());
    };
    // The unary plus turns a lambda without captures into a plain function pointer.
    SaveHealth::KeepsFailing.Add(+[] { Account::SaveProblemPopup::OpenNextFrame(Account::SaveProblem::CannotSave); });
    // Popups do not have to outlive a scene: each scene that becomes visible brings back the
    // unread save problem first, then the expired session.
    SceneLoader::SceneVisible.Add(+[](SceneName scene) {
        Account::SaveProblemPopup::ReopenUnread();
        // The title, to which the popup leads, logs in again and so ends the expiry itself.
        if (scene != SceneName::LoadingScene)
            Account::SessionExpiredPopup::ReopenWhileExpired();
    });
}

void BindLogin()
{
    BootLoginHooks& hooks = BootLoginHooks::Get();
    hooks.openSessionBusy = [] { GameServices::UI().OpenPopup<SessionBusyPopup>(); };
    // Looks the popup up instead of opening it, so openSessionBusy has to run before this hook,
    // and closeSessionBusy after the wait.
    hooks.waitForRetry = [](std::stop_token cancel) {
        return GameServices::UI().GetPopup<SessionBusyPopup>()->WaitForRetryAsync(cancel);
    };
    hooks.closeSessionBusy = [] { GameServices::UI().ClosePopups<SessionBusyPopup>(); };
    // The guest login is handed over as a function, not as a running task, so the cloud save
    // service can start it once it holds the conflict.
    hooks.holdConflict = [](const Server::AccountConflictException& conflict, std::function<Task<>()> guestLogin) {
        return CloudSaveService::Instance().HoldConflictAcrossGuestLoginAsync(conflict, std::move(guestLogin));
    };
}
} // namespace

void BindAccount()
{
    BindSession();
    BindLogin();
}
} // namespace Pourwell
