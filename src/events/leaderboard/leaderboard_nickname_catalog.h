#pragma once

#include "events/leaderboard/leaderboard_rules.h"

#include <array>

namespace Pourwell::Leaderboard
{
/// The names of simulated players, by country. No list is empty or holds a name twice.
class LeaderboardNicknameCatalog
{
public:
    static constexpr const char* Placeholder = "Player";

    /// Names are separated by line breaks, commas or spaces.
    static LeaderboardNicknameCatalog Parse(std::string_view kr, std::string_view jp, std::string_view en);
    static LeaderboardNicknameCatalog LoadFromResources();

    const std::vector<std::string>& Names(LeaderboardCountry country) const;
    /// So many distinct names; numbered ones make up for a list that is too short.
    std::vector<std::string> Pick(LeaderboardCountry country, int count, LeaderboardRandom& rng) const;

private:
    LeaderboardNicknameCatalog() = default;

    std::array<std::vector<std::string>, 3> _names;
};
} // namespace Pourwell::Leaderboard
