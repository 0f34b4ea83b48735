#pragma once

#include "localization/loc_key.h"

#include <array>
#include <optional>
#include <string>

namespace Pourwell::Achievements
{
struct AchievementSaveData;
} // namespace Pourwell::Achievements

namespace Pourwell::Profile
{
struct ProfileShowcase
{
    int BlocksFilled = 0;
    int VadiruVidizWins = 0;
    int OtterRaceWins = 0;
    int WeeklyCupWins = 0;

    /// In the order of the fields above, as the cloud's profile field carries them.
    std::array<int, 4> Counts() const { return {BlocksFilled, VadiruVidizWins, OtterRaceWins, WeeklyCupWins}; }

    bool operator==(const ProfileShowcase&) const = default;
};

/// The achievements' counts that the profile shows, in the showcase's order.
ProfileShowcase ShowcaseOf(const Achievements::AchievementSaveData& records);
/// Gives the achievements' record back the counts that a showcase carries, as a restored copy does.
void RestoreShowcase(const ProfileShowcase& showcase, Achievements::AchievementSaveData& records);

/// What another player's cloud fields tell about them.
struct PublicProfile
{
    int ClearLevel = 0;
    int FirstTryWins = 0;
    int LongestWinStreak = 0;
    std::string AvatarId;
    std::string FrameId;
    std::optional<ProfileShowcase> Showcase;

    bool operator==(const PublicProfile&) const = default;
};

/// The texts of a profile card.
struct PublicProfileCard
{
    static constexpr const char* Missing = "-";

    std::string Name;
    std::string Level = Missing;
    std::string FirstTryWins = Missing;
    std::string LongestWinStreak = Missing;
    std::string BlocksFilled = Missing;
    std::string VadiruVidizWins = Missing;
    std::string OtterRaceWins = Missing;
    std::string WeeklyCupWins = Missing;

    static PublicProfileCard From(std::string name, const std::optional<PublicProfile>& profile);
};

/// One of the six statistics of a profile card. Every screen that shows a card lists them from here.
struct PublicProfileStatistic
{
    /// Also the name of its tile on the screens.
    const char* Name;
    const char* CaptionKey;
    std::string PublicProfileCard::* Text;
    /// The showcase counter that it shows; none for the two that every profile has.
    int ProfileShowcase::* Counter = nullptr;
};

/// In the order in which the screens show them.
inline constexpr std::array<PublicProfileStatistic, 6> PublicProfileStatistics{{
    {"FirstTryWins", LocKey::Profile_FirstTryWins, &PublicProfileCard::FirstTryWins},
    {"LongestWinStreak", LocKey::Profile_LongestStreak, &PublicProfileCard::LongestWinStreak},
    {"BlocksFilled", LocKey::Profile_BlocksFilled, &PublicProfileCard::BlocksFilled, &ProfileShowcase::BlocksFilled},
    {"VadiruVidizWins", LocKey::Profile_VadiruVidizWins, &PublicProfileCard::VadiruVidizWins,
     &ProfileShowcase::VadiruVidizWins},
    {"OtterRaceWins", LocKey::Profile_OtterRaceWins, &PublicProfileCard::OtterRaceWins,
     &ProfileShowcase::OtterRaceWins},
    {"WeeklyCupWins", LocKey::Profile_WeeklyCupWins, &PublicProfileCard::WeeklyCupWins,
     &ProfileShowcase::WeeklyCupWins},
}};
} // namespace Pourwell::Profile
