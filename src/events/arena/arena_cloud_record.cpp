/*
 * Packs the arena's record into its part of the cloud's events field and unpacks it again. The
 * values are written without names, so WriteArena and ReadArena must go through the same fields in
 * the same order and with the same encodings; both take the counts from one shared list.
 * ArenaCloudParts ties the two to their place in the field.
 */
#include "events/arena/arena_cloud_record.h"

#include "account/cloud/cloud_field_layouts.h"
#include "account/cloud/field_bytes.h"
#include "app/player/player_data_save.h"
#include "base/format.h"
#include "base/numbers.h"
#include "events/arena/arena_save_data.h"

namespace Pourwell::Arena
{
namespace
{
using namespace Account;

/// Places in the cloud's events field, which the format fixed when each part came.
constexpr int ArenaPlace = 4;

constexpr int ByteMax = 255;

// Each in the field's order.

constexpr std::array ArenaCounts{&ArenaSaveData::loopIndex,    &ArenaSaveData::lap,       &ArenaSaveData::rounds,
                                 &ArenaSaveData::medals,       &ArenaSaveData::highRound, &ArenaSaveData::carriedRounds,
                                 &ArenaSaveData::carriedMedals};

void WriteArena(FieldWriter& writer, const ArenaSaveData& arena)
{
    for (const auto count : ArenaCounts)
        writer.WriteVar(arena.*count);
    writer.WriteByte(static_cast<int>(arena.state));
    writer.WriteFlags({arena.hasJoined, arena.guideSeen});
    writer.WriteVar(arena.seasonId);
    writer.WriteInt32(arena.rngSeed);
    // The rank has one byte, so 300 would be written as 255.
    writer.WriteByte(Clamp(arena.lastRank, 0, ByteMax));
    writer.WriteVar(arena.pendingGold);

    std::vector<ArenaItemSaveData> items = arena.pendingItems;
    // Item ids get one byte, so an entry with id 300 is left out, as is one with a count of 0.
    // This comes before the cut to the maximum, so that such entries take no places.
    std::erase_if(items, [](const auto& entry) { return entry.count <= 0 || entry.item < 1 || entry.item > ByteMax; });
    items.resize(std::min(CountOf(items), CloudFieldLayouts::MaxArenaPendingItems));
    writer.WriteByte(CountOf(items));
    for (const ArenaItemSaveData& entry : items)
    {
        writer.WriteByte(entry.item);
        writer.WriteVar(entry.count);
    }
}

/// The rivals do not travel: they are made again from the seed.
ArenaSaveData ReadArena(FieldReader& reader, std::string myUserId)
{
    ArenaSaveData arena;
    for (const auto count : ArenaCounts)
        arena.*count = reader.ReadVarInt();
    arena.state = static_cast<ArenaState>(reader.ReadByte());
    reader.ReadFlags({&arena.hasJoined, &arena.guideSeen});
    arena.seasonId = reader.ReadVarLong();
    arena.rngSeed = reader.ReadInt32();
    arena.lastRank = reader.ReadByte();
    arena.pendingGold = reader.ReadVarInt();

    const int itemCount = reader.ReadByte();
    // The writer never goes past this maximum, so a higher count cannot come from this layout, and
    // reading stops before the loop.
    if (itemCount > CloudFieldLayouts::MaxArenaPendingItems)
        throw FormatError(Format("arena pending item count {0} too large", itemCount));
    // Braces evaluate their parts from left to right, so the item is read before its count, as it
    // was written.
    for (int index = 0; index < itemCount; ++index)
        arena.pendingItems.push_back({reader.ReadByte(), reader.ReadVarInt()});
    // The user id is not among the cloud's values, so the caller hands over the one that the save
    // holds.
    arena.myUserId = std::move(myUserId);
    arena.Normalize();
    return arena;
}

} // namespace

std::vector<CloudRecordPart> ArenaCloudParts()
{
    return {
        {.place = ArenaPlace,
         .write = [](FieldWriter& writer,
                     const PlayerDataSave& save) { WriteArena(writer, save.features.Copy<ArenaSaveData>()); },
         .read =
             [](FieldReader& reader, int version, PlayerDataSave& save) {
                 // For a record from before the arena nothing is read, and the save keeps the
                 // arena it has.
                 if (version >= CloudVersion::Arena)
                     save.features.Set(ReadArena(reader, save.features.Get<ArenaSaveData>().myUserId));
             }},
    };
}
} // namespace Pourwell::Arena
