#pragma once

#include <optional>
#include <string>

namespace Pourwell::Profile
{
struct ProfileShowcase
{
    int BlocksFilled = 0;
    int VadiruVidizWins = 0;
    int OtterRaceWins = 0;
    int WeeklyCupWins = 0;

    bool operator==(const ProfileShowcase&) const = default;
};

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
} // namespace Pourwell::Profile
