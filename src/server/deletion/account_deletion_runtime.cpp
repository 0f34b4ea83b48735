/*
 * Joins the deletion service to the game server, the socket and the hooks, and settles a marker
 * left by an earlier attempt. Every settlement compares the marked user with the one logged in.
 * During a loading sequence this is left to RecoverAfterLogin and NotifyLoadingFinished; outside
 * one, a login triggers it a frame later. Hook has to run before the first login, or that login's
 * sync event is missed.
 */
#include "server/deletion/account_deletion_runtime.h"

#include "base/log.h"
#include "engine/tasks/wait.h"
#include "server/deletion/account_delete_copy.h"
#include "server/server_availability.h"
#include "server/server_hooks.h"
#include "server/socket/game_socket_runtime.h"

namespace Pourwell::Server
{
namespace
{
struct DeletionState
{
    // Declared before the service, which keeps a reference to it: members are built in this order
    // and destroyed in reverse.
    EnginePrefsAccountDeletionMarker marker;
    AccountDeletionService service{GameServer::DeleteAccountAsync, marker, GameServer::UserId,
                                   AccountDeletionRuntime::BlockReason, GameSocketRuntime::Stop};
    bool hooked = false;
    bool inLoading = false;
    // Lets ResolvePending ask for a restart only once, so a wipe that fails and leaves the marker
    // does not restart the game in a loop.
    bool restartTried = false;
};

DeletionState& State()
{
    return EngineState<DeletionState>();
}

AccountDeletionBootStep PendingStep()
{
    return AccountDeletionService::DecideBoot(State().marker.PendingUserId(), GameServer::UserId());
}

/// The marker goes only once the saved data has. Without the hooks this throws, and it stays.
void WipeLocalData(AccountWipe wipe)
{
    ServerHooks::Get().resetSavedState(wipe);
    State().marker.Clear();
    ServerHooks::Get().resetRuntimeState();
}

void ResolvePending()
{
    const AccountDeletionBootStep step = PendingStep();
    const auto& restart = ServerHooks::Get().restartWithLocalReset;
    // The marked user could log in again, so the account still exists and the local data stays.
    // With another user, the wipe has to run inside a restart.
    if (step == AccountDeletionBootStep::KeepLocal)
        State().marker.Clear();
    else if (step == AccountDeletionBootStep::WipeLocal && restart && !std::exchange(State().restartTried, true))
        restart(AccountDeletionRuntime::RecoverAfterLogin);
}

/// A loading sequence that starts in this frame takes over.
Task<> ResolveNextFrame()
{
    co_await Wait::NextFrame();
    // Checked again because a loading sequence may have begun during the wait.
    if (!State().inLoading)
        ResolvePending();
}

void OnSynced()
{
    const AccountDeletionBootStep step = PendingStep();
    // Done at once and not in the next frame: Apply flushes purchases and properties right after
    // this event, which would send the deleted user's queue under the new account.
    if (step == AccountDeletionBootStep::WipeLocal)
        GameServer::DropPendingQueues();
    if (step != AccountDeletionBootStep::None && !State().inLoading)
        ResolveNextFrame();
}
} // namespace

AccountDeletionService& AccountDeletionRuntime::Service()
{
    return State().service;
}

IAccountDeletionMarker& AccountDeletionRuntime::Marker()
{
    return State().marker;
}

bool AccountDeletionRuntime::CanStart()
{
    return ServerAvailability::IsConnected() && !Service().IsRunning();
}

bool AccountDeletionRuntime::IsPending()
{
    return !Marker().PendingUserId().empty();
}

std::optional<std::string> AccountDeletionRuntime::BlockReason()
{
    const ServerHooks& hooks = ServerHooks::Get();
    // The first reason that applies wins, in the order connection, running upload, mailbox. An
    // unset hook blocks nothing.
    if (!ServerAvailability::IsConnected())
        return ServerAvailability::UnavailableMessage();
    if (hooks.isCloudUploadSending && hooks.isCloudUploadSending())
        return AccountDeleteCopy::CloudBusy();
    return hooks.mailboxBlockReason ? hooks.mailboxBlockReason() : std::nullopt;
}

void AccountDeletionRuntime::Hook()
{
    if (std::exchange(State().hooked, true))
        return;
    // Set before the subscription, so the first login's sync leaves the marker to the loading
    // sequence.
    NotifyLoadingStarted();
    GameServer::OnSynced().Add(&OnSynced);
}

void AccountDeletionRuntime::NotifyLoadingStarted()
{
    State().inLoading = true;
}

void AccountDeletionRuntime::NotifyLoadingFinished()
{
    State().inLoading = false;
    ResolvePending();
}

void AccountDeletionRuntime::RecoverAfterLogin()
{
    Guarded("[AccountDeletion] 중단된 삭제 복구 실패", [] {
        const AccountDeletionBootStep step = PendingStep();
        if (step == AccountDeletionBootStep::KeepLocal)
            Marker().Clear();
        else if (step == AccountDeletionBootStep::WipeLocal)
            WipeLocalData(AccountWipe::AdoptNewAccount);
    });
}

void AccountDeletionRuntime::RestartAfterDeletion()
{
    // The marker is still set while the restart begins. If the process ends before the wipe, the
    // next login finds it and finishes the job.
    if (const auto& restart = ServerHooks::Get().restartWithLocalReset)
        restart([] { WipeLocalData(AccountWipe::ForgetAccount); });
}
} // namespace Pourwell::Server
