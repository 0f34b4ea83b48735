#include "account/profile/public_profile.h"

#include "base/format.h"

namespace Pourwell::Profile
{
PublicProfileCard PublicProfileCard::From(std::string name, const std::optional<PublicProfile>& profile)
{
    PublicProfileCard card;
    card.Name = std::move(name);
    if (!profile)
        return card;
    card.Level = ToString(std::int64_t{profile->ClearLevel} + 1);
    card.FirstTryWins = ToString(profile->FirstTryWins);
    card.LongestWinStreak = ToString(profile->LongestWinStreak);
    if (!profile->Showcase)
        return card;
    for (const PublicProfileStatistic& statistic : PublicProfileStatistics)
    {
        if (statistic.Counter)
            card.*statistic.Text = ToString((*profile->Showcase).*statistic.Counter);
    }
    return card;
}
} // namespace Pourwell::Profile
