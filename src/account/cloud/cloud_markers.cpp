/*
 * Keeps notes on uploads and restores as preferences, and one fingerprint in the game's save as
 * well. The synced, sent and pending-upload notes carry a user id and read as absent for another
 * user. The fingerprint of the copy last sent goes to the preferences at once but to the disk's
 * save only with the next save, and comparing the two shows whether that save came. A pending
 * restore holds a whole server copy until it is applied or cleared.
 */
#include "account/cloud/cloud_markers.h"

#include "app/save/save_controller.h"
#include "base/json.h"
#include "base/strings.h"
#include "engine/system/preferences.h"
#include "server/game_server.h"

namespace Pourwell::Account::CloudMarkers
{
namespace
{
using Server::GameServer;

// The five texts of a server copy go under one key as a single JSON text, so no part of it can be
// stored without the others.
struct PendingRestorePayload
{
    std::string meta;
    std::string progress;
    std::string economy;
    std::string profile;
    std::string events;

    POURWELL_JSON_FIELDS(meta, progress, economy, profile, events)
};

/// Kept in the device's save, not in the preferences: the copy last sent when that save was written. A save written
/// after a send holds everything that the send carried, and this reaches the disk with that save or not at all, as
/// no note in a file of its own could.
struct SentCopySave final : ISaveObject
{
    static constexpr std::string_view Name = "CloudSentCopy";

    std::string sentFingerprint;

