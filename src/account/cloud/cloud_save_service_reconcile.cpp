#include "account/cloud/cloud_markers.h"
#include "account/cloud/cloud_save_service.h"
#include "app/player/player_data.h"
#include "app/player/player_data_save.h"
#include "app/save/save_controller.h"
#include "app/save/save_health.h"
#include "base/log.h"
#include "engine/system/application.h"
#include "engine/system/engine_state.h"
#include "mailbox/mailbox_runtime.h"
#include "server/game_server.h"

namespace Pourwell::Account
{
namespace
{
using Mailbox::MailboxRuntime;
using Server::GameServer;
using Server::PlayerField;

constexpr const char* RestoreFailedNotice = "Failed to restore server data. Please choose your data again.";

struct RestoreNotice
{
    std::string text;
};

/// A lost save is dealt with at the first login that compares copies, and not again in that run.
struct LostSaveHandling
{
    bool isDone = false;
};

/// All or nothing, and saved.
void ReplaceLocalData(const CloudSaveSnapshot& snapshot, const std::string& userId)
{
    PlayerDataSave& record = PlayerData::Record();
    const PlayerDataSave before = record;
    const auto replace = [&] {
        if (std::string error; !PlayerCloudSaveCodec::TryApply(snapshot, record, error))
            throw InvalidOperationError(error);
    };
    MailboxRuntime::ReplacementRepository().ReplaceEconomy(MailboxRuntime::AccountKey(userId), replace,
                                                           [&] { record = before; });
}

/// The copy applied, and what the device now knows of the server's copy.
void ForgetAppliedRestore(const std::string& userId, const CloudSaveSnapshot& snapshot)
{
    CloudMarkers::ClearPendingRestore();
    if (!userId.empty())
        CloudMarkers::SetSynced(userId, snapshot.Fingerprint);
    CloudSaveService::PendingRestoreNotice().clear();
}

/// Applying a restore advances the economy generation in the same write of the save as the copy itself. A start whose
/// preferences could not be written after it leaves the restore waiting: applied once more, it would replace what was
/// played and saved since.
bool IsPendingRestoreInTheSave()
{
    const std::optional<std::int64_t> generation = CloudMarkers::PendingRestoreGeneration();
    return generation && *generation != MailboxRuntime::Data().EconomyGeneration;
}

/// An upload whose answer was lost (a time-out, a kill) may still have reached the server. That copy is this device's
/// own: it is no reason to ask the player to choose between two copies of their own data.
///
/// Unless it holds changes that no save of the device wrote before the game ended, answered or not. Then the device
/// has less than the server, and its data must not go up over the server's copy unasked: the device does not hold
/// that copy. When the device comes back with all that the copy holds (the changes were of no part of it, or were
/// made again), it holds it: its next save must not be taken for one that lacks it.
void WeighTheCopyLastSent(const CloudSaveSnapshot& local)
{
    const std::string userId = GameServer::UserId();
    const CloudSaveSnapshot server = CloudSaveService::ReadServerSnapshot();
    if (server.Meta.empty() || server.Fingerprint != CloudMarkers::SentFingerprintOf(userId))
        return;
    if (CloudMarkers::IsSentAheadOfSave())
    {
        if (server.Fingerprint != local.Fingerprint)
        {
            Log::Info("[Cloud] The server holds changes that the device's save lacks; the player chooses.");
            CloudMarkers::ForgetSyncedFingerprint();
            return;
        }
        CloudMarkers::NoteSentCopyHeld();
    }
    if (server.Fingerprint != CloudMarkers::SyncedFingerprintOf(userId))
        CloudMarkers::SetSynced(userId, server.Fingerprint);
}

/// One that it synced, or one that it sent and whose answer may have been lost.
bool KnowsServerCopy(const std::string& userId)
{
    return !CloudMarkers::SyncedFingerprintOf(userId).empty() || !CloudMarkers::SentFingerprintOf(userId).empty();
}

/// A save that could not be read, or that has gone, must not be replaced on the server by the new player that stands
/// in for it: the server's copy comes back at the next start, as a restore that the player chose would. Answers
/// whether it is dealt with so, and nothing of this run may go up.
bool TryRestoreLostSave()
{
    // Only the first login of the run judges: by a later one (after a session that expired) the device has synced or
    // sent this run's own data, and a save that was missing at the start is no longer lost.
    if (std::exchange(EngineState<LostSaveHandling>().isDone, true))
        return false;
    // A save that has gone from a device that knows the server's copy of this account is as lost as a damaged one.
    const bool isGone = SaveHealth::StartedWithoutSave() && KnowsServerCopy(GameServer::UserId());
    if ((!SaveHealth::WasLostAtLoad() && !isGone) || CloudMarkers::HasPendingRestore())
        return false;
    const CloudSaveSnapshot server = CloudSaveService::ReadServerSnapshot();
    if (!server.HasAnyPayload())
    {
        CloudMarkers::NoteLostSave(CloudMarkers::LostSaveOutcome::StartedAfresh);
        return false;
    }
    Log::Warning("[Cloud] The device's save could not be read; the server's copy replaces it.");
    if (!CloudMarkers::SetPendingRestore(server, GameServer::UserId(), MailboxRuntime::Data().EconomyGeneration))
    {
        // A restart would find the same at the next start, and restart again. This run still uploads nothing, so
        // that the new player does not replace the server's copy; the copy waits in memory for the preferences.
        Log::Warning("[Cloud] The server's copy could not be kept for the next start.");
        return true;
    }
    CloudMarkers::NoteLostSave(CloudMarkers::LostSaveOutcome::Restored);
    Application::Restart();
    return true;
}
} // namespace

CloudReconcileAction CloudReconcilePlanner::Plan(bool serverHasData, std::string_view serverFingerprint,
                                                 std::string_view localFingerprint,
                                                 std::string_view lastSyncedFingerprint, bool hasPendingUpload)
{
    if (serverHasData && serverFingerprint == localFingerprint)
        return CloudReconcileAction::None;
    if (serverHasData && (lastSyncedFingerprint.empty() || serverFingerprint != lastSyncedFingerprint))
        return CloudReconcileAction::AskUser;
    return hasPendingUpload ? CloudReconcileAction::UploadPending : CloudReconcileAction::DeferUpload;
}

CloudSaveSnapshot CloudSaveService::ReadServerSnapshot()
{
    return CloudSaveSnapshot::FromServerFields(
        GameServer::GetString(PlayerField::save_meta), GameServer::GetString(PlayerField::save_progress),
        GameServer::GetString(PlayerField::save_economy), GameServer::GetString(PlayerField::save_profile),
        GameServer::GetString(PlayerField::save_events));
}

void CloudSaveService::OfferServerCopy(CloudSaveSnapshot snapshot)
{
    _serverSnapshot = std::move(snapshot);
    SetState(CloudSyncState::RecoveryAvailable);
}

std::int64_t CloudSaveService::ServerSavedAtUnix() const
{
    return _serverSnapshot ? PlayerCloudSaveCodec::TryReadSavedAt(_serverSnapshot->Meta).value_or(0) : 0;
}

Task<> CloudSaveService::ReconcileAfterLoginAsync(std::stop_token cancel)
{
    _reconcileComplete = false;
    const CloudSessionStamp expected = _session;
    SaveController::SaveCompleted.Add(this, &CloudSaveService::OnLocalSaveCompleted);

    const std::optional<CloudSaveSnapshot> local =
        GameServer::IsLoggedIn() ? TryCaptureLocal("[Cloud] 로컬 캡처 실패 — 동기화 중단") : std::nullopt;
    if (!local)
    {
        SetState(CloudSyncState::LocalOnly);
        co_return;
    }
    // A lost save goes first. Weighing the copy last sent may forget which copy the device knew, and that tells whether
    // a gone save comes back: a new player must never be offered to keep over the server's copy.
    if (!CloudMarkers::RestoreNeedsConfirmation() && TryRestoreLostSave())
        co_return;
    WeighTheCopyLastSent(*local);
    if (CloudMarkers::RestoreNeedsConfirmation())
        OfferServerCopy(ReadServerSnapshot());
    else
        co_await FollowPlanAsync(*local, cancel);

    if (!IsCurrentSession(expected))
        co_return;
    _reconcileComplete = true;
    co_await MailboxRuntime::OnAccountReadyAsync();
}

Task<> CloudSaveService::FollowPlanAsync(CloudSaveSnapshot local, std::stop_token cancel)
{
    const CloudSaveSnapshot server = ReadServerSnapshot();
    switch (CloudReconcilePlanner::Plan(!server.Meta.empty(), server.Fingerprint, local.Fingerprint,
                                        CloudMarkers::SyncedFingerprintOf(GameServer::UserId()),
                                        CloudMarkers::HasPendingUpload()))
    {
    case CloudReconcileAction::None:
        MarkSynced(CaptureContext(local));
        break;
    case CloudReconcileAction::DeferUpload:
        SetState(CloudSyncState::LocalOnly);
        break;
    case CloudReconcileAction::UploadPending:
        Log::Info("[Cloud] 이전 실행의 미완료 업로드를 재시도한다.");
        // It must not pass as up to date. Otherwise the marker stays, or a failure would end in a needless question.
        if (local.Fingerprint == CloudMarkers::SyncedFingerprintOf(GameServer::UserId()))
            CloudMarkers::ForgetSyncedFingerprint();
        SetState(CloudSyncState::LocalOnly);
        co_await UploadLatestAsync(_session, cancel);
        break;
    case CloudReconcileAction::AskUser:
        OfferServerCopy(server);
        break;
    }
}

Task<> CloudSaveService::HoldConflictAcrossGuestLoginAsync(Server::AccountConflictException conflict,
                                                           std::function<Task<>()> guestLogin)
{
    try
    {
        co_await guestLogin();
    }
    catch (const std::exception&)
    {
        PendingConflict = conflict;
        throw;
    }
    PendingConflict = conflict;
}

Task<CloudManualResult> CloudSaveService::CheckServerForRestoreAsync(std::stop_token cancel)
{
    if (!GameServer::IsLoggedIn())
        co_return CloudManualResult::NotLoggedIn;
    if (_state == CloudSyncState::SessionExpired)
        co_return CloudManualResult::Blocked;

    const CloudSessionStamp expected = _session;
    try
    {
        co_await GameServer::RefreshDataAsync(cancel);
    }
    catch (const Server::ApiException& error)
    {
        if (IsCurrentSession(expected))
        {
            Log::Warning("[Cloud] 서버 세이브 조회 실패({0})", error.Code());
            co_return CloudManualResult::Failed;
        }
    }
    if (!IsCurrentSession(expected))
        co_return CloudManualResult::Blocked;

    const CloudSaveSnapshot server = ReadServerSnapshot();
    if (server.Meta.empty())
        co_return CloudManualResult::NoServerData;
    const std::optional<CloudSaveSnapshot> local = TryCaptureLocal("[Cloud] 캡처 실패");
    if (!local)
        co_return CloudManualResult::Failed;
    if (server.Fingerprint != local->Fingerprint)
    {
        OfferServerCopy(server);
        co_return CloudManualResult::Different;
    }
    if (_state == CloudSyncState::RecoveryAvailable)
    {
        _serverSnapshot.reset();
        MarkSynced(CaptureContext(*local));
    }
    co_return CloudManualResult::UpToDate;
}

Task<bool> CloudSaveService::KeepLocalAsync(std::stop_token cancel)
{
    if (CloudMarkers::HasPendingRestore())
    {
        SaveController::SaveDurably();
        // A restore that stays on the disk replaces the device's data at the next start: the choice stays open.
        if (!CloudMarkers::TryClearPendingRestore())
            co_return false;
        PendingRestoreNotice().clear();
    }
    CloudMarkers::ForgetSyncedFingerprint();
    const std::optional<CloudSaveSnapshot> offered = std::exchange(_serverSnapshot, std::nullopt);
    const CloudSessionStamp expected = _session;
    SetState(CloudSyncState::LocalOnly);

    const CloudUploadResult result = co_await UploadLatestAsync(expected, cancel);
    if (result != CloudUploadResult::Saved && result != CloudUploadResult::UpToDate)
    {
        if (offered && IsCurrentSession(expected))
            OfferServerCopy(*offered);
        co_return false;
    }
    co_await MailboxRuntime::OnAccountReadyAsync();
    co_return true;
}

bool CloudSaveService::TryRequestServerRestoreAndQuit(std::string& reason)
{
    if (const std::optional<std::string> refusal = MailboxRuntime::AskToReplaceEconomy())
    {
        reason = *refusal;
        return false;
    }
    if (!_serverSnapshot || !_serverSnapshot->HasAnyPayload())
    {
        Log::Error("[Cloud] 복원할 서버 스냅샷이 없다.");
        reason = "No server data to restore.";
        return false;
    }
    if (!Guarded("[Cloud] The save before the restore failed", SaveController::SaveDurably, LogLevel::Warning))
    {
        reason = "Failed to save device data. Please try again.";
        return false;
    }
    // A choice that the next start cannot read would restart into the same data, and one left to a later save of
    // the preferences would replace what the player plays meanwhile.
    if (!CloudMarkers::SetPendingRestore(*_serverSnapshot, GameServer::UserId(),
                                         MailboxRuntime::Data().EconomyGeneration))
    {
        CloudMarkers::ClearPendingRestore();
        reason = "Failed to save device data. Please try again.";
        return false;
    }
    Application::Restart();
    return true;
}

std::string& CloudSaveService::PendingRestoreNotice()
{
    return EngineState<RestoreNotice>().text;
}

bool CloudSaveService::ApplyPendingRestoreIfAny()
{
    if (!CloudMarkers::HasPendingRestore())
        return false;
    if (IsPendingRestoreInTheSave())
    {
        Log::Warning("[Cloud] The waiting restore is in the save already; it is not applied again.");
        Guarded("[Cloud] The applied restore was not forgotten",
                [] { ForgetAppliedRestore(CloudMarkers::PendingRestoreUserId(), CloudMarkers::PendingRestore()); });
        return false;
    }
    const std::optional<std::string> refusal =
        CloudMarkers::RestoreNeedsConfirmation() ? RestoreFailedNotice : MailboxRuntime::ReplaceEconomyRefusal();
    if (refusal)
    {
        PendingRestoreNotice() = *refusal;
        return false;
    }

    const std::string userId = CloudMarkers::PendingRestoreUserId();
    CloudSaveSnapshot snapshot;
    const auto restore = [&] {
        snapshot = CloudMarkers::PendingRestore();
        SaveController::ExecuteWithSaveGate([&] { ReplaceLocalData(snapshot, userId); });
    };
    if (!Guarded("[Cloud] pending restore failed; local save retained", restore, LogLevel::Warning))
    {
        PendingRestoreNotice() = RestoreFailedNotice;
        CloudMarkers::MarkRestoreNeedsConfirmation();
        return false;
    }

    // The restore is on the disk, and nothing that fails from here on undoes it. It also stands in for a save that
    // was lost or gone at this start.
    EngineState<LostSaveHandling>().isDone = true;
    ForgetAppliedRestore(userId, snapshot);
    Guarded("[Cloud] The mailbox was not told of the restore",
            [&] { MailboxRuntime::NotifyEconomyReplaced(MailboxRuntime::AccountKey(userId)); });
    return true;
}
} // namespace Pourwell::Account
