/*
 * Makes the bots of a weekly room and later moves their scores on by a number of intervals. Create
 * pairs countries with growth rates and deals out names, ids and looks; Simulate then uses each
 * stored rate as the chance of a point per interval. All draws come from the generator passed in,
 * so adding, removing or reordering one changes what follows.
 */
#include "events/leaderboard/leaderboard_weekly_bots.h"

#include "base/format.h"
#include "base/numbers.h"

#include <map>

namespace Pourwell::Leaderboard
{
namespace
{
constexpr int IdHalf = 65536;
constexpr int IdAttempts = 1000;

int DrawGain(double chance, int intervals, LeaderboardRandom& rng)
{
    // Up to the threshold each interval is tried on its own; above it one draw has the same mean
    // and spread. 400 intervals at a chance of 0.1 give a mean of 40 and a deviation of sqrt(40 *
    // 0.9) = 6. That draw can come out negative, which Simulate treats as no gain.
    if (intervals > LeaderboardWeeklyBotSimulator::ExactTrialThreshold)
    {
        const double mean = intervals * chance;
        return RoundHalfAwayToInt(mean + std::sqrt(mean * (1.0 - chance)) * rng.NextGaussian());
    }
    int gain = 0;
    for (int trial = 0; trial < intervals; ++trial)
        gain += rng.NextDouble() < chance ? 1 : 0;
    return gain;
}
} // namespace

std::vector<LeaderboardBotSaveData> LeaderboardWeeklyRoster::Create(const LeaderboardConfig& config,
                                                                    LeaderboardRandom& rng,
                                                                    const LeaderboardNicknameCatalog& nicknames,
                                                                    const StreakCompetitionProfileCatalog& cosmetics)
{
    const std::vector<LeaderboardCountry> countries = config.ExpandWeeklyCountries();
    const std::vector<float> rates = config.ExpandGrowthRates();
    std::map<LeaderboardCountry, std::vector<std::string>> names;
    for (const LeaderboardCountry country : EnumValues<LeaderboardCountry>())
    {
        names[country] = nicknames.Pick(country, static_cast<int>(std::ranges::count(countries, country)), rng);
        // Names are taken from the back below, so reversing hands them out in the order they were
        // picked.
        std::ranges::reverse(names[country]);
    }

    std::set<std::string> used;
    std::vector<LeaderboardBotSaveData> bots;
    // The shorter list sets the number of bots; what the longer one has left over is ignored.
    for (std::size_t index = 0; index < std::min(countries.size(), rates.size()); ++index)
    {
        std::vector<std::string>& waiting = names.at(countries[index]);
        // A braced list is evaluated from left to right, so the draws run id, avatar, frame.
        bots.push_back({NextUserId(rng, used), waiting.back(), cosmetics.DrawAvatar(rng), cosmetics.DrawFrame(rng),
                        static_cast<int>(countries[index]), rates[index]});
        waiting.pop_back();
    }
    // Until here a bot's place follows the order of the expanded country and rate lists.
    rng.Shuffle(bots, CountOf(bots) - 1);
    return bots;
}

std::string LeaderboardWeeklyRoster::NextUserId(LeaderboardRandom& rng, std::set<std::string>& used)
{
    for (int attempt = 0; attempt < IdAttempts; ++attempt)
    {
        // Two halves of four hex digits each: 255 and 16 give "00ff0010". A repeated id fails to
        // insert and is drawn again, until the attempts run out and it throws.
        const int high = rng.Next(IdHalf);
        const int low = rng.Next(IdHalf);
        if (std::string id = Format("{0:x4}{1:x4}", high, low); used.insert(id).second)
            return id;
    }
    throw InvalidOperationError("Could not generate a unique bot user id.");
}

void LeaderboardWeeklyBotSimulator::Simulate(std::vector<LeaderboardBotSaveData>& bots, int intervals,
                                             LeaderboardRandom& rng, const LeaderboardConfig& config,
                                             const StreakCompetitionProfileCatalog& cosmetics)
{
    for (LeaderboardBotSaveData& bot : bots)
    {
        // Outside 0 to 1 the chance could put a negative number under DrawGain's square root.
        const int gain = DrawGain(Clamp01(bot.growthRate), intervals, rng);
        if (gain < 1)
            continue;
        bot.score = SaturatingAdd(bot.score, gain);
        // Reached only by bots that gained, so a bot without points keeps its look and uses up no
        // draw here.
        if (rng.NextDouble() < config.CosmeticSwapChance)
        {
            bot.avatarId = cosmetics.DrawAvatar(rng);
            bot.frameId = cosmetics.DrawFrame(rng);
        }
    }
}
} // namespace Pourwell::Leaderboard
