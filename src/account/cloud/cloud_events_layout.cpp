#include "account/cloud/cloud_field_layouts.h"
#include "app/player/player_data_save.h"
#include "base/format.h"
#include "base/numbers.h"
#include "events/arena/arena_save_data.h"
#include "events/daily/daily_delivery_save_data.h"
#include "events/daily/daily_reward_save_data.h"
#include "events/streak_competition/streak_competition_save_data.h"
#include "freecash/free_cash_save_data.h"

namespace Pourwell::Account::CloudFieldLayouts
{
namespace
{
using Arena::ArenaSaveData;
using FreeCash::FreeCashSaveData;
using Streak = StreakCompetition::StreakCompetitionSaveData;

constexpr int ByteMax = 255;
/// They share a byte with a flag.
constexpr int MaxPendingEarnGrants = 127;

// Each in the field's order.
constexpr std::array StreakTimes{&Streak::cycleId, &Streak::offerExpiresAt, &Streak::attemptExpiresAt,
                                 &Streak::retryAvailableAt};
constexpr std::array StreakCounts{&Streak::winCount, &Streak::rewardAmount, &Streak::finalSurvivorCount};
constexpr std::array ArenaCounts{&ArenaSaveData::loopIndex,    &ArenaSaveData::lap,       &ArenaSaveData::rounds,
                                 &ArenaSaveData::medals,       &ArenaSaveData::highRound, &ArenaSaveData::carriedRounds,
                                 &ArenaSaveData::carriedMedals};

void WriteStreak(FieldWriter& writer, const Streak& streak)
{
    for (const auto time : StreakTimes)
        writer.WriteVar(streak.*time);
    writer.WriteByte(static_cast<int>(streak.state));
    for (const auto count : StreakCounts)
        writer.WriteVar(streak.*count);
    writer.WriteInt32(streak.attemptSeed);
    writer.WriteFlags(
        {streak.hasParticipatedThisCycle, streak.isDoubleReward, streak.guideCompleted, streak.redDotSeen});
}

Streak ReadStreak(FieldReader& reader)
{
    Streak streak;
    for (const auto time : StreakTimes)
        streak.*time = reader.ReadVarLong();
    streak.state = static_cast<StreakCompetition::StreakCompetitionState>(reader.ReadByte());
    for (const auto count : StreakCounts)
        streak.*count = reader.ReadVarInt();
    streak.attemptSeed = reader.ReadInt32();
    reader.ReadFlags(
        {&streak.hasParticipatedThisCycle, &streak.isDoubleReward, &streak.guideCompleted, &streak.redDotSeen});
    streak.Normalize();
    return streak;
}

void WriteStreakCounters(FieldWriter& writer, const Streak& streak)
{
    writer.WriteVar(streak.attemptCount);
    writer.WriteVar(streak.totalPlays);
    writer.WriteFlags({streak.analyticsCountersInitialized});
    writer.WriteVar(streak.stageStartRecordedAttemptId);
}

void ReadStreakCounters(FieldReader& reader, int version, Streak& streak)
{
    if (version >= CloudVersion::StreakCounters)
    {
        streak.attemptCount = reader.ReadVarInt();
        streak.totalPlays = reader.ReadVarInt();
        reader.ReadFlags({&streak.analyticsCountersInitialized});
    }
    if (version >= CloudVersion::StreakAttemptId)
        streak.stageStartRecordedAttemptId = reader.ReadVarLong();
    streak.Normalize();
}

void WriteDelivery(FieldWriter& writer, const Daily::DailyDeliverySaveData& delivery)
{
    writer.WriteByte(Clamp(delivery.claimedCount, 0, ByteMax));
    writer.WriteVar(delivery.lastClaimDayIndex);
    writer.WriteVar(delivery.unlockedDayIndex);
}

Daily::DailyDeliverySaveData ReadDelivery(FieldReader& reader)
{
    Daily::DailyDeliverySaveData delivery{reader.ReadByte(), reader.ReadVarLong(), reader.ReadVarLong()};
    delivery.Normalize();
    return delivery;
}

void WriteDailyReward(FieldWriter& writer, const Daily::DailyRewardSaveData& reward)
{
    writer.WriteVar(reward.dayIndex);
    writer.WriteFlags({reward.freeClaimed});
    writer.WriteByte(Clamp(reward.adClaimedCount, 0, Daily::DailyRewardSaveData::AdRewardCount));
}

Daily::DailyRewardSaveData ReadDailyReward(FieldReader& reader)
{
    Daily::DailyRewardSaveData reward;
    reward.dayIndex = reader.ReadVarLong();
    reader.ReadFlags({&reward.freeClaimed});
    reward.adClaimedCount = reader.ReadByte();
    reward.Normalize();
    return reward;
}

void WriteArena(FieldWriter& writer, const ArenaSaveData& arena)
{
    for (const auto count : ArenaCounts)
        writer.WriteVar(arena.*count);
    writer.WriteByte(static_cast<int>(arena.state));
    writer.WriteFlags({arena.hasJoined, arena.guideSeen});
    writer.WriteVar(arena.seasonId);
    writer.WriteInt32(arena.rngSeed);
    writer.WriteByte(Clamp(arena.lastRank, 0, ByteMax));
    writer.WriteVar(arena.pendingGold);

    std::vector<Arena::ArenaItemSaveData> items = arena.pendingItems;
    std::erase_if(items, [](const auto& entry) { return entry.count <= 0 || entry.item < 1 || entry.item > ByteMax; });
    items.resize(std::min(CountOf(items), MaxArenaPendingItems));
    writer.WriteByte(CountOf(items));
    for (const Arena::ArenaItemSaveData& entry : items)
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
    arena.state = static_cast<Arena::ArenaState>(reader.ReadByte());
    reader.ReadFlags({&arena.hasJoined, &arena.guideSeen});
    arena.seasonId = reader.ReadVarLong();
    arena.rngSeed = reader.ReadInt32();
    arena.lastRank = reader.ReadByte();
    arena.pendingGold = reader.ReadVarInt();

    const int itemCount = reader.ReadByte();
    if (itemCount > MaxArenaPendingItems)
        throw FormatError(Format("arena pending item count {0} too large", itemCount));
    for (int index = 0; index < itemCount; ++index)
        arena.pendingItems.push_back({reader.ReadByte(), reader.ReadVarInt()});
    arena.myUserId = std::move(myUserId);
    arena.Normalize();
    return arena;
}

void WriteFreeCash(FieldWriter& writer, const FreeCashSaveData& freeCash)
{
    writer.WriteByte(Clamp(freeCash.pendingEarnGrants, 0, MaxPendingEarnGrants) << 1 | int{freeCash.linkRewardClaimed});
    writer.WriteVar(freeCash.attendanceDayIndex);
    writer.WriteByte(freeCash.attendanceCompletedMask & FreeCashSaveData::AttendanceMaskAll);
    writer.WriteByte(freeCash.attendanceClaimedMask & FreeCashSaveData::AttendanceMaskAll);
}

/// The rest of the record belongs to the device.
void ReadFreeCash(FieldReader& reader, int version, FreeCashSaveData& freeCash)
{
    const bool isCarried = version >= CloudVersion::FreeCash;
    const int grantsAndLink = isCarried ? reader.ReadByte() : 0;
    freeCash.pendingEarnGrants = grantsAndLink >> 1;
    freeCash.linkRewardClaimed = (grantsAndLink & 1) != 0;
    freeCash.attendanceDayIndex = isCarried ? reader.ReadVarLong() : 0;
    freeCash.attendanceCompletedMask = isCarried ? reader.ReadByte() : 0;
    freeCash.attendanceClaimedMask = isCarried ? reader.ReadByte() : 0;
    freeCash.Normalize();
}
} // namespace

Bytes WriteEvents(const PlayerDataSave& save)
{
    const FeatureRecords& features = save.features;
    const Streak streak = features.Copy<Streak>();
    FieldWriter writer;
    WriteStreak(writer, streak);
    WriteDelivery(writer, features.Copy<Daily::DailyDeliverySaveData>());
    WriteStreakCounters(writer, streak);
    WriteDailyReward(writer, features.Copy<Daily::DailyRewardSaveData>());
    WriteArena(writer, features.Copy<ArenaSaveData>());
    WriteFreeCash(writer, features.Copy<FreeCashSaveData>());
    return writer.Written();
}

void ReadEvents(FieldReader reader, int version, PlayerDataSave& save)
{
    FeatureRecords& features = save.features;
    Streak& streak = features.Get<Streak>();
    streak = ReadStreak(reader);
    features.Set(ReadDelivery(reader));
    ReadStreakCounters(reader, version, streak);
    features.Set(version >= CloudVersion::DailyReward ? ReadDailyReward(reader) : Daily::DailyRewardSaveData{});
    if (version >= CloudVersion::Arena)
        features.Set(ReadArena(reader, features.Get<ArenaSaveData>().myUserId));
    ReadFreeCash(reader, version, features.Get<FreeCashSaveData>());
}
} // namespace Pourwell::Account::CloudFieldLayouts
