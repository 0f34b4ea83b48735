/*
 * Builds one row of the ranking from kit pieces and fills it with a player's data. Create makes
 * the rectangle and has ArenaRowViewParts put the pieces in once, mostly blank; Bind then writes
 * what differs between players and can run again on the same view, which is how the board reuses
 * its rows. The two sprite setters differ in what a missing sprite does: SetSprite hides the
 * image, SetRewardIcon leaves it as it was.
 */
#include "events/arena/ui/arena_row_view.h"

#include "account/profile/profile_service.h"
#include "events/common/ui/leaderboard_profile_icons.h"

#include <algorithm>
#include <array>

namespace Pourwell::Arena
{
namespace
{
// In the order of MedalIndex, which is used as the index.
constexpr std::array MedalKeys{"leaderboard/medal_1", "leaderboard/medal_2", "leaderboard/medal_3"};

SpritePtr Background(bool isMe, bool hasReward)
{
    if (isMe)
        return Kit::ToneSprite("card", Tone::Gold);
    return Kit::ToneSprite("card", hasReward ? Tone::Cream : Tone::Grey);
}
} // namespace

struct ArenaRowViewParts
{
    static void Build(ArenaRowView& view)
    {
        UiRect& rect = view.GetRect();
        view._background = Kit::Picture(rect, "Background", {}, {{}, ArenaRowView::Size});
        UiRect& rank = Kit::Node(rect, "Rank", {{-400, 0}, {120, 120}});
        view._rankMedal = Kit::Picture(rank, "Medal", {}, {{}, {112, 112}});
        view._rankText = Kit::Text(rank, "RankText", "", {{0, 2}, {120, 80}}, 54);

        UiRect& badge = Kit::Node(rect, "Badge", {{-270, 0}, {120, 120}});
        view._avatar = Kit::Picture(badge, "Avatar", {}, {{}, {96, 96}});
        // Frame and avatar share a centre: the 120 frame reaches 12 units past the 96 avatar on
        // each side.
        view._frame = Kit::Picture(badge, "Frame", {}, {{}, {120, 120}});
        view._nickname = Kit::Text(rect, "Nickname", "", {{-68, 0}, {264, 80}}, 46);
        view._nickname->SetAlign(TextAlign::Left);

        // The icon and the text are children of the chip, so Bind hides all three by switching off
        // the chip; the medal box works the same way.
        view._rewardChip = Kit::Capsule(rect, "Reward", Sprites::Find("common/pill"), {{168, 0}, {150, 72}}).GetRect();
        view._rewardIcon = Kit::Picture(*view._rewardChip, "Icon", "common/coin", {{-45, 0}, {56, 56}});
        view._rewardText = Kit::Text(*view._rewardChip, "Text", "", {{22, 0}, {90, 52}}, 36, Tone::Gold);

        view._medalBox = Kit::Well(rect, "MedalBox", {{355, 0}, {210, 112}}, Tone::Blue);
        Kit::Picture(*view._medalBox, "Trophy", "common/trophy", {{-60, 0}, {72, 72}});
        view._medalCount = Kit::Text(*view._medalBox, "MedalCount", "", {{25, 0}, {130, 70}}, 54);
    }
};

ArenaRowView& ArenaRowView::Create(UiRect& parent, std::string name)
{
    UiRect& rect = parent.CreateChild(std::move(name));
    // With anchor and pivot at the top centre, a row's vertical offset is the distance of its top
    // edge below the parent's, as a negative number.
    rect.SetAnchor({0.5f, 1.0f}).SetPivot({0.5f, 1.0f}).SetSizeDelta(Size);
    ArenaRowView& view = rect.Add<ArenaRowView>();
    ArenaRowViewParts::Build(view);
    return view;
}

void ArenaRowView::SetRewardIcon(const Ref<Image>& image, SpritePtr sprite)
{
    if (!image || !sprite)
        return;
    image->SetSprite(std::move(sprite));
    image->SetColor(Color::White());
    image->SetPreserveAspect(true);
}

void ArenaRowView::SetSprite(const Ref<Image>& image, SpritePtr sprite)
{
    if (!image)
        return;
    // Tested before the move, which leaves nothing reliable to test.
    image->SetEnabled(sprite != nullptr);
    image->SetSprite(std::move(sprite));
}

void ArenaRowView::Bind(const ArenaRowSnapshot& row, const ArenaRowPresentation& p,
                        const Profile::ProfileService* profile)
{
    _boundUserId = row.UserId;
    if (_background)
        _background->SetSprite(Background(p.IsMe, p.ShowReward));
    // The check turns -1 away before it can index the array; the medal image is then hidden.
    const bool hasMedal = p.MedalIndex >= 0 && p.MedalIndex < static_cast<int>(MedalKeys.size());
    SetSprite(_rankMedal, hasMedal ? Sprites::Find(MedalKeys[p.MedalIndex]) : nullptr);
    if (_rankText)
        _rankText->SetText(p.RankText);
    SetSprite(_avatar,
              Leaderboard::LeaderboardProfileIcons::Find(profile, Profile::ProfileItemKind::Avatar, row.AvatarId));
    SetSprite(_frame,
              Leaderboard::LeaderboardProfileIcons::Find(profile, Profile::ProfileItemKind::Frame, row.FrameId));
    if (_nickname)
        _nickname->SetText(row.Nickname);
    if (_medalBox)
        _medalBox->Object().SetActive(p.ShowMedals);
    if (_medalCount)
        _medalCount->SetText(p.MedalText);
    if (_rewardChip)
        _rewardChip->Object().SetActive(p.ShowReward);
    if (_rewardText)
        _rewardText->SetText(p.RewardText);
    // None has the coin for its picture, so asking for a row without a reward would put a coin in
    // the hidden chip.
    if (p.ShowReward)
        SetRewardIcon(_rewardIcon, ArenaRewardIcons::For(p.RewardItem));
}
} // namespace Pourwell::Arena
