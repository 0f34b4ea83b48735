#pragma once

#include "base/enum.h"

namespace Pourwell::Leaderboard
{
POURWELL_ENUM(LeaderboardCountry, KR, JP, EN);

/// The country that a stored number stands for; EN when it names none.
inline LeaderboardCountry CountryOf(int stored)
{
    const auto country = static_cast<LeaderboardCountry>(stored);
    return IsDefined(country) ? country : LeaderboardCountry::EN;
}
} // namespace Pourwell::Leaderboard