    POURWELL_JSON_FIELDS(sentFingerprint)
};

/// Null before the save is loaded.
SentCopySave* SentCopyOfTheSave()
{
    if (!SaveController::Root())
        return nullptr;
    return SaveController::GetSaveObject<SentCopySave>(SentCopySave::Name);
}

// One save covers all the keys. The answer, whether it reached the disk, matters to
// TryClearPendingRestore, which undoes the deletion when it did not.
bool Delete(std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        Preferences::DeleteKey(key);
    return Preferences::Save();
}
} // namespace

std::string SyncedFingerprintOf(const std::string& userId)
{
    return Preferences::GetString(PrefSyncedUserId) == userId ? Preferences::GetString(PrefSyncedFingerprint) : "";
}

void SetSynced(const std::string& userId, const std::string& fingerprint)
{
    Preferences::SetString(PrefSyncedUserId, userId);
    Preferences::SetString(PrefSyncedFingerprint, fingerprint);
    Preferences::Save();
}

// The user ids may stay: without a fingerprint both lookups answer with an empty text even for the
// right user.
void ForgetSyncedFingerprint()
{
    Delete({PrefSyncedFingerprint, PrefSentFingerprint, PrefSentAheadOfSave});
}

std::string SentFingerprintOf(const std::string& userId)
{
    return Preferences::GetString(PrefSentUserId) == userId ? Preferences::GetString(PrefSentFingerprint) : "";
}

// Suppose the save on disk names copy A and copy B is sent with unsaved changes. The preferences
// name B at once, so if the game ends before the next save, the next start finds A beside B and
// knows that the send was ahead.
void NoteSent(const std::string& userId, const std::string& fingerprint, bool isAheadOfSave)
{
    Preferences::SetString(PrefSentUserId, userId);
    Preferences::SetString(PrefSentFingerprint, fingerprint);
    // A send that is not ahead must also remove the mark that an earlier one left.
    if (isAheadOfSave)
        Preferences::SetInt(PrefSentAheadOfSave, 1);
    else
        Preferences::DeleteKey(PrefSentAheadOfSave);
    Preferences::Save();
    // The next save writes it, and with it the changes that the copy holds.
    if (SentCopySave* saved = SentCopyOfTheSave())
        SaveController::ExecuteWithSaveGate([&] { saved->sentFingerprint = fingerprint; });
}

// The mark outlives the save that makes up for it, so the fingerprints decide. While the sending
// game runs with its save loaded they already match, and the answer is false.
bool IsSentAheadOfSave()
{
    if (Preferences::GetInt(PrefSentAheadOfSave) == 0)
        return false;
    const SentCopySave* saved = SentCopyOfTheSave();
    // With no save loaded nothing shows that the copy was written, so the mark stands.
    return !saved || saved->sentFingerprint != Preferences::GetString(PrefSentFingerprint);
}

// Makes the two fingerprints equal, which is enough for IsSentAheadOfSave to answer false; the
// mark in the preferences is left alone.
void NoteSentCopyHeld()
{
    if (SentCopySave* saved = SentCopyOfTheSave())
        SaveController::ExecuteWithSaveGate(
            [&] { saved->sentFingerprint = Preferences::GetString(PrefSentFingerprint); });
}

bool HasPendingUpload()
{
    return Preferences::GetInt(PrefPendingUpload) == 1 &&
           Preferences::GetString(PrefPendingUploadUserId) == GameServer::UserId();
}

void MarkPendingUpload()
{
    // A note already there for this user is not written again, which spares a write of the
    // preferences at each local save. Another user's note is replaced, as there is room for one.
    if (!GameServer::IsLoggedIn() || GameServer::UserId().empty() || HasPendingUpload())
        return;
    Preferences::SetInt(PrefPendingUpload, 1);
    Preferences::SetString(PrefPendingUploadUserId, GameServer::UserId());
    Preferences::Save();
}

void ClearPendingUpload()
{
    Delete({PrefPendingUpload, PrefPendingUploadUserId});
}

bool HasPendingRestore()
{
    return !Preferences::GetString(PrefPendingRestore).empty();
}

bool SetPendingRestore(const CloudSaveSnapshot& snapshot, const std::string& userId, std::int64_t economyGeneration)
{
    const PendingRestorePayload payload{snapshot.Meta, snapshot.Progress, snapshot.Economy, snapshot.Profile,
                                        snapshot.Events};
    // A newly stored restore must not inherit the failure of an earlier one.
    Preferences::DeleteKey(PrefRestoreNeedsConfirmation);
    Preferences::SetString(PrefPendingRestore, ToJsonText(payload));
    Preferences::SetString(PrefPendingRestoreUserId, userId);
    // The generation has 64 bits and is kept as text, which PendingRestoreGeneration parses back.
    Preferences::SetString(PrefPendingRestoreGeneration, std::to_string(economyGeneration));
    return Preferences::Save();
}

CloudSaveSnapshot PendingRestore()
{
    const auto payload = FromJsonText<std::optional<PendingRestorePayload>>(Preferences::GetString(PrefPendingRestore));
    if (!payload)
        throw InvalidOperationError("Missing restore payload.");
    return CloudSaveSnapshot::FromServerFields(payload->meta, payload->progress, payload->economy, payload->profile,
                                               payload->events);
}

std::string PendingRestoreUserId()
{
    return Preferences::GetString(PrefPendingRestoreUserId);
}

std::optional<std::int64_t> PendingRestoreGeneration()
{
    return ParseLong(Preferences::GetString(PrefPendingRestoreGeneration));
}

void ClearPendingRestore()
{
    Delete({PrefPendingRestore, PrefPendingRestoreUserId, PrefPendingRestoreGeneration, PrefRestoreNeedsConfirmation});
}

// Deleting changes the preferences in memory before the disk, so the values are copied first and
// put back if the save fails. Otherwise a later save of the preferences would carry out a deletion
// that the caller was told had failed.
bool TryClearPendingRestore()
{
    std::vector<std::pair<const char*, std::string>> texts;
    for (const char* key : {PrefPendingRestore, PrefPendingRestoreUserId, PrefPendingRestoreGeneration})
    {
        // A missing key is skipped, or putting things back would create it with an empty text.
        if (Preferences::HasKey(key))
            texts.emplace_back(key, Preferences::GetString(key));
    }
    const bool needsConfirmation = RestoreNeedsConfirmation();
    if (Delete(
            {PrefPendingRestore, PrefPendingRestoreUserId, PrefPendingRestoreGeneration, PrefRestoreNeedsConfirmation}))
        return true;
    for (const auto& [key, text] : texts)
        Preferences::SetString(key, text);
    if (needsConfirmation)
        Preferences::SetInt(PrefRestoreNeedsConfirmation, 1);
    return false;
}

bool RestoreNeedsConfirmation()
{
    return Preferences::GetInt(PrefRestoreNeedsConfirmation) != 0;
}

void MarkRestoreNeedsConfirmation()
{
    Preferences::SetInt(PrefRestoreNeedsConfirmation, 1);
    Preferences::Save();
}
void NoteLostSave(LostSaveOutcome outcome)
{
    // Stored one higher, because 0 is what a missing key reads as: Restored is 1, StartedAfresh 2.
    Preferences::SetInt(PrefLostSaveNotice, 1 + static_cast<int>(outcome));
    Preferences::Save();
}

std::optional<LostSaveOutcome> TakeLostSaveNotice()
{
    const int noted = Preferences::GetInt(PrefLostSaveNotice);
    // A waiting restore keeps the notice stored, so it can still be told once the restore is gone.
    if (noted == 0 || HasPendingRestore())
        return std::nullopt;
    Delete({PrefLostSaveNotice});
    return static_cast<LostSaveOutcome>(noted - 1);
}
} // namespace Pourwell::Account::CloudMarkers
