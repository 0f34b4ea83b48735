/*
 * Builds the same virtual players from the same configuration and catalogs, and works out their
 * level at a moment by formula, so no progress is stored. Build draws names, looks, start levels
 * and growth, and the constructor turns each entry into a Climb at the same index. LevelAt,
 * LevelAfter and ComputeLevel all end in Climb::LevelAfter, which keeps their answers in step.
 */
#include "events/leaderboard/leaderboard_virtual_pool.h"

#include "events/streak_competition/streak_competition_participant_generator.h"

#include <map>

namespace Pourwell::Leaderboard
{
namespace
{
// Turns a growth rate into levels per hour: a rate of 0.02 gives 2.
constexpr float LevelsPerRate = 100.0f;

/// Hands out each country's names in a shuffled order, and then again with a number.
class NameDealer
{
public:
    NameDealer(const LeaderboardNicknameCatalog& nicknames, int seed)
    {
        // One generator runs through the countries in enum order, so each shuffle depends on those
        // before it. A change to that order, or to the length of an earlier list, can change the
        // names dealt to later countries.
        SeededRandom random(seed);
        for (const LeaderboardCountry country : EnumValues<LeaderboardCountry>())
        {
            _decks[country].names = nicknames.Names(country);
            StreakCompetition::StreakCompetitionParticipantGenerator::Shuffle(_decks[country].names, random);
        }
    }

    std::string Next(LeaderboardCountry country)
    {
        Deck& deck = _decks.at(CountryOf(static_cast<int>(country)));
        // With 3 names, deals 0 to 2 are the plain names, 3 to 5 end in "_2" and 6 to 8 in "_3".
        // The size divides here, so a country that is dealt from needs at least one name.
        const std::size_t round = deck.dealt / deck.names.size();
        const std::string& name = deck.names[deck.dealt++ % deck.names.size()];
        return round == 0 ? name : name + "_" + std::to_string(round + 1);
    }

private:
    struct Deck
    {
        std::vector<std::string> names;
        std::size_t dealt = 0;
    };

