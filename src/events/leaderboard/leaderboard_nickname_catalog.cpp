/*
 * Turns three text tables into lists of names and draws distinct names for one country. Parsing
 * leaves at least one entry in each list, and Pick relies on that when it takes the first name as
 * the stem for numbered ones.
 */
#include "events/leaderboard/leaderboard_nickname_catalog.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "engine/system/resources.h"

#include <set>

namespace Pourwell::Leaderboard
{
namespace
{
constexpr int LargestSuffix = 99;
constexpr int AttemptsPerName = 100;

std::vector<std::string> ParseNames(std::string_view text)
{
    std::string spaced(text);
    std::ranges::replace_if(spaced, [](char c) { return c == '\r' || c == '\n' || c == ','; }, ' ');
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const std::string& piece : Split(spaced, ' '))
    {
        // Neighbouring separators give empty pieces, which are dropped. Of repeated names the
        // first stays, so "A, B,A" gives A and B.
        if (std::string name = Trim(piece); !name.empty() && seen.insert(name).second)
            names.push_back(std::move(name));
    }
    if (names.empty())
        names.emplace_back(LeaderboardNicknameCatalog::Placeholder);
    return names;
}

std::string ReadTable(const std::string& name)
{
    const std::optional<std::string> text = Resources::ReadText("TextAsset/" + name);
    // A missing table counts as empty text, so that country gets the placeholder alone.
    if (!text)
        Log::Warning("[Leaderboard] Nickname table not found: Resources/TextAsset/{0}", name);
    return text.value_or("");
}
} // namespace

LeaderboardNicknameCatalog LeaderboardNicknameCatalog::Parse(std::string_view kr, std::string_view jp,
                                                             std::string_view en)
{
    LeaderboardNicknameCatalog catalog;
    // The order must match LeaderboardCountry, whose value is the index in Names.
    catalog._names = {ParseNames(kr), ParseNames(jp), ParseNames(en)};
    return catalog;
}

LeaderboardNicknameCatalog LeaderboardNicknameCatalog::LoadFromResources()
{
    return Parse(ReadTable("Nickname_KR"), ReadTable("Nickname_JP"), ReadTable("Nickname_EN"));
}

const std::vector<std::string>& LeaderboardNicknameCatalog::Names(LeaderboardCountry country) const
{
    // CountryOf turns an undefined value into EN, which keeps the index inside the array.
    return _names[static_cast<std::size_t>(CountryOf(static_cast<int>(country)))];
}

std::vector<std::string> LeaderboardNicknameCatalog::Pick(LeaderboardCountry country, int count,
                                                          LeaderboardRandom& rng) const
{
    std::vector<std::string> picked = Names(country);
    // With 5 names and a count of 9, 5 are drawn and the loop below makes up 4. A negative count
    // gives none.
    const int drawn = Clamp(count, 0, CountOf(picked));
    rng.Shuffle(picked, drawn);
    picked.resize(drawn);

    const std::string& base = Names(country).front();
    for (int attempt = 0; CountOf(picked) < count; ++attempt)
    {
        // For a count of 9, random suffixes are tried up to attempt 900. After that the attempt
        // number is part of the name, so candidates no longer repeat and the loop ends even when
        // the short suffixes are used up.
        std::string candidate = attempt > count * AttemptsPerName
                                    ? Format("{0}_{1}_{2}", base, picked.size() + 1, attempt)
                                    : Format("{0}_{1}", base, 1 + rng.Next(LargestSuffix));
        if (std::ranges::find(picked, candidate) == picked.end())
            picked.push_back(std::move(candidate));
    }
    return picked;
}
} // namespace Pourwell::Leaderboard
