// Any five cloud fields are either refused, with the record untouched, or give a record that can be captured again.
// The input is a version byte and four fields, each behind its length. They are tried as they stand, and sealed with a
// right checksum so that the readers behind it are reached.

#include "account/cloud/field_bytes.h"
#include "account/cloud/player_cloud_save_codec.h"
#include "app/player/player_data_save.h"
#include "base/compression.h"
#include "base/encoding.h"
#include "events/season_pass/season_pass_cloud_record.h"

#include <cstdlib>

using namespace Pourwell;
using namespace Pourwell::Account;

namespace
{
void Check(const CloudSaveSnapshot& snapshot)
{
    PlayerCloudSaveCodec::TryReadSavedAt(snapshot.Meta);
    PlayerCloudSaveCodec::TryReadPublicProfile(snapshot.Meta, snapshot.Progress, snapshot.Profile);

    PlayerDataSave record;
    if (std::string error; PlayerCloudSaveCodec::TryApply(snapshot, record, error))
        PlayerCloudSaveCodec::Capture(record, 0);
    // Written after the attempt, which may have declared the features' records that a new player's text then lists.
    else if (error.empty() || ToJsonText(record) != ToJsonText(PlayerDataSave()))
        std::abort();
}

void CheckFields(FieldReader input)
{
    const int version = input.ReadByte();
    PlayerCloudSaveCodec::DataFields fields;
    for (Bytes& field : fields)
        std::ranges::copy(input.ReadBytes(input.ReadByte()), std::back_inserter(field));

    CloudSaveSnapshot snapshot = PlayerCloudSaveCodec::Seal(fields, version, 0);
    Check(snapshot);
    snapshot.Meta = ToBase64(input.Rest());
    Check(snapshot);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ByteView input(data, size);
    try
    {
        SeasonPass::SeasonPassCloudCodec::Decode(Deflate(input), true);
    }
    catch (const FormatError&)
    {
        // Not a pass; it may still be fields.
    }
    try
    {
        CheckFields(FieldReader(input));
    }
    catch (const FormatError&)
    {
        // The input is cut short.
    }
    catch (const InvalidOperationError&)
    {
        // More than the server's fields hold.
    }
    return 0;
}
