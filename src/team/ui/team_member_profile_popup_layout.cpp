/*
 * Builds the profile popup: the avatar, name and level from the top down, then a two-column grid
 * with a well for each statistic.
 */
#include "team/ui/team_member_profile.h"

#include "account/profile/public_profile.h"
#include "ui/kit/kit.h"

namespace Pourwell::Team
{
namespace
{
constexpr Vec2 StatSize{380.0f, 150.0f};
constexpr float StatColumn = 200.0f;
constexpr float StatTop = -470.0f;
constexpr float StatRowStep = 170.0f;
} // namespace

void TeamMemberProfilePopup::BuildLayout()
{
    const Kit::PopupFrame frame = BuildFrame({920, 1260}, 60.0f);
    TeamMemberProfile::AddAvatar(frame.card, {{0, -40}, {230, 230}, Anchor::Top});
    Kit::Paragraph(frame.card, "Name", {}, {{0, -290}, {800, 80}, Anchor::Top}, 60);
    Kit::Paragraph(frame.card, "Level", {}, {{0, -370}, {600, 64}, Anchor::Top}, 46, Kit::Cocoa);
    UiRect& stats = Kit::Node(frame.card, "Stats", {{0, 0}, {820, 600}, Anchor::Top});
    for (std::size_t index = 0; index < Profile::PublicProfileStatistics.size(); ++index)
    {
        const Profile::PublicProfileStatistic& statistic = Profile::PublicProfileStatistics[index];
        // Even indices go left and odd ones right, with a new row after every two: index 0 lies at
        // (-200, -470) and index 3 at (200, -640).
        const float x = index % 2 == 0 ? -StatColumn : StatColumn;
        const float y = StatTop - static_cast<float>(index / 2) * StatRowStep;
        // The well takes the statistic's name because StatValue and StatLabel build their paths
        // from it.
        UiRect& stat = Kit::Well(stats, statistic.Name, {{x, y}, StatSize, Anchor::Top});
        Kit::Paragraph(stat, "Label", Kit::Key(statistic.CaptionKey), {{0, 34}, {350, 60}}, 32);
        Kit::Paragraph(stat, "Value", {}, {{0, -30}, {350, 70}}, 52);
    }
}
} // namespace Pourwell::Team
