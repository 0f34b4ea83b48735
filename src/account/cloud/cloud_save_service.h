#pragma once

#include "account/cloud/cloud_upload_queue.h"
#include "base/event.h"
#include "server/api/api_exception.h"

namespace Pourwell::Account
{
/// RecoveryAvailable: the server holds another copy, and nothing is uploaded until the player has chosen.
POURWELL_ENUM(CloudSyncState, LocalOnly, Synced, RecoveryAvailable, SessionExpired);
POURWELL_ENUM(CloudManualResult, NotLoggedIn, Blocked, UpToDate, Saved, NoServerData, Different, Failed);
POURWELL_ENUM(CloudReconcileAction, None, DeferUpload, UploadPending, AskUser);

namespace CloudReconcilePlanner
{
/// Only a server copy that this device does not know is worth a question.
CloudReconcileAction Plan(bool serverHasData, std::string_view serverFingerprint, std::string_view localFingerprint,
                          std::string_view lastSyncedFingerprint, bool hasPendingUpload);
} // namespace CloudReconcilePlanner

/// Keeps the server's copy of the player record in step with the local one. It has no timer: an upload that failed is
/// made up for by the next one, or at the next login.
class CloudSaveService : public Tracked
{
public:
    CloudSaveService();

    static CloudSaveService& Instance();
    static CloudSaveSnapshot CaptureLocal();
    /// As the last login, save or refresh brought it.
    static CloudSaveSnapshot ReadServerSnapshot();

    Event<CloudSyncState> StateChanged;
    /// A login's conflict that the player has yet to settle.
    std::optional<Server::AccountConflictException> PendingConflict;

    CloudSyncState State() const { return _state; }
    const CloudSessionStamp& SessionStamp() const { return _session; }
    bool IsCurrentSession(const CloudSessionStamp& stamp) const;
    /// This session's server copy has been compared with the local record.
    bool ReconcileComplete() const { return _reconcileComplete; }
    bool IsUploading() const { return _uploads.IsUploading(); }

    // Uploads

    /// Does nothing before the reconcile is complete, or while uploads are blocked.
    void ScheduleUpload();
    Task<CloudUploadResult> UploadLatestAsync(CloudSessionStamp expected, std::stop_token cancelWait = {});
    Task<CloudManualResult> SaveNowAsync(std::stop_token cancel = {});

    // Comparing, and the player's choice

    Task<> ReconcileAfterLoginAsync(std::stop_token cancel = {});
    Task<CloudManualResult> CheckServerForRestoreAsync(std::stop_token cancel = {});
    Task<> HoldConflictAcrossGuestLoginAsync(Server::AccountConflictException conflict,
                                             std::function<Task<>()> guestLogin);

    /// The copy on offer while the state is RecoveryAvailable.
    const std::optional<CloudSaveSnapshot>& ServerSnapshot() const { return _serverSnapshot; }
    /// 0 when it is not known.
    std::int64_t ServerSavedAtUnix() const;
    /// Uploads the device's data over the server's. If that fails the answer is false, and the choice stays open.
    Task<bool> KeepLocalAsync(std::stop_token cancel = {});
    /// Stores the server's copy for the next start, and closes the app. When it answers false, reason says why.
    bool TryRequestServerRestoreAndQuit(std::string& reason);

    /// At the start, before any scene. Returns whether a stored server copy has replaced the local data.
    static bool ApplyPendingRestoreIfAny();
    /// Why a restore was not applied at this start; empty when there is nothing to say.
    static std::string& PendingRestoreNotice();

    void ResetForLocalDataReset();

private:
    void OnLocalSaveCompleted();
    void OnSessionSynced();
    void OnSessionExpired();
    void BeginSession();
    void SetState(CloudSyncState state);
    void OfferServerCopy(CloudSaveSnapshot snapshot);

    bool AreUploadsBlocked() const;
    /// Nothing, with the error logged after that text, when the record does not fit.
    static std::optional<CloudSaveSnapshot> TryCaptureLocal(std::string_view failureText);
    CloudUploadContext CaptureContext(CloudSaveSnapshot snapshot);
    Task<bool> SendAsync(CloudUploadContext request);
    bool IsCurrent(const CloudUploadContext& request) const;
    void MarkSynced(const CloudUploadContext& request);
    Task<> FollowPlanAsync(CloudSaveSnapshot local, std::stop_token cancel);

    CloudUploadQueue _uploads;
    CloudSessionStamp _session;
    CloudSyncState _state = CloudSyncState::LocalOnly;
    std::optional<CloudSaveSnapshot> _serverSnapshot;
    bool _reconcileComplete = false;
    int _localSaveVersion = 0;
    std::int64_t _captureRevision = 0;
};
} // namespace Pourwell::Account
