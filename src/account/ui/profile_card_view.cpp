/*
 * Lays out a player's public profile and fills it from a card. Build creates the labels and Show
 * writes into them, so Build has to run first, and once. Statistics, icons and value labels are
 * matched by index alone, so a change to the order of one list must be made in the others too. The
 * badge is left to the caller, since Show does not touch it.
 */
#include "account/ui/profile_card_view.h"

#include "account/ui/profile_badge_view.h"
#include "localization/loc.h"
#include "ui/kit/kit.h"

namespace Pourwell::Profile
{
namespace
{
/// The icon of each statistic, in the order of the card's statistics.
constexpr std::array<const char*, PublicProfileStatistics.size()> StatisticIcons{
    "common/star", "profile/streak", "profile/blocks", "profile/island", "profile/race", "common/trophy",
};

// Places the tiles in two columns, with rows 202 apart. Index 3 is odd and 3 / 2 is 1, so it lands
// at (206, -642). Tiles of 396 by 186 leave gaps of 16 both ways.
Label& BuildStatistic(UiRect& parent, int index)
{
    const PublicProfileStatistic& statistic = PublicProfileStatistics[index];
    const Vec2 position{index % 2 == 0 ? -206.0f : 206.0f, -440.0f - 202.0f * static_cast<float>(index / 2)};
    UiRect& tile = Kit::Well(parent, statistic.Name, {position, {396, 186}, Anchor::Top});
    Kit::Paragraph(tile, "Caption", Kit::Key(statistic.CaptionKey), {{0, 54}, {360, 52}}, 36);
    Kit::Picture(tile, "Icon", StatisticIcons[index], {{-110, -28}, {104, 104}});
    return Kit::Text(tile, "Value", {}, {{60, -28}, {220, 90}}, 72);
}
} // namespace

void ProfileCardView::Build(UiRect& parent)
{
    UiRect& root = Kit::Node(parent, "ProfileCard", {{0, -24}, Size, Anchor::Top});
    _header = Kit::Well(root, "Header", {{}, {808, 320}, Anchor::Top});
    _badge = ProfileBadgeView::Create(*_header, "Badge", {{16, 0}, {288, 288}, Anchor::Left});
    // A name is arbitrary text, so markup is off and tags in it show as typed.
    _name = Kit::Text(*_header, "Name", {}, {{150, 66}, {460, 100}}, 72).SetMarkup(false);

    // Ends at x = 200 while the header's right edge is at 404, which keeps the space for a button.
    UiRect& level = Kit::Node(*_header, "Level", {{70, -62}, {260, 140}});
    Kit::Paragraph(level, "Caption", Kit::Key(LocKey::Common_Level), {{0, 46}, {240, 48}}, 38);
    _level = Kit::Tag(level, "Value", "-", {{0, -24}, {230, 88}}, Tone::Blue);

    Kit::Paragraph(root, "StatsTitle", Kit::Key(LocKey::Profile_GeneralStats), {{0, -345}, {700, 76}, Anchor::Top}, 54);
    for (std::size_t index = 0; index < PublicProfileStatistics.size(); ++index)
        _statistics.emplace_back(BuildStatistic(root, static_cast<int>(index)));
}

void ProfileCardView::Show(const PublicProfileCard& card)
{
    _name->SetText(card.Name);
    _level->SetText(card.Level);
    // Each statistic names the card's text by a pointer to member, so a new entry needs no code
    // here.
    for (std::size_t index = 0; index < PublicProfileStatistics.size(); ++index)
        _statistics[index]->SetText(card.*PublicProfileStatistics[index].Text);
}
} // namespace Pourwell::Profile
