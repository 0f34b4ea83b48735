#pragma once

#include "account/profile/public_profile.h"
#include "base/bytes.h"

#include <array>

namespace Pourwell
{
struct PlayerDataSave;
}

namespace Pourwell::Account
{
/// The five Base64 texts in which the server keeps a player's progress.
struct CloudSaveSnapshot
{
    std::string Meta;
    std::string Progress;
    std::string Economy;
    std::string Profile;
    std::string Events;
    /// Of the four data fields, so that it does not depend on the save's time.
    std::string Fingerprint;

    static CloudSaveSnapshot FromServerFields(std::string meta, std::string progress, std::string economy,
                                              std::string profile, std::string events);
    bool HasAnyPayload() const;

    bool operator==(const CloudSaveSnapshot&) const = default;
};

/// Turns the player record into the cloud's fields and back. It is their only writer and reader.
namespace PlayerCloudSaveCodec
{
inline constexpr int FormatVersion = 10;
inline constexpr int OldestSupportedFormatVersion = 1;
inline constexpr std::size_t MaxFieldLength = 256;

/// Progress, economy, profile and events.
using DataFields = std::array<Bytes, 4>;

/// A record that does not fit goes without its showcase, and then without what the spare room's part trims from its
/// record. Throws InvalidOperationError when even that does not fit.
CloudSaveSnapshot Capture(const PlayerDataSave& save, std::int64_t savedAtUnix);
/// All or nothing. It does not save.
bool TryApply(const CloudSaveSnapshot& snapshot, PlayerDataSave& target, std::string& error);
std::optional<std::int64_t> TryReadSavedAt(std::string_view metaPayload);
std::optional<Profile::PublicProfile> TryReadPublicProfile(std::string_view meta, std::string_view progress,
                                                           std::string_view profile);

bool IsSupportedVersion(int version);
/// The five texts for data fields as they are stored.
CloudSaveSnapshot Seal(const DataFields& fields, int version, std::int64_t savedAtUnix);
/// Frames each field and fills its spare room with the record given it. Throws InvalidOperationError when that is
/// too little.
void PackSpareRoom(DataFields& fields, ByteView record);
/// The reverse. Throws FormatError.
Bytes UnpackSpareRoom(DataFields& fields);
} // namespace PlayerCloudSaveCodec
} // namespace Pourwell::Account
