/*
 * Packs the competition's save into two parts of the cloud's events field and unpacks them again.
 * The first part holds the times, state, results, seed and flags; the second holds the counters
 * and the recorded attempt. Each writer has a reader that takes the same fields in the same order,
 * since nothing in the data names them. Survivor targets, participants and roster are not written,
 * only the attempt's seed.
 */
#include "events/streak_competition/streak_competition_cloud_record.h"

#include "account/cloud/cloud_field_layouts.h"
#include "account/cloud/field_bytes.h"
#include "app/player/player_data_save.h"
#include "base/format.h"
#include "base/numbers.h"
#include "events/streak_competition/streak_competition_save_data.h"

namespace Pourwell::StreakCompetition
{
namespace
{
using namespace Account;

/// Places in the cloud's events field, which the format fixed when each part came.
constexpr int StreakStatePlace = 0;
constexpr int StreakCountersPlace = 2;
using Streak = StreakCompetitionSaveData;

// Each in the field's order.

constexpr std::array StreakTimes{&Streak::cycleId, &Streak::offerExpiresAt, &Streak::attemptExpiresAt,
                                 &Streak::retryAvailableAt};
// Reader and writer both walk these lists, so adding or moving an entry changes the layout for
// saves that already exist.
constexpr std::array StreakCounts{&Streak::winCount, &Streak::rewardAmount, &Streak::finalSurvivorCount};

// The order of these calls is the format itself; ReadStreak has to repeat it step by step, down to
// the order of the flags.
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
    // Starts from a fresh record, so whatever the cloud does not carry comes out at its default.
    Streak streak;
    for (const auto time : StreakTimes)
        streak.*time = reader.ReadVarLong();
    streak.state = static_cast<StreakCompetitionState>(reader.ReadByte());
    for (const auto count : StreakCounts)
        streak.*count = reader.ReadVarInt();
    streak.attemptSeed = reader.ReadInt32();
    reader.ReadFlags(
        {&streak.hasParticipatedThisCycle, &streak.isDoubleReward, &streak.guideCompleted, &streak.redDotSeen});
    streak.Normalize();
    return streak;
}

// Writes all its fields whatever the version; only the reader has to deal with older saves.
void WriteStreakCounters(FieldWriter& writer, const Streak& streak)
{
    writer.WriteVar(streak.attemptCount);
    writer.WriteVar(streak.totalPlays);
    writer.WriteFlags({streak.analyticsCountersInitialized});
    writer.WriteVar(streak.stageStartRecordedAttemptId);
}

void ReadStreakCounters(FieldReader& reader, int version, Streak& streak)
{
    // A save from before a version has no bytes for its fields, and reading them would eat into
    // whatever follows. The record then keeps the values it already has.
    if (version >= CloudVersion::StreakCounters)
    {
        streak.attemptCount = reader.ReadVarInt();
        streak.totalPlays = reader.ReadVarInt();
        reader.ReadFlags({&streak.analyticsCountersInitialized});
    }
    if (version >= CloudVersion::StreakAttemptId)
        streak.stageStartRecordedAttemptId = reader.ReadVarLong();
    // Runs again after ReadStreak's own call, because the counters have changed since.
    streak.Normalize();
}

} // namespace

std::vector<CloudRecordPart> StreakCompetitionCloudParts()
{
    // The state has to be read before the counters. Its reader replaces the whole record, while
    // the counters' reader edits the record in place, so in the other order the counters just read
    // would be lost.
    return {
        {.place = StreakStatePlace,
         .write = [](FieldWriter& writer,
                     const PlayerDataSave& save) { WriteStreak(writer, save.features.Copy<Streak>()); },
         .read = [](FieldReader& reader, int, PlayerDataSave& save) { save.features.Set(ReadStreak(reader)); }},
        {.place = StreakCountersPlace,
         .write = [](FieldWriter& writer,
                     const PlayerDataSave& save) { WriteStreakCounters(writer, save.features.Copy<Streak>()); },
         .read = [](FieldReader& reader, int version,
                    PlayerDataSave& save) { ReadStreakCounters(reader, version, save.features.Get<Streak>()); }},
    };
}
} // namespace Pourwell::StreakCompetition
