/*
 * Packs the pending earn grants, the link reward's claimed flag and the attendance progress into
 * one part of the cloud save, and unpacks them again. Fields carry no names, so WriteFreeCash and
 * ReadFreeCash must keep the same order and sizes.
 */
#include "freecash/free_cash_cloud_record.h"

#include "account/cloud/cloud_field_layouts.h"
#include "account/cloud/field_bytes.h"
#include "app/player/player_data_save.h"
#include "base/format.h"
#include "base/numbers.h"
#include "freecash/free_cash_save_data.h"

namespace Pourwell::FreeCash
{
namespace
{
using namespace Account;

/// Places in the cloud's events field, which the format fixed when each part came.
constexpr int FreeCashPlace = 5;

/// They share a byte with a flag.
constexpr int MaxPendingEarnGrants = 127;

void WriteFreeCash(FieldWriter& writer, const FreeCashSaveData& freeCash)
{
    // The grants take the upper seven bits and the flag the lowest: 3 grants with the link claimed
    // give 3 << 1 | 1 = 7, which reads back as 3 and true. Without the clamp 200 grants would give
    // 400, too much for a byte.
    writer.WriteByte(Clamp(freeCash.pendingEarnGrants, 0, MaxPendingEarnGrants) << 1 | int{freeCash.linkRewardClaimed});
    writer.WriteVar(freeCash.attendanceDayIndex);
    writer.WriteByte(freeCash.attendanceCompletedMask & FreeCashSaveData::AttendanceMaskAll);
    writer.WriteByte(freeCash.attendanceClaimedMask & FreeCashSaveData::AttendanceMaskAll);
}

/// The rest of the record belongs to the device.
void ReadFreeCash(FieldReader& reader, int version, FreeCashSaveData& freeCash)
{
    // An older save has no such bytes, so nothing may be read from it: every field falls back to 0
    // or false.
    const bool isCarried = version >= CloudVersion::FreeCash;
    const int grantsAndLink = isCarried ? reader.ReadByte() : 0;
    freeCash.pendingEarnGrants = grantsAndLink >> 1;
    freeCash.linkRewardClaimed = (grantsAndLink & 1) != 0;
    freeCash.attendanceDayIndex = isCarried ? reader.ReadVarLong() : 0;
    freeCash.attendanceCompletedMask = isCarried ? reader.ReadByte() : 0;
    freeCash.attendanceClaimedMask = isCarried ? reader.ReadByte() : 0;
    // Runs last, when all the carried fields are in place.
    freeCash.Normalize();
}
} // namespace

std::vector<CloudRecordPart> FreeCashCloudParts()
{
    return {
        {.place = FreeCashPlace,
         .write = [](FieldWriter& writer,
                     const PlayerDataSave& save) { WriteFreeCash(writer, save.features.Copy<FreeCashSaveData>()); },
         .read = [](FieldReader& reader, int version,
                    PlayerDataSave& save) { ReadFreeCash(reader, version, save.features.Get<FreeCashSaveData>()); }},
    };
}
} // namespace Pourwell::FreeCash
