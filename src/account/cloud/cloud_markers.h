#pragma once

#include "account/cloud/player_cloud_save_codec.h"

/// What the device remembers about the server's copy from one run to the next, in the preferences. Each change is
/// written at once.
namespace Pourwell::Account::CloudMarkers
{
inline constexpr const char* PrefSyncedUserId = "cv.cloud.syncedUserId";
inline constexpr const char* PrefSyncedFingerprint = "cv.cloud.syncedFingerprint";
inline constexpr const char* PrefSentUserId = "cv.cloud.sentUserId";
inline constexpr const char* PrefSentFingerprint = "cv.cloud.sentFingerprint";
inline constexpr const char* PrefSentAheadOfSave = "cv.cloud.sentAheadOfSave";
inline constexpr const char* PrefPendingUpload = "cv.cloud.pendingUpload";
inline constexpr const char* PrefPendingUploadUserId = "cv.cloud.pendingUploadUserId";
inline constexpr const char* PrefPendingRestore = "cv.cloud.pendingRestore";
inline constexpr const char* PrefPendingRestoreUserId = "cv.cloud.pendingRestoreUserId";
inline constexpr const char* PrefPendingRestoreGeneration = "cv.cloud.pendingRestoreGeneration";
inline constexpr const char* PrefRestoreNeedsConfirmation = "cv.cloud.restoreNeedsConfirmation";
inline constexpr const char* PrefLostSaveNotice = "cv.cloud.lostSaveNotice";

/// What became of a save that could not be read at a start.
enum class LostSaveOutcome
{
    /// The server's copy replaces it at the next start.
    Restored,
    /// There was no copy to bring back.
    StartedAfresh,
};

/// Of the copy that this device last knew the server to hold for that user; empty for none.
std::string SyncedFingerprintOf(const std::string& userId);
void SetSynced(const std::string& userId, const std::string& fingerprint);
/// Also forgets the copy last sent: the device no longer knows any copy on the server.
void ForgetSyncedFingerprint();

/// Of the copy that this device last sent for that user, whether or not the server's answer came; empty for none. A
/// send whose answer was lost may still have reached the server.
std::string SentFingerprintOf(const std::string& userId);
/// With whether the copy holds changes that no save of the device has written yet.
void NoteSent(const std::string& userId, const std::string& fingerprint, bool isAheadOfSave);
/// The copy last sent holds changes that no save of the device has written since: a game that ended before the next
/// save has less than the server, should the send have reached it. The device's save itself says whether it was
/// written after that send.
bool IsSentAheadOfSave();
/// The device's data holds all that the copy last sent holds, so that copy is no longer ahead of the save; the next
/// save says so.
void NoteSentCopyHeld();

// A local change of the logged-in user that the server has not confirmed.
bool HasPendingUpload();
void MarkPendingUpload();
void ClearPendingUpload();

// A server copy that is to replace the local data at the next start.
bool HasPendingRestore();
/// With the mailbox's economy generation of the save that it is to replace, which applying it advances. Whether it
/// reached the disk; when not, it stays in memory for the next save of the preferences to write.
bool SetPendingRestore(const CloudSaveSnapshot& snapshot, const std::string& userId, std::int64_t economyGeneration);
/// Throws for a damaged one.
CloudSaveSnapshot PendingRestore();
std::string PendingRestoreUserId();
/// None for a restore stored without it.
std::optional<std::int64_t> PendingRestoreGeneration();
void ClearPendingRestore();
/// The same, when it reaches the disk; else the restore stays, in memory as on the disk, and the answer is false.
bool TryClearPendingRestore();
/// It failed, and the player must choose again.
bool RestoreNeedsConfirmation();
void MarkRestoreNeedsConfirmation();

// The player is to be told, once, that the device's save could not be read.
void NoteLostSave(LostSaveOutcome outcome);
/// Nothing when there is nothing to tell, or while a restore still waits to be applied; else forgets it.
std::optional<LostSaveOutcome> TakeLostSaveNotice();
} // namespace Pourwell::Account::CloudMarkers