    std::map<LeaderboardCountry, Deck> _decks;
};
} // namespace

LeaderboardVirtualPool::LeaderboardVirtualPool(std::vector<LeaderboardVirtualEntry> entries, int maxLevel,
                                               int hellZoneDepth, float hellZoneEfficiency)
    : _entries(std::move(entries)), _maxLevel(maxLevel), _hellZoneDepth(hellZoneDepth),
      _hellZoneEfficiency(hellZoneEfficiency)
{
    _climbs.reserve(_entries.size());
    // Reads the members, since the parameter has already been moved from. The two vectors share
    // their indices, and CountryAt and LevelAfter rely on that.
    for (const LeaderboardVirtualEntry& entry : _entries)
    {
        _climbs.push_back(Climb::Of(entry.InitialLevel, entry.GrowthRate, _maxLevel, _hellZoneDepth));
        _climbs.back().country = entry.Country;
    }
}

LeaderboardVirtualPool LeaderboardVirtualPool::Build(const LeaderboardConfig& config, int maxLevel,
                                                     const LeaderboardNicknameCatalog& nicknames,
                                                     const StreakCompetitionProfileCatalog& cosmetics)
{
    const int highest = maxLevel >= 1 ? maxLevel : config.FallbackMaxLevel;
    // Nobody starts below level 1: a ratio of 0.001 with a highest level of 500 would give 0.5 and
    // is raised to 1.
    const float lowestStart = std::max(1.0f, config.VirtualInitialRatioMin * static_cast<float>(highest));
    const float highestStart = config.VirtualInitialRatioMax * static_cast<float>(highest);
    // The entries left after the first DisplayCount. It may be zero or less when the pool is
    // small, but then the loop skips every entry before dividing by it.
    const auto climbers = static_cast<float>(config.VirtualPoolSize - config.DisplayCount);
    NameDealer names(nicknames, config.NicknameShuffleSeed);

    std::vector<LeaderboardVirtualEntry> entries(config.VirtualPoolSize);
    for (int index = 0; index < config.VirtualPoolSize; ++index)
    {
        // Each entry has its own generator, so one entry's draws don't shift the next one's.
        // Within an entry the order avatar, frame, growth is part of the result, and changing it
        // gives other players.
        SeededRandom random(WrappingAdd(config.VirtualBotSeedOffset, index));
        LeaderboardVirtualEntry& entry = entries[index];
        entry.UserId = "V_" + std::to_string(index);
        entry.Country = config.VirtualCountryAt(index);
        entry.Nickname = names.Next(entry.Country);
        entry.AvatarId = cosmetics.DrawAvatar(random);
        entry.FrameId = cosmetics.DrawFrame(random);
        entry.InitialLevel = static_cast<float>(highest);
        // These entries start at the highest level and keep a growth rate of 0, so they stand at
        // the top all week.
        if (index < config.DisplayCount)
            continue;
        // Start levels fall evenly with the index. With a pool of 1000 and 100 displayed, index
        // 100 gets highestStart and index 999 is 899/900 of the way to lowestStart.
        entry.InitialLevel =
            LerpUnclamped(highestStart, lowestStart, static_cast<float>(index - config.DisplayCount) / climbers);
        entry.GrowthRate = LerpUnclamped(config.VirtualGrowthRateMin, config.VirtualGrowthRateMax,
                                         static_cast<float>(random.NextDouble()));
    }
    return {std::move(entries), highest, config.HellZoneDepth, config.HellZoneEfficiency};
}

int LeaderboardVirtualPool::ComputeLevel(float initialLevel, float growthRate, float elapsedHours, int maxLevel,
                                         int hellZoneDepth, float hellZoneEfficiency)
{
    const Climb climb = Climb::Of(initialLevel, growthRate, maxLevel, hellZoneDepth);
    return climb.LevelAfter(std::max(0.0f, elapsedHours), maxLevel, hellZoneEfficiency);
}

int LeaderboardVirtualPool::LevelAt(int index, std::int64_t periodStartUnix, std::int64_t nowUnix) const
{
    return _climbs.at(index).LevelAfter(ElapsedHours(periodStartUnix, nowUnix), _maxLevel, _hellZoneEfficiency);
}

// The index is not checked here, unlike in LevelAt, and the hours must already be floored at 0, as
// ElapsedHours does.
int LeaderboardVirtualPool::LevelAfter(int index, float elapsedHours) const
{
    return _climbs[index].LevelAfter(elapsedHours, _maxLevel, _hellZoneEfficiency);
}

float LeaderboardVirtualPool::ElapsedHours(std::int64_t periodStartUnix, std::int64_t nowUnix)
{
    // A clock that stands before the start of the period counts as 0 hours, so levels don't fall
    // below their start.
    return std::max(0.0f, static_cast<float>(nowUnix - periodStartUnix) / SecondsPerHour);
}

LeaderboardVirtualPool::Climb LeaderboardVirtualPool::Climb::Of(float initialLevel, float growthRate, int maxLevel,
                                                                int hellZoneDepth)
{
    Climb climb{.initialLevel = initialLevel, .perHour = growthRate * LevelsPerRate};
    // With a maxLevel of 300 and a depth of 50 the zone starts at 250. A depth beyond maxLevel
    // puts the start at 1.
    climb.zoneStart = static_cast<float>(std::max(1, maxLevel - hellZoneDepth));
    climb.startsBelowZone = initialLevel < climb.zoneStart;
    // Without growth the zone is never reached; the largest float says so and avoids a division by
    // zero.
    climb.hoursToZone =
        climb.perHour > 0.0f ? (climb.zoneStart - initialLevel) / climb.perHour : std::numeric_limits<float>::max();
    return climb;
}

/// Up to the hell zone at full speed, and within it at its share of the speed. Hours are never negative.
int LeaderboardVirtualPool::Climb::LevelAfter(float hours, int maxLevel, float hellZoneEfficiency) const
{
    // Take a start of 200, 10 levels an hour, a zone from 250 and an efficiency of 0.2. The zone
    // is 5 hours away: 3 hours give 230, and 15 give 250 + 10 * 10 * 0.2 = 270. Both formulas give
    // 250 at hour 5, so the level doesn't jump there.
    float level = 0.0f;
    if (!startsBelowZone)
        level = initialLevel + perHour * hours * hellZoneEfficiency;
    else if (hours <= hoursToZone)
        level = initialLevel + perHour * hours;
    else
        level = zoneStart + perHour * (hours - hoursToZone) * hellZoneEfficiency;
    return std::min(RoundHalfAwayToInt(level), maxLevel);
}
} // namespace Pourwell::Leaderboard
