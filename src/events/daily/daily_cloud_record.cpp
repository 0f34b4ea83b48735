/*
 * Packs the two daily records into the cloud save and unpacks them again. Each part pairs a writer
 * with a reader that must take the same fields in the same order and width, since no names are
 * stored with them. Records are copied out of the save's features for writing, and normalized
 * after reading before they replace the local ones.
 */
#include "events/daily/daily_cloud_record.h"

#include "account/cloud/cloud_field_layouts.h"
#include "account/cloud/field_bytes.h"
#include "app/player/player_data_save.h"
#include "base/format.h"
#include "base/numbers.h"
#include "events/daily/daily_delivery_save_data.h"
#include "events/daily/daily_reward_save_data.h"

namespace Pourwell::Daily
{
namespace
{
using namespace Account;

/// Places in the cloud's events field, which the format fixed when each part came.
constexpr int DailyDeliveryPlace = 1;
// Changing a place would make saves already in the cloud be read as another part.
constexpr int DailyRewardPlace = 3;

constexpr int ByteMax = 255;

void WriteDelivery(FieldWriter& writer, const DailyDeliverySaveData& delivery)
{
    // The count travels in one byte, so it is held to 0 to 255 first; a stray 300 is written as
    // 255, which Normalize brings down to 7 on reading.
    writer.WriteByte(Clamp(delivery.claimedCount, 0, ByteMax));
    writer.WriteVar(delivery.lastClaimDayIndex);
    writer.WriteVar(delivery.unlockedDayIndex);
}

DailyDeliverySaveData ReadDelivery(FieldReader& reader)
{
    // The braces matter: they evaluate the reads from left to right, matching WriteDelivery, while
    // the order of function arguments in parentheses is not fixed.
    DailyDeliverySaveData delivery{reader.ReadByte(), reader.ReadVarLong(), reader.ReadVarLong()};
    delivery.Normalize();
    return delivery;
}

void WriteDailyReward(FieldWriter& writer, const DailyRewardSaveData& reward)
{
    writer.WriteVar(reward.dayIndex);
    writer.WriteFlags({reward.freeClaimed});
    writer.WriteByte(Clamp(reward.adClaimedCount, 0, DailyRewardSaveData::AdRewardCount));
}

DailyRewardSaveData ReadDailyReward(FieldReader& reader)
{
    DailyRewardSaveData reward;
    reward.dayIndex = reader.ReadVarLong();
    reader.ReadFlags({&reward.freeClaimed});
    reward.adClaimedCount = reader.ReadByte();
    // The byte read may hold up to 255, more than there are ad rewards, so the record is repaired
    // before use.
    reward.Normalize();
    return reward;
}

} // namespace

CloudRecordPart DailyDeliveryCloudPart()
{
    return {
        .place = DailyDeliveryPlace,
        .write = [](FieldWriter& writer,
                    const PlayerDataSave& save) { WriteDelivery(writer, save.features.Copy<DailyDeliverySaveData>()); },
        .read = [](FieldReader& reader, int, PlayerDataSave& save) { save.features.Set(ReadDelivery(reader)); }};
}

CloudRecordPart DailyRewardCloudPart()
{
    return {.place = DailyRewardPlace,
            .write =
                [](FieldWriter& writer, const PlayerDataSave& save) {
                    WriteDailyReward(writer, save.features.Copy<DailyRewardSaveData>());
                },
            .read =
                [](FieldReader& reader, int version, PlayerDataSave& save) {
                    // A save from before this version holds no daily reward bytes. Reading nothing
                    // keeps the reader in place for what follows, and the record starts from its
                    // defaults.
                    save.features.Set(version >= CloudVersion::DailyReward ? ReadDailyReward(reader)
                                                                           : DailyRewardSaveData{});
                }};
}
} // namespace Pourwell::Daily
