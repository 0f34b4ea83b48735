#pragma once

#include "events/leaderboard/leaderboard_config.h"
#include "events/leaderboard/leaderboard_nickname_catalog.h"
#include "events/streak_competition/streak_competition_profile_catalog.h"

namespace Pourwell::Leaderboard
{
using StreakCompetition::StreakCompetitionProfileCatalog;

struct LeaderboardVirtualEntry
{
    std::string UserId;
    std::string Nickname;
    std::string AvatarId;
    std::string FrameId;
    LeaderboardCountry Country = LeaderboardCountry::EN;
    /// At the start of each week.
    float InitialLevel = 0.0f;
    float GrowthRate = 0.0f;
};

/// The players behind the world and country boards. They are the same on every device.
class LeaderboardVirtualPool
{
public:
    LeaderboardVirtualPool(std::vector<LeaderboardVirtualEntry> entries, int maxLevel, int hellZoneDepth,
                           float hellZoneEfficiency);
    /// A maxLevel below 1 gives the configuration's fallback.
    static LeaderboardVirtualPool Build(const LeaderboardConfig& config, int maxLevel,
                                        const LeaderboardNicknameCatalog& nicknames,
                                        const StreakCompetitionProfileCatalog& cosmetics);
    static int ComputeLevel(float initialLevel, float growthRate, float elapsedHours, int maxLevel, int hellZoneDepth,
                            float hellZoneEfficiency);

    int Count() const { return static_cast<int>(_entries.size()); }
    const LeaderboardVirtualEntry& operator[](int index) const { return _entries.at(index); }
    int MaxLevel() const { return _maxLevel; }
    int LevelAt(int index, std::int64_t periodStartUnix, std::int64_t nowUnix) const;
    /// The same, for a board that asks of every entry at one moment.
    int LevelAfter(int index, float elapsedHours) const;
    static float ElapsedHours(std::int64_t periodStartUnix, std::int64_t nowUnix);
    LeaderboardCountry CountryAt(int index) const { return _climbs[index].country; }

private:
    /// How one entry climbs, worked out once: what a board's scan reads of it, side by side in memory.
    struct Climb
    {
        float initialLevel = 0.0f;
        float perHour = 0.0f;
        bool startsBelowZone = false;
        float hoursToZone = 0.0f;
        float zoneStart = 0.0f;
        LeaderboardCountry country = LeaderboardCountry::EN;

        static Climb Of(float initialLevel, float growthRate, int maxLevel, int hellZoneDepth);
        int LevelAfter(float hours, int maxLevel, float hellZoneEfficiency) const;
    };

    std::vector<LeaderboardVirtualEntry> _entries;
    std::vector<Climb> _climbs;
    int _maxLevel;
    int _hellZoneDepth;
    float _hellZoneEfficiency;
};
} // namespace Pourwell::Leaderboard
