/*
 * Captures the local record and sends it to the server through an upload queue, which calls back
 * into this service to send, to check a request and to note its success. Each request is stamped
 * with the session, economy generation, save version and capture revision, so that an answer
 * arriving late can be told from a current one. A new session clears the reconcile flag, and
 * ScheduleUpload and SaveNowAsync send nothing until it is set again. A finished local save only
 * leaves a pending mark and raises the version; it starts no upload by itself.
 */
#include "account/cloud/cloud_save_service.h"

#include "account/cloud/cloud_markers.h"
#include "app/player/player_data.h"
#include "app/save/save_controller.h"
#include "base/log.h"
#include "engine/system/engine_state.h"
#include "mailbox/mailbox_runtime.h"
#include "server/deletion/account_deletion_runtime.h"
#include "server/game_server.h"
#include "server/time/server_time.h"

namespace Pourwell::Account
{
namespace
{
using Server::GameServer;
using Server::PlayerField;

std::int64_t EconomyGeneration()
{
    return Mailbox::MailboxRuntime::Data().EconomyGeneration;
}

bool IsSynced(const CloudUploadContext& request)
{
    return CloudMarkers::SyncedFingerprintOf(request.Session.UserId) == request.Snapshot.Fingerprint;
}

// Taken by value, the request lives in the coroutine's own frame, so the reference to its snapshot
// holds across the wait for the server.
Task<bool> SendUploadAsync(CloudUploadContext request, bool isAheadOfSave)
{
    const CloudSaveSnapshot& snapshot = request.Snapshot;
    Server::FieldValues values{{PlayerField::save_meta, snapshot.Meta},
                               {PlayerField::save_progress, snapshot.Progress},
                               {PlayerField::save_economy, snapshot.Economy},
                               {PlayerField::save_profile, snapshot.Profile},
                               {PlayerField::save_events, snapshot.Events}};
    // Noted before the send, so that a copy whose answer is lost can still be recognised as this
    // device's own.
    CloudMarkers::NoteSent(request.Session.UserId, snapshot.Fingerprint, isAheadOfSave);
    try
    {
        co_await GameServer::SaveDataAsync(std::move(values));
        co_return true;
    }
    catch (const Server::ApiException& error)
    {
        // Only an ApiException becomes false; anything else reaches the awaiting caller. The
        // pending-upload mark is not touched here.
        Log::Warning("[Cloud] 업로드 실패({0}) — 다음 트리거가 재시도한다.", error.Code());
        co_return false;
    }
}
} // namespace

CloudSaveService::CloudSaveService()
    : _uploads({std::bind_front(&CloudSaveService::SendAsync, this),
                std::bind_front(&CloudSaveService::IsCurrent, this), IsSynced,
                std::bind_front(&CloudSaveService::MarkSynced, this)}),
      _session{GameServer::UserId(), 0}
{
    GameServer::OnSynced().Add(this, &CloudSaveService::OnSessionSynced);
    GameServer::OnSessionExpired().Add(this, &CloudSaveService::OnSessionExpired);
}

CloudSaveService& CloudSaveService::Instance()
{
    return EngineState<CloudSaveService>();
}

CloudSaveSnapshot CloudSaveService::CaptureLocal()
{
    return PlayerCloudSaveCodec::Capture(PlayerData::Record(), Server::ServerTime::NowUnix());
}

std::optional<CloudSaveSnapshot> CloudSaveService::TryCaptureLocal(std::string_view failureText)
{
    try
    {
        return CaptureLocal();
    }
    catch (const InvalidOperationError& error)
    {
        Log::Error("{0}: {1}", failureText, error.what());
        return std::nullopt;
    }
}

// The epoch tells two sessions of the same user apart. The user id is compared with the game
// server's too, as that may have changed before the event that renews _session arrives.
bool CloudSaveService::IsCurrentSession(const CloudSessionStamp& stamp) const
{
    return stamp == _session && stamp.UserId == GameServer::UserId();
}

void CloudSaveService::OnLocalSaveCompleted()
{
    // Requests captured before this save now count as older, so their success will not clear the
    // pending mark.
    ++_localSaveVersion;
    CloudMarkers::MarkPendingUpload();
}

void CloudSaveService::BeginSession()
{
    _reconcileComplete = false;
    _session = {GameServer::UserId(), _session.Epoch + 1};
}

void CloudSaveService::OnSessionSynced()
{
    BeginSession();
    // An offered copy or an open conflict belongs to the session before, and must not be settled
    // in this one.
    _serverSnapshot.reset();
    PendingConflict.reset();
    SetState(CloudSyncState::LocalOnly);
}

// Raising the epoch makes requests under way stale, and the state blocks new uploads. Unlike
// OnSessionSynced, this keeps the offered copy and the conflict.
void CloudSaveService::OnSessionExpired()
{
    BeginSession();
    Log::Warning("[Cloud] 세션 만료 — 클라우드 저장을 중단한다.");
    SetState(CloudSyncState::SessionExpired);
}

void CloudSaveService::SetState(CloudSyncState state)
{
    // The new state is in place before the event is raised, so a listener that asks State() sees
    // it. Setting the same state again raises nothing.
    if (std::exchange(_state, state) != state)
        StateChanged.RaiseGuarded(state);
}

bool CloudSaveService::AreUploadsBlocked() const
{
    return _state == CloudSyncState::RecoveryAvailable || _state == CloudSyncState::SessionExpired;
}

void CloudSaveService::ScheduleUpload()
{
    // The task is not awaited, so the caller learns nothing of its outcome.
    if (_reconcileComplete && !AreUploadsBlocked())
        UploadLatestAsync(_session);
}

// The caller's stamp is tested first: a session that has ended answers SessionChanged even when
// uploads are blocked as well.
Task<CloudUploadResult> CloudSaveService::UploadLatestAsync(CloudSessionStamp expected, std::stop_token cancelWait)
{
    if (!IsCurrentSession(expected))
        co_return CloudUploadResult::SessionChanged;
    if (!GameServer::IsLoggedIn() || AreUploadsBlocked() || Server::AccountDeletionRuntime::IsPending())
        co_return CloudUploadResult::Blocked;
    std::optional<CloudSaveSnapshot> snapshot = TryCaptureLocal("[Cloud] 캡처 실패");
    if (!snapshot)
        co_return CloudUploadResult::Failed;
    // Marked before the request is queued, so the need for an upload is remembered if the game
    // ends before the answer.
    CloudMarkers::MarkPendingUpload();
    co_return co_await _uploads.EnqueueAsync(CaptureContext(std::move(*snapshot)), cancelWait);
}

Task<CloudManualResult> CloudSaveService::SaveNowAsync(std::stop_token cancel)
{
    if (!GameServer::IsLoggedIn())
        co_return CloudManualResult::NotLoggedIn;
    // A server copy that was never compared must not be overwritten.
    if (!_reconcileComplete)
        co_return CloudManualResult::Blocked;
    switch (co_await UploadLatestAsync(_session, cancel))
    {
    case CloudUploadResult::Saved:
        co_return CloudManualResult::Saved;
    case CloudUploadResult::UpToDate:
        co_return CloudManualResult::UpToDate;
    case CloudUploadResult::Failed:
        co_return CloudManualResult::Failed;
    // SessionChanged ends here too, since the player's result has no value for it.
    default:
        co_return CloudManualResult::Blocked;
    }
}

// The capture revision rises each time, which separates two captures made at the same save
// version. Whether a save is required is asked now, as it describes the record at this moment.
CloudUploadContext CloudSaveService::CaptureContext(CloudSaveSnapshot snapshot)
{
    return {_session,           EconomyGeneration(), _localSaveVersion,
            ++_captureRevision, std::move(snapshot), SaveController::IsSaveRequired()};
}

Task<bool> CloudSaveService::SendAsync(CloudUploadContext request)
{
    // A save since the capture has written all that it holds.
    const bool isAheadOfSave = request.HoldsUnsavedChanges && request.SaveVersion == _localSaveVersion;
    // The request is moved from here, so whether it is ahead had to be worked out before.
    return SendUploadAsync(std::move(request), isAheadOfSave);
}

bool CloudSaveService::IsCurrent(const CloudUploadContext& request) const
{
    return GameServer::IsLoggedIn() && IsCurrentSession(request.Session) &&
           request.EconomyGeneration == EconomyGeneration();
}

void CloudSaveService::MarkSynced(const CloudUploadContext& request)
{
    if (!IsCurrent(request))
        return;
    // A copy captured at save version 4 may be confirmed when the version is already 5. Its
    // fingerprint is still recorded, since the server does hold it, but the pending mark stays and
    // the state becomes LocalOnly.
    const bool isLatest = request.SaveVersion == _localSaveVersion && request.CaptureRevision == _captureRevision;
    CloudMarkers::SetSynced(request.Session.UserId, request.Snapshot.Fingerprint);
    if (isLatest)
        CloudMarkers::ClearPendingUpload();
    SetState(isLatest ? CloudSyncState::Synced : CloudSyncState::LocalOnly);
}

// Session, reconcile flag and the synced and sent fingerprints are left as they are. The change to
// LocalOnly also lifts a block from RecoveryAvailable or SessionExpired.
void CloudSaveService::ResetForLocalDataReset()
{
    _serverSnapshot.reset();
    PendingConflict.reset();
    CloudMarkers::ClearPendingRestore();
    CloudMarkers::ClearPendingUpload();
    PendingRestoreNotice().clear();
    SetState(CloudSyncState::LocalOnly);
}
} // namespace Pourwell::Account
