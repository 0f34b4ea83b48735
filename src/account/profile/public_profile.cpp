/*
 * Carries the achievement counters into a showcase and back, and turns a player's profile into the
 * texts of a card. A card starts with placeholders, and what the profile or its showcase lacks
 * keeps them.
 */
#include "account/profile/public_profile.h"

#include "base/format.h"
#include "events/achievements/achievement_save_data.h"

namespace Pourwell::Profile
{
ProfileShowcase ShowcaseOf(const Achievements::AchievementSaveData& records)
{
    return {records.blocksFilled, records.vadiruVidizWins, records.otterChampions, records.weeklyFirsts};
}

void RestoreShowcase(const ProfileShowcase& showcase, Achievements::AchievementSaveData& records)
{
    // Bound by position, and all four are ints, so a changed order in Counts would still compile
    // but swap the records.
    const auto [blocksFilled, vadiruVidizWins, otterChampions, weeklyFirsts] = showcase.Counts();
    records.blocksFilled = blocksFilled;
    records.vadiruVidizWins = vadiruVidizWins;
    records.otterChampions = otterChampions;
    records.weeklyFirsts = weeklyFirsts;
}

PublicProfileCard PublicProfileCard::From(std::string name, const std::optional<PublicProfile>& profile)
{
    PublicProfileCard card;
    card.Name = std::move(name);
    if (!profile)
        return card;
    // Widened before the addition so that the largest int cannot overflow. A clear level of 9
    // shows as 10.
    card.Level = ToString(std::int64_t{profile->ClearLevel} + 1);
    card.FirstTryWins = ToString(profile->FirstTryWins);
    card.LongestWinStreak = ToString(profile->LongestWinStreak);
    if (!profile->Showcase)
        return card;
    for (const PublicProfileStatistic& statistic : PublicProfileStatistics)
    {
        // The entries without a counter were filled above from the profile itself.
        if (statistic.Counter)
            card.*statistic.Text = ToString((*profile->Showcase).*statistic.Counter);
    }
    return card;
}
} // namespace Pourwell::Profile
