/*
 * Packs the season pass save into one deflated stream of bare values and unpacks it again. Each
 * Write helper has a Read twin, and the stream carries no field names, so a change of order or
 * width in one must be made in the other. Encode writes from a normalised copy and puts the table
 * versions last; Decode inflates, reads in the same order and throws FormatError as soon as a
 * value breaks a rule. SeasonPassCloudParts hands both to the cloud record, along with
 * TrimForCloud, which gives up entries one at a time.
 */
#include "events/season_pass/season_pass_cloud_record.h"

#include "account/cloud/cloud_field_layouts.h"
#include "account/cloud/field_bytes.h"
#include "app/player/player_data_save.h"
#include "base/compression.h"
#include "base/numbers.h"

namespace Pourwell::SeasonPass::SeasonPassCloudCodec
{
namespace
{
using namespace Account;

constexpr int TierCount = SeasonPassConfig::TierCount;
// Bounds the loops in Decode, so that a corrupt count is refused before any entry is read.
constexpr int MaxListCount = 4096;
/// Beyond anything that the fields' few hundred bytes can unpack to.
constexpr std::size_t MaxStreamBytes = 1 << 20;

// Each in the stream's order.
constexpr std::array RewardAmounts{&SeasonPassReward::Gold,        &SeasonPassReward::UnlimitedHeartMinutes,
                                   &SeasonPassReward::FreezeTimer, &SeasonPassReward::Split,
                                   &SeasonPassReward::FocusedFill, &SeasonPassReward::Vacuum};
// TableVersion is left out because it travels at the end of the stream, where Decode can do
// without it.
constexpr std::array ConfigNumbers{&SeasonPassConfig::UnlockClearLevel, &SeasonPassConfig::BonusCap,
                                   &SeasonPassConfig::BonusKeys, &SeasonPassConfig::BonusCoins,
                                   &SeasonPassConfig::ResetHourUtc};
constexpr std::array KeyCounts{&SeasonPassSeasonData::totalKeys, &SeasonPassSeasonData::pendingKeys,
                               &SeasonPassSeasonData::presentedKeys};

void Require(bool holds, const char* message)
{
    if (!holds)
        throw FormatError(message);
}

/// The tables whose versions end the stream.
template <typename State, typename Action>
void ForEachConfig(State& state, Action action)
{
    // The visiting order is part of the format: current season, archive, then the clears as
    // queued. Versions are stored without a count or a key, so Encode and Decode must come to the
    // same tables in the same order. An entry without a table is passed over and has no version in
    // the stream.
    for (auto* season : {&state.current, &state.pendingPurchaseArchive})
    {
        if (*season && (*season)->config)
            action(*(*season)->config);
    }
    for (auto& clear : state.pendingClears)
    {
        if (clear.config)
            action(*clear.config);
    }
}

void WriteReward(FieldWriter& writer, const SeasonPassReward& reward)
{
    for (const auto amount : RewardAmounts)
        writer.WriteInt32(reward.*amount);
}

SeasonPassReward ReadReward(FieldReader& reader)
{
    SeasonPassReward reward;
    for (const auto amount : RewardAmounts)
        reward.*amount = reader.ReadInt32();
    Require(reward.IsValid(), "Invalid pass reward");
    return reward;
}

void WriteConfig(FieldWriter& writer, const std::optional<SeasonPassConfig>& config)
{
    // The presence flag takes one byte, which ReadConfig takes back with ReadByte; for an absent
    // table that byte is all there is.
    writer.WriteFlags({config.has_value()});
    if (!config)
        return;
    for (const auto number : ConfigNumbers)
        writer.WriteInt32((*config).*number);
    for (const SeasonPassTier& tier : config->Tiers)
    {
        writer.WriteInt32(tier.RequiredKeys);
        WriteReward(writer, tier.Free);
        WriteReward(writer, tier.Premium);
    }
}

std::optional<SeasonPassConfig> ReadConfig(FieldReader& reader)
{
    if (reader.ReadByte() == 0)
        return std::nullopt;
    SeasonPassConfig config;
    for (const auto number : ConfigNumbers)
        config.*number = reader.ReadInt32();
    // A braced list is evaluated from left to right, so the keys, the free and the premium reward
    // are read in the order they were written. Function arguments in parentheses would not promise
    // that.
    for (int tier = 0; tier < TierCount; ++tier)
        config.Tiers.push_back({reader.ReadInt32(), ReadReward(reader), ReadReward(reader)});
    // TableVersion is still 0 here, so Validate can't judge the stored one; Decode checks it once
    // it has been read.
    Require(config.Validate().empty(), "Invalid pass config");
    return config;
}

void WriteClaims(FieldWriter& writer, const std::vector<bool>& claims)
{
    if (CountOf(claims) != TierCount)
        throw InvalidOperationError("Invalid pass claims");
    int mask = 0;
    // One bit for each tier, the lowest for tier 0: claims on tiers 0 and 2 give 1 + 4 = 5. The 31
    // tiers fill bits 0 to 30, which leaves the sign bit of the 32-bit number free; a longer pass
    // would need a wider field.
    for (int tier = 0; tier < TierCount; ++tier)
        mask |= static_cast<int>(claims[tier]) << tier;
    writer.WriteInt32(mask);
}

std::vector<bool> ReadClaims(FieldReader& reader)
{
    const std::int32_t mask = reader.ReadInt32();
    std::vector<bool> claims(TierCount);
    for (int tier = 0; tier < TierCount; ++tier)
        claims[tier] = ((mask >> tier) & 1) != 0;
    return claims;
}

void WriteSeason(FieldWriter& writer, const std::optional<SeasonPassSeasonData>& season)
{
    writer.WriteFlags({season.has_value()});
    if (!season)
        return;
    writer.WriteText(season->seasonId);
    writer.WriteInt64(season->startUnix);
    writer.WriteInt64(season->endUnix);
    writer.WriteFlags({season->premium});
    writer.WriteFlags({season->introduced});
    for (const auto count : KeyCounts)
        writer.WriteInt32((*season).*count);
    WriteClaims(writer, season->freeClaimed);
    WriteClaims(writer, season->premiumClaimed);
    WriteConfig(writer, season->config);
}

std::optional<SeasonPassSeasonData> ReadSeason(FieldReader& reader)
{
    if (reader.ReadByte() == 0)
        return std::nullopt;
    SeasonPassSeasonData season;
    season.seasonId = reader.ReadText();
    season.startUnix = reader.ReadInt64();
    season.endUnix = reader.ReadInt64();
    season.premium = reader.ReadByte() != 0;
    season.introduced = reader.ReadByte() != 0;
    for (const auto count : KeyCounts)
        season.*count = reader.ReadInt32();
    season.freeClaimed = ReadClaims(reader);
    season.premiumClaimed = ReadClaims(reader);
    season.config = ReadConfig(reader);

    const bool hasKeys = std::ranges::all_of(KeyCounts, [&](const auto count) { return season.*count >= 0; });
    // A season that is present must bring its table, although WriteSeason can also store one
    // without. The start must be above zero and before the end.
    Require(season.config && season.startUnix > 0 && season.startUnix < season.endUnix && !season.seasonId.empty() &&
                hasKeys,
            "Invalid pass season");
    return season;
}

int ReadCount(FieldReader& reader)
{
    const int count = reader.ReadInt32();
    Require(count >= 0 && count <= MaxListCount, "Invalid pass list count");
    return count;
}
} // namespace

Bytes Encode(const SeasonPassSaveData& source)
{
    // Normalize changes what it works on, so it gets a copy and the caller's data stays as it was.
    SeasonPassSaveData state = source;
    state.Normalize();

    FieldWriter writer;
    WriteSeason(writer, state.current);
    writer.WriteText(state.pendingPurchaseSeasonId);
    WriteSeason(writer, state.pendingPurchaseArchive);
    writer.WriteInt32(state.highestRecordedClear);
    WriteReward(writer, state.settlementReward);
    writer.WriteInt32(CountOf(state.processedTransactionIds));
    for (const std::string& id : state.processedTransactionIds)
        writer.WriteText(id);
    writer.WriteInt32(CountOf(state.pendingClears));
    for (const SeasonPassPendingClear& clear : state.pendingClears)
    {
        writer.WriteInt32(clear.completedLevel);
        writer.WriteInt32(clear.keys);
        writer.WriteText(clear.seasonId);
        writer.WriteInt64(clear.recordedAtUnix);
        WriteConfig(writer, clear.config);
    }
    // Nothing may be written after the versions: a stream without them simply ends at the clears.
    ForEachConfig(state, [&](const SeasonPassConfig& config) { writer.WriteInt32(config.TableVersion); });
    return Deflate(writer.Written());
}

SeasonPassSaveData Decode(ByteView buffer, bool hasTableVersions)
{
    const Bytes stream = Inflate(buffer, MaxStreamBytes);
    FieldReader reader(stream);
    SeasonPassSaveData state;
    state.current = ReadSeason(reader);
    state.pendingPurchaseSeasonId = reader.ReadText();
    state.pendingPurchaseArchive = ReadSeason(reader);
    state.highestRecordedClear = reader.ReadInt32();
    state.settlementReward = ReadReward(reader);
    for (int left = ReadCount(reader); left > 0; --left)
        state.processedTransactionIds.push_back(reader.ReadText());
    for (int left = ReadCount(reader); left > 0; --left)
    {
        // Braces again keep the reads in order: level, keys, season id, time, table.
        state.pendingClears.push_back(
            {reader.ReadInt32(), reader.ReadInt32(), reader.ReadText(), reader.ReadInt64(), ReadConfig(reader)});
    }
    // Without stored versions each table keeps the 0 that it was built with.
    if (hasTableVersions)
    {
        ForEachConfig(state, [&](SeasonPassConfig& config) {
            config.TableVersion = reader.ReadInt32();
            Require(config.TableVersion >= 0, "Invalid pass table version");
        });
    }
    // Bytes left over mean that writer and reader disagree about the layout, for instance when a
    // stream with versions is read as one without.
    Require(reader.AtEnd(), "Trailing pass data");
    return state;
}

// One call removes at most one entry, so a caller repeats it until the copy fits or the answer is
// false. With a highest recorded clear of 40, queued clears 39 and 42 and purchases A and B, the
// calls drop 39, then A, then 42, and the fourth answers false with B kept.
bool TrimForCloud(SeasonPassSaveData& state)
{
    std::vector<SeasonPassPendingClear>& clears = state.pendingClears;
    const auto counted = std::ranges::find_if(clears, [&](const SeasonPassPendingClear& clear) {
        return clear.completedLevel <= state.highestRecordedClear;
    });
    if (counted != clears.end())
        clears.erase(counted);
    else if (state.processedTransactionIds.size() > 1)
        state.processedTransactionIds.erase(state.processedTransactionIds.begin());
    else if (!clears.empty())
        clears.erase(clears.begin());
    else
        return false;
    return true;
}
} // namespace Pourwell::SeasonPass::SeasonPassCloudCodec

namespace Pourwell::SeasonPass
{
std::vector<CloudRecordPart> SeasonPassCloudParts()
{
    using Account::CloudVersion::PassTableVersions;
    using Account::CloudVersion::SpareRoom;
    return {
        {.spareRoom = true,
         .write =
             [](Account::FieldWriter& writer, const PlayerDataSave& save) {
                 writer.WriteBytes(SeasonPassCloudCodec::Encode(save.features.Copy<SeasonPassSaveData>()));
             },
         .read =
             [](Account::FieldReader& reader, int version, PlayerDataSave& save) {
                 // A record from before the spare room holds no pass, so the save keeps the state
                 // it has.
                 if (version >= SpareRoom)
                     save.features.Set(SeasonPassCloudCodec::Decode(reader.Rest(), version >= PassTableVersions));
             },
         .trim =
             [](PlayerDataSave& save) {
                 return SeasonPassCloudCodec::TrimForCloud(save.features.Get<SeasonPassSaveData>());
             }},
    };
}
} // namespace Pourwell::SeasonPass
