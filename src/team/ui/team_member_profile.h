#pragma once

#include "team/team_records.h"
#include "team/ui/team_popup_base.h"

#include <array>

namespace Pourwell::Team
{
/// A member's avatar in its frame, on any team row; a tap on another member's avatar opens their profile.
namespace TeamMemberProfile
{
inline constexpr std::string_view Avatar = "Avatar";
inline constexpr std::string_view Frame = "Avatar/Frame";

/// An "Avatar" image with its "Frame", the frame filling the box.
void AddAvatar(UiRect& parent, const Kit::Box& box);
void Fill(UiRect& row, const std::optional<TeamMember>& member);
void Open(const std::optional<TeamMember>& member);
} // namespace TeamMemberProfile

/// Another member's public profile: the avatar, the name, the level and six counters.
class TeamMemberProfilePopup final : public TeamPopupBase
{
public:
    static constexpr std::string_view Avatar = "Popup/Content/Avatar";
    static constexpr std::string_view Frame = "Popup/Content/Avatar/Frame";
    static constexpr std::string_view Name = "Popup/Content/Name";
    static constexpr std::string_view Level = "Popup/Content/Level";
    static constexpr std::string_view FirstTryWins = "FirstTryWins";
    static constexpr std::string_view LongestWinStreak = "LongestWinStreak";
    static constexpr std::string_view BlocksFilled = "BlocksFilled";
    static constexpr std::string_view VadiruVidizWins = "VadiruVidizWins";
    static constexpr std::string_view OtterRaceWins = "OtterRaceWins";
    static constexpr std::string_view WeeklyCupWins = "WeeklyCupWins";
    static constexpr std::array<std::string_view, 6> Stats{FirstTryWins,    LongestWinStreak, BlocksFilled,
                                                           VadiruVidizWins, OtterRaceWins,    WeeklyCupWins};

    static std::string StatValue(std::string_view stat);
    static std::string StatLabel(std::string_view stat);
    /// The level that the member is on, as the player's own profile shows theirs: the one after their clear level,
    /// and the last one once they have cleared it (0 for no last level known).
    static std::string LevelOf(const TeamMember& member, int lastLevel);

    void BuildLayout();
    void Set(const TeamMember& member);
};
} // namespace Pourwell::Team
