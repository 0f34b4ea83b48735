/*
 * Draws a season's rivals from the leaderboard's virtual pool, computes their medals for any
 * moment and ranks them against the player. Create picks the rivals by country quota and stores an
 * hourly rate and a hash in each. MedalsAt later needs only those two values, the elapsed hours
 * and the config, so no running score has to be saved. Compare is the one ordering rule, and
 * RankOf counts with it.
 */
#include "events/arena/arena_rivals.h"

#include "base/format.h"
#include "base/hashes.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "events/common/counted_random.h"
#include "events/leaderboard/leaderboard_virtual_pool.h"

namespace Pourwell::Arena
{
using Leaderboard::LeaderboardCountryQuota;
using Leaderboard::LeaderboardVirtualPool;

namespace
{
constexpr int HoursPerDay = 24;

/// The indices of the source entries of a quota's country, ascending.
std::vector<int> CandidatesFor(const LeaderboardCountryQuota& quota, const ArenaConfig& config,
                               const LeaderboardVirtualPool& pool)
{
    // Both the configured source size and the pool's real size bound the scan, so an index taken
    // from here is valid for pool[index] in FromPool.
    std::vector<int> indices;
    for (int index = 0; index < std::min(config.BotSourceCount, pool.Count()); ++index)
    {
        if (pool[index].Country == quota.Country)
            indices.push_back(index);
    }
    return indices;
}

std::optional<std::string> FindShortage(const ArenaConfig& config, const LeaderboardVirtualPool& pool)
{
    // Reports the first quota that cannot be met; nullopt means that each quota, taken alone, has
    // enough candidates.
    for (const LeaderboardCountryQuota& quota : config.CountryQuota)
    {
        if (const int available = CountOf(CandidatesFor(quota, config, pool)); available < quota.Count)
            return Format("Arena roster needs {0} {1} bots but source has {2}.", quota.Count, quota.Country, available);
    }
    return std::nullopt;
}

/// From 0 up to 1, by the last four digits.
double FractionOf(int hash)
{
    constexpr int Steps = 10000;
    return static_cast<double>(hash % Steps) / Steps;
}
} // namespace

std::optional<std::string> ArenaRoster::FindObstacle(const ArenaConfig& config, const LeaderboardVirtualPool& pool,
                                                     int displayCount)
{
    // The size checks come before the quotas, so a pool that is simply too small is reported as
    // such and not as a shortage in one country.
    if (displayCount < config.BotSourceCount)
        return Format("BotSourceCount {0} exceeds Leaderboard DisplayCount {1}.", config.BotSourceCount, displayCount);
    if (pool.Count() < config.BotSourceCount)
        return Format("BotSourceCount {0} exceeds virtual pool size {1}.", config.BotSourceCount, pool.Count());
    return FindShortage(config, pool);
}

std::vector<ArenaBotSaveData> ArenaRoster::Create(const ArenaConfig& config, const LeaderboardVirtualPool& pool,
                                                  CountedRandom& rng)
{
    // The loop below reads candidates[drawn] up to quota.Count without a bounds check, so a
    // shortage has to stop the draw here.
    if (const std::optional<std::string> shortage = FindShortage(config, pool))
        throw InvalidOperationError(*shortage);

    std::vector<ArenaBotSaveData> roster;
    for (const LeaderboardCountryQuota& quota : config.CountryQuota)
    {
        std::vector<int> candidates = CandidatesFor(quota, config, pool);
        // The candidates are in ascending order before the shuffle, which makes the outcome depend
        // on the seed, the config and the pool alone.
        rng.Shuffle(candidates, quota.Count);
        for (int drawn = 0; drawn < quota.Count; ++drawn)
            roster.push_back(FromPool(candidates[drawn], pool, config));
    }
    // A stored seed must give the same roster again, so this order of draws never changes.
    for (int size = CountOf(roster); size >= 2; --size)
        std::swap(roster[size - 1], roster[rng.Next(size)]);
    return roster;
}

ArenaBotSaveData ArenaRoster::FromPool(int index, const LeaderboardVirtualPool& pool, const ArenaConfig& config)
{
    const auto& entry = pool[index];
    const ArenaBotMedals::Rate rate = ArenaBotMedals::Coefficients(index, entry.UserId, config);
    return {.userId = entry.UserId,
            .nickname = entry.Nickname,
            .avatarId = entry.AvatarId,
            .frameId = entry.FrameId,
            .country = static_cast<int>(entry.Country),
            .basePerHour = rate.basePerHour,
            .hash = rate.hash};
}

int ArenaBotMedals::Fnv1a32(std::string_view text)
{
    Bytes bytes;
    for (const char16_t unit : ToUtf16(text))
    {
        // The low byte goes first: 'A' is hashed as 0x41, 0x00. Another byte order would change
        // the hash, and with it the rival's rate and daily multipliers.
        bytes.push_back(static_cast<std::uint8_t>(unit));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return static_cast<int>(Pourwell::Fnv1a32(bytes));
}

ArenaBotMedals::Rate ArenaBotMedals::Coefficients(int poolIndex, std::string_view userId, const ArenaConfig& config)
{
    // Runs from 1 at index 0 to 0 at the last source entry; max(1, ...) avoids a division by zero
    // when there is one source entry. The cube below makes activity fall quickly: with 101
    // entries, index 50 has nearness 0.5 and gets 0.125 of ActivitySpan.
    const double nearness = 1.0 - Clamp01(static_cast<double>(poolIndex) / std::max(1, config.BotSourceCount - 1));
    const double activity = config.ActivityMin + nearness * (nearness * (nearness * config.ActivitySpan));
    // The mask clears the sign bit, because FractionOf would return a negative fraction for a
    // negative hash.
    const int hash = Fnv1a32(userId) & MaxInt;
    const double variation = config.VariationMin + config.VariationSpan * FractionOf(hash);
    return {static_cast<float>(config.MedalsPerSlot * (config.SlotsPerHour * (activity * variation))), hash};
}

double ArenaBotMedals::DailyMult(int hash, int dayIndex, const ArenaConfig& config)
{
    constexpr int DayStride = 7919;
    constexpr int Multiplier = 1103515245;
    constexpr int Increment = 12345;
    // Mixes the rival's hash with the day, so a rival gets a repeatable multiplier for each day.
    // The wrapping helpers matter here, since plain int arithmetic would overflow, which is
    // undefined.
    const int mixed =
        WrappingAdd(WrappingMultiply(hash ^ WrappingMultiply(dayIndex, DayStride), Multiplier), Increment);
    return config.DailyMultMin + FractionOf(mixed & MaxInt) * config.DailyMultSpan;
}

int ArenaBotMedals::MedalsAt(const ArenaBotSaveData& bot, double elapsedHours, const ArenaConfig& config)
{
    // Written as a negated comparison so that NaN also gives 0.
    if (!(elapsedHours > 0.0))
        return 0;
    // Whole days count 24 hours at their own multiplier, and the rest uses the multiplier of the
    // day in progress. At 50 hours, days 0 and 1 count in full and day 2 adds 2 hours.
    const int wholeDays = FloorToInt(elapsedHours / HoursPerDay);
    double medals = 0.0;
    for (int day = 0; day < wholeDays; ++day)
        medals += DailyMult(bot.hash, day, config) * bot.basePerHour * HoursPerDay;
    medals += (elapsedHours - HoursPerDay * wholeDays) * (DailyMult(bot.hash, wholeDays, config) * bot.basePerHour);
    return RoundToInt(medals);
}

int ArenaRanking::Compare(int medalsA, std::string_view idA, int medalsB, std::string_view idB)
{
    if (medalsA != medalsB)
        return medalsA > medalsB ? -1 : 1;
    // Ties are settled by UTF-16 code units, which can order characters outside the basic plane
    // differently from a comparison of the UTF-8 bytes.
    return ToUtf16(idA).compare(ToUtf16(idB));
}

int ArenaRanking::RankOf(int myMedals, std::string_view myId, const std::vector<std::pair<int, std::string>>& others)
{
    // Counts those strictly ahead. With 10 medals against rivals on 12, 10 and 7, the rank is 2 if
    // the player's id is smaller than that of the rival on 10, and 3 if it is larger.
    const auto isAhead = [&](const auto& other) { return Compare(other.first, other.second, myMedals, myId) < 0; };
    return 1 + static_cast<int>(std::ranges::count_if(others, isAhead));
}
} // namespace Pourwell::Arena
