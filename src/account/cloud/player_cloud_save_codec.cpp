/*
 * Turns a player's save into five Base64 texts and back. Capturing writes four data fields, packs
 * an optional extra record into the room they leave, and seals them with a meta field that holds
 * version, save time and checksum; a copy that is too large is retried with less in it. Applying
 * goes the other way on a staged copy, and checks version and checksum before it reads the data.
 * Inside, InvalidOperationError means that a copy does not fit and FormatError that one cannot be
 * read; the Try functions turn these into an empty or false result.
 */
#include "account/cloud/player_cloud_save_codec.h"

#include "account/cloud/cloud_field_layouts.h"
#include "app/feature/feature_registry.h"
#include "app/player/player_data_save.h"
#include "base/encoding.h"
#include "base/format.h"
#include "base/hashes.h"
#include "base/log.h"

#include <numeric>

namespace Pourwell::Account
{
namespace
{
using PlayerCloudSaveCodec::DataFields;

/// With its length byte a field has 192 bytes, which are 256 characters.
constexpr std::size_t MaxContentBytes = 191;

std::string Hex8(std::uint32_t value)
{
    const std::array<std::uint8_t, 4> bytes{static_cast<std::uint8_t>(value >> 24),
                                            static_cast<std::uint8_t>(value >> 16),
                                            static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
    return ToHex(bytes);
}

// The hash runs on from field to field, so their order counts. It covers the packed fields, length
// bytes and spare room included.
std::uint32_t Checksum(const DataFields& fields)
{
    std::uint32_t hash = Fnv32Basis;
    for (const Bytes& field : fields)
        hash = Fnv1a32(field, hash);
    return hash;
}

std::string Encode(const char* fieldName, ByteView bytes)
{
    std::string text = ToBase64(bytes);
    if (text.size() > PlayerCloudSaveCodec::MaxFieldLength)
    {
        throw InvalidOperationError(Format("[Cloud] {0} 인코딩이 서버 한도를 넘었다: {1} > {2}", fieldName, text.size(),
                                           PlayerCloudSaveCodec::MaxFieldLength));
    }
    return text;
}

// Empty text and bad Base64 both give nullopt; Decode makes a FormatError of them for fields that
// must be there.
std::optional<Bytes> TryDecode(std::string_view payload)
{
    return payload.empty() ? std::nullopt : FromBase64(payload);
}

Bytes Decode(std::string_view payload)
{
    if (std::optional<Bytes> bytes = TryDecode(payload))
        return std::move(*bytes);
    throw FormatError(payload.empty() ? "empty payload" : "base64 decode failed: not padded standard Base64");
}

int ReadVersion(FieldReader& meta)
{
    const int version = meta.ReadByte();
    if (!PlayerCloudSaveCodec::IsSupportedVersion(version))
        throw FormatError(Format("unknown format version {0}", version));
    return version;
}

// From SpareRoom on, the first byte is the length of the base and what follows the base belongs to
// the spare room; an older field is base throughout. The reader only views the field, which must
// outlive it.
FieldReader BaseOf(const Bytes& field, int version)
{
    FieldReader reader(field);
    return version < CloudVersion::SpareRoom ? reader : FieldReader(reader.ReadBytes(reader.ReadByte()));
}

CloudSaveSnapshot CaptureWith(const PlayerDataSave& save, std::int64_t savedAtUnix, bool withShowcase)
{
    using namespace CloudFieldLayouts;
    DataFields fields{WriteProgress(save), WriteEconomy(save), WriteProfile(save, withShowcase), WriteEvents(save)};
    FieldWriter spareRoom;
    if (const std::optional<CloudRecordPart> part = FeatureRegistry::SpareRoomPart())
        part->write(spareRoom, save);
    // Runs even with an empty record, because a reader of this format expects the length byte in
    // each field. It comes before Seal, whose checksum covers the packed bytes.
    PlayerCloudSaveCodec::PackSpareRoom(fields, spareRoom.Written());
    return PlayerCloudSaveCodec::Seal(fields, PlayerCloudSaveCodec::FormatVersion, savedAtUnix);
}

// Gives nullopt for a copy that does not fit, so that the caller can try a smaller one. Other
// exceptions pass through.
std::optional<CloudSaveSnapshot> TryCaptureWith(const PlayerDataSave& save, std::int64_t savedAtUnix, bool withShowcase)
{
    try
    {
        return CaptureWith(save, savedAtUnix, withShowcase);
    }
    catch (const InvalidOperationError&)
    {
        return std::nullopt;
    }
}

/// The save after the part's first count of trims, or all of them when it has fewer.
PlayerDataSave TrimmedBy(PlayerDataSave save, const CloudRecordPart& part, int count)
{
    for (int made = 0; made < count; ++made)
    {
        if (!part.trim(save))
            break;
    }
    return save;
}

// Trims its own copy of the save, and ends only when trim answers false.
int TrimsAvailable(PlayerDataSave save, const CloudRecordPart& part)
{
    int count = 0;
    while (part.trim(save))
        ++count;
    return count;
}

/// The spare room's record trimmed of as few entries as make the whole fit: a copy that lacks a few old entries keeps
/// the server's copy of everything else up to date, where no copy at all would leave the player's progress behind for
/// as long as the record stays that large. The fewest are found by halving, as each try encodes the record again.
CloudSaveSnapshot CaptureTrimmed(const PlayerDataSave& save, std::int64_t savedAtUnix)
{
    const std::optional<CloudRecordPart> part = FeatureRegistry::SpareRoomPart();
    // With nothing to trim, this repeats the attempt that Capture has just seen fail, but lets its
    // error out.
    if (!part || !part->trim)
        return CaptureWith(save, savedAtUnix, false);
    int enough = TrimsAvailable(save, *part);
    const PlayerDataSave bare = TrimmedBy(save, *part, enough);
    // These tries carry the showcase again. It is given up together with the entries only when
    // even the fully trimmed record leaves no room for it.
    std::optional<CloudSaveSnapshot> fitting = TryCaptureWith(bare, savedAtUnix, true);
    if (!fitting)
        return CaptureWith(bare, savedAtUnix, false);

    // Throughout the loop, tooFew trims are known not to fit (Capture has tried none) and enough
    // trims are known to fit. With 8 available and 3 needed, 4 fits, 2 does not, 3 fits, and the
    // loop ends at 3. This relies on a copy that fits still fitting after further trims.
    int tooFew = 0;
    while (enough - tooFew > 1)
    {
        const int middle = std::midpoint(tooFew, enough);
        if (std::optional<CloudSaveSnapshot> snapshot =
                TryCaptureWith(TrimmedBy(save, *part, middle), savedAtUnix, true))
        {
            enough = middle;
            fitting = std::move(snapshot);
        }
        else
        {
            tooFew = middle;
        }
    }
    Log::Warning("[Cloud] The record outgrew the server's fields; it goes up without {0} old entries.", enough);
    return std::move(*fitting);
}

void ReadInto(const CloudSaveSnapshot& snapshot, PlayerDataSave& save)
{
    const Bytes metaBytes = Decode(snapshot.Meta);
    DataFields fields{Decode(snapshot.Progress), Decode(snapshot.Economy), Decode(snapshot.Profile),
                      Decode(snapshot.Events)};
    FieldReader meta(metaBytes);
    const int version = ReadVersion(meta);
    // The save time is not used here, but must be read past to reach the checksum.
    meta.ReadVarLong();
    if (const auto stored = static_cast<std::uint32_t>(meta.ReadInt32()); stored != Checksum(fields))
        throw FormatError(Format("checksum mismatch {0} != {1}", Hex8(stored), Hex8(Checksum(fields))));

    if (version >= CloudVersion::SpareRoom)
    {
        // Must follow the checksum, as it strips the packing that was hashed. It runs even where
        // no part is registered, since the readers below expect bare fields.
        const Bytes spareRoom = PlayerCloudSaveCodec::UnpackSpareRoom(fields);
        if (const std::optional<CloudRecordPart> part = FeatureRegistry::SpareRoomPart())
        {
            FieldReader reader(spareRoom);
            part->read(reader, version, save);
        }
    }
    const auto& [progress, economy, profile, events] = fields;
    // Named, so that what ReadProfile leaves unread can tell whether a showcase follows.
    FieldReader profileReader(profile);
    CloudFieldLayouts::ReadProgress(FieldReader(progress), save);
    CloudFieldLayouts::ReadEconomy(FieldReader(economy), version, save);
    CloudFieldLayouts::ReadProfile(profileReader, save);
    // A copy captured without its showcase, to make room, leaves the device's counters as they are.
    if (!profileReader.AtEnd())
        CloudFieldLayouts::RestoreShowcase(CloudFieldLayouts::ReadShowcase(profileReader), save);
    CloudFieldLayouts::ReadEvents(FieldReader(events), version, save);
}

// No checksum is compared, since it also covers economy and events, which are not given. Without a
// readable meta the current format is assumed, but an unsupported version throws. Progress is
// required; without a readable profile, avatar and frame keep the defaults of a new PlayerDataSave
// and there is no showcase.
Profile::PublicProfile ReadPublicProfile(std::string_view meta, std::string_view progress, std::string_view profile)
{
    int version = PlayerCloudSaveCodec::FormatVersion;
    if (const std::optional<Bytes> metaBytes = TryDecode(meta))
    {
        FieldReader reader(*metaBytes);
        version = ReadVersion(reader);
    }
    PlayerDataSave save;
    // The decoded bytes are a temporary that lives until the end of this statement, so the reader
    // must not be kept beyond it.
    CloudFieldLayouts::ReadProgress(BaseOf(Decode(progress), version), save);

    std::optional<Profile::ProfileShowcase> showcase;
    if (const std::optional<Bytes> profileBytes = TryDecode(profile))
    {
        FieldReader reader = BaseOf(*profileBytes, version);
        CloudFieldLayouts::ReadProfile(reader, save);
        if (!reader.AtEnd())
            showcase = CloudFieldLayouts::ReadShowcase(reader);
    }
    return {save.clearLevel,
            save.firstTryWins,
            save.longestWinStreak,
            save.selectedProfileAvatarId,
            save.selectedProfileFrameId,
            showcase};
}
} // namespace

CloudSaveSnapshot CloudSaveSnapshot::FromServerFields(std::string meta, std::string progress, std::string economy,
                                                      std::string profile, std::string events)
{
    // Meta is left out, so the same data saved at another time keeps its fingerprint. Empty fields
    // yield a fingerprint too, so having one does not prove that there is data. It must be
    // computed before the moves below empty its sources.
    std::string fingerprint = Hex8(Fnv1a32(AsBytes(progress + economy + profile + events)));
    return {std::move(meta),    std::move(progress), std::move(economy),
            std::move(profile), std::move(events),   std::move(fingerprint)};
}

bool CloudSaveSnapshot::HasAnyPayload() const
{
    return !Meta.empty() || !Progress.empty() || !Economy.empty() || !Profile.empty() || !Events.empty();
}

bool PlayerCloudSaveCodec::IsSupportedVersion(int version)
{
    return version >= OldestSupportedFormatVersion && version <= FormatVersion;
}

CloudSaveSnapshot PlayerCloudSaveCodec::Seal(const DataFields& fields, int version, std::int64_t savedAtUnix)
{
    // ReadInto depends on this order. With the version first, a reader can refuse an unknown
    // format before it interprets the rest.
    FieldWriter meta;
    meta.WriteByte(version);
    meta.WriteVar(savedAtUnix);
    meta.WriteInt32(Checksum(fields));
    const auto& [progress, economy, profile, events] = fields;
    return CloudSaveSnapshot::FromServerFields(Encode("save_meta", meta.Written()), Encode("save_progress", progress),
                                               Encode("save_economy", economy), Encode("save_profile", profile),
                                               Encode("save_events", events));
}

CloudSaveSnapshot PlayerCloudSaveCodec::Capture(const PlayerDataSave& save, std::int64_t savedAtUnix)
{
    // First everything, then without the showcase, then with old entries trimmed. If the last way
    // fails as well, its InvalidOperationError reaches the caller.
    if (std::optional<CloudSaveSnapshot> snapshot = TryCaptureWith(save, savedAtUnix, true))
        return std::move(*snapshot);
    if (std::optional<CloudSaveSnapshot> snapshot = TryCaptureWith(save, savedAtUnix, false))
        return std::move(*snapshot);
    return CaptureTrimmed(save, savedAtUnix);
}

bool PlayerCloudSaveCodec::TryApply(const CloudSaveSnapshot& snapshot, PlayerDataSave& target, std::string& error)
{
    try
    {
        // Starts from the target, so what the copy does not carry keeps its present value, and a
        // FormatError halfway leaves the target untouched.
        PlayerDataSave staged = target;
        ReadInto(snapshot, staged);
        target = std::move(staged);
        return true;
    }
    catch (const FormatError& fault)
    {
        error = fault.what();
        return false;
    }
}

std::optional<std::int64_t> PlayerCloudSaveCodec::TryReadSavedAt(std::string_view metaPayload)
{
    try
    {
        const Bytes bytes = Decode(metaPayload);
        FieldReader meta(bytes);
        ReadVersion(meta);
        return meta.ReadVarLong();
    }
    catch (const FormatError&)
    {
        return std::nullopt;
    }
}

std::optional<Profile::PublicProfile> PlayerCloudSaveCodec::TryReadPublicProfile(std::string_view meta,
                                                                                 std::string_view progress,
                                                                                 std::string_view profile)
{
    try
    {
        return ReadPublicProfile(meta, progress, profile);
    }
    catch (const FormatError&)
    {
        return std::nullopt;
    }
}

// The record fills the room behind each field in turn: fields of 100, 150, 60 and 40 bytes leave
// 91, 41, 131 and 151, so a record of 120 puts 91 bytes behind the first and 29 behind the second.
// When it throws, the fields already passed stay framed.
void PlayerCloudSaveCodec::PackSpareRoom(DataFields& fields, ByteView record)
{
    FieldReader chunks(record);
    for (Bytes& field : fields)
    {
        // Must come before the subtraction below, which would wrap around for a larger field. It
        // also keeps the length within its single byte.
        if (field.size() > MaxContentBytes)
            throw InvalidOperationError("[Cloud] Base field exceeds server capacity");
        FieldWriter framed;
        framed.WriteByte(std::ssize(field));
        framed.WriteBytes(field);
        framed.WriteBytes(chunks.ReadBytes(std::min(MaxContentBytes - field.size(), chunks.Rest().size())));
        field = framed.Written();
    }
    if (!chunks.AtEnd())
        throw InvalidOperationError("[Cloud] Spare room record exceeds remaining server capacity");
}

// Joins the pieces in the order in which PackSpareRoom laid them down, and leaves each field with
// its base alone. The record's length is not stored: whatever follows a base counts as part of it.
Bytes PlayerCloudSaveCodec::UnpackSpareRoom(DataFields& fields)
{
    FieldWriter record;
    for (Bytes& field : fields)
    {
        FieldReader framed(field);
        const ByteView base = framed.ReadBytes(framed.ReadByte());
        record.WriteBytes(framed.Rest());
        // Built as new bytes before the assignment, because base still views the old content of
        // the field.
        field = Bytes(base.begin(), base.end());
    }
    return record.Written();
}
} // namespace Pourwell::Account
