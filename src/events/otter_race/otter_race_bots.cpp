/*
 * Cleans a nickname table into a catalog, deals names, looks and win rates to the racers, and
 * later moves them toward the target. Create and Tick take their chances from the caller's
 * CountedRandom, so an added, dropped or reordered draw shifts all that come after it.
 */
#include "events/otter_race/otter_race_bots.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "engine/system/resources.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>

namespace Pourwell::OtterRace
{
OtterRaceNicknameCatalog::OtterRaceNicknameCatalog(const std::vector<std::string>& names)
{
    std::unordered_set<std::string> seen;
    for (const std::string& entry : names)
    {
        // Trimmed before the duplicate check, so "Ana" and " Ana" count as one name.
        std::string name = Trim(entry);
        if (!name.empty() && seen.insert(name).second)
            _names.push_back(std::move(name));
    }
}

OtterRaceNicknameCatalog OtterRaceNicknameCatalog::Parse(std::string text)
{
    // A space separates too, so no name can contain one: "Ana Bo" gives two names.
    std::ranges::replace_if(text, [](char letter) { return letter == '\r' || letter == '\n' || letter == ' '; }, ',');
    return OtterRaceNicknameCatalog(Split(text, ','));
}

OtterRaceNicknameCatalog OtterRaceNicknameCatalog::LoadDefault()
{
    constexpr std::string_view Path = "TextAsset/Nickname_EN";
    const std::optional<std::string> text = Resources::ReadText(Path);
    if (!text)
        Log::Warning("[OtterRace] Nickname table not found: Resources/{0}", Path);
    return Parse(text.value_or(""));
}

std::vector<std::string> OtterRaceNicknameCatalog::Pick(int count, CountedRandom& random) const
{
    constexpr int HighestNumber = 99;
    constexpr int DrawnAttemptsPerName = 100;
    // Returns before any draw is taken, and keeps a negative count away from resize.
    if (count <= 0)
        return {};

    std::vector<std::string> picked = _names;
    random.Shuffle(picked, count);
    picked.resize(std::min(count, CountOf(picked)));

    const std::string_view prefix = _names.empty() ? Placeholder : _names.front();
    // Fills a short catalog. With two names and a count of 4, up to 400 attempts draw names such
    // as "Ana_57"; attempt 401 would give "Ana_3_401". The attempt number never repeats, so the
    // loop ends even when the drawn numbers are used up.
    for (int attempt = 1; CountOf(picked) < count; ++attempt)
    {
        std::string name = attempt <= count * DrawnAttemptsPerName
                               ? Format("{0}_{1}", prefix, 1 + random.Next(HighestNumber))
                               : Format("{0}_{1}_{2}", prefix, CountOf(picked) + 1, attempt);
        if (std::ranges::count(picked, name) == 0)
            picked.push_back(std::move(name));
    }
    return picked;
}

std::vector<OtterRaceBotSaveData> OtterRaceBotRoster::Create(
    std::vector<float> winRates, const OtterRaceNicknameCatalog& nicknames,
    const StreakCompetition::StreakCompetitionProfileCatalog& profiles, CountedRandom& random)
{
    constexpr int Count = OtterRaceSaveData::BotCount;
    if (CountOf(winRates) != Count)
        throw ArgumentError(Format("Expected {0} win rates, got {1}.", Count, CountOf(winRates)));

    // The configured rates run from high to low; without the shuffle, lane 0 would get the highest
    // in every race.
    random.Shuffle(winRates);
    const std::vector<std::string> names = nicknames.Pick(Count, random);
    std::vector<OtterRaceBotSaveData> bots;
    // The braces fix the order of evaluation, so a racer's avatar is drawn before its frame.
    for (int lane = 0; lane < Count; ++lane)
        bots.push_back({names[lane], profiles.DrawAvatar(random), profiles.DrawFrame(random), 0, winRates[lane]});
    return bots;
}

std::vector<int> OtterRaceBotSimulator::Tick(std::vector<OtterRaceBotSaveData>& bots, int targetWins,
                                             CountedRandom& random)
{
    const int moving = bots.empty() ? 0 : random.Next(MaxAdvancePerTick + 1);
    if (moving == 0)
        return {};

    std::vector<int> lanes(bots.size());
    std::iota(lanes.begin(), lanes.end(), 0);
    // Shuffling lane numbers keeps the chosen lanes distinct, so a racer gains at most one win per
    // tick.
    random.Shuffle(lanes);
    lanes.resize(std::min(moving, CountOf(lanes)));
    for (const int lane : lanes)
    {
        // A racer at the target stays there, but its lane is still returned.
        if (bots[lane].wins < targetWins)
            ++bots[lane].wins;
    }
    return lanes;
}
} // namespace Pourwell::OtterRace
