/*
 * Builds one leaderboard row from kit pieces and fills it with a player's data. Create hangs the
 * row from its parent's top edge and makes its parts with no player in them; Bind then writes what
 * differs between rows. A view may pass from one row to another, so Bind has to set both the on
 * and the off case of a choice, or the last row's look would stay.
 */
#include "events/leaderboard/ui/leaderboard_row_view.h"

#include "base/format.h"
#include "events/common/ui/language_bound_text.h"
#include "events/common/ui/leaderboard_profile_icons.h"

namespace Pourwell::Leaderboard
{
namespace
{
constexpr std::array MedalKeys{"leaderboard/medal_1", "leaderboard/medal_2", "leaderboard/medal_3"};
constexpr Color MeRankColor = Color::White();
constexpr Color MeScoreColor = Color::White();
constexpr float ScoreTextShift = 18.0f;
/// The nickname starts beside the badge and ends a little before the reward's coin, shrinking to fit.
constexpr float NicknameLeft = -195.0f;
// Spans -195 to 55, between the badge's right edge at -270 + 58 = -212 and the coin's left edge at
// 155 - 50 - 30 = 75.
constexpr float NicknameWidth = 250.0f;

SpritePtr Background(bool isMe)
{
    return Kit::ToneSprite("card", isMe ? Tone::Gold : Tone::Cream);
}

SpritePtr ScoreBox(bool isMe)
{
    return Kit::ToneSprite("well", isMe ? Tone::Gold : Tone::Blue);
}
} // namespace

/// Builds the row's pieces, so that the view can keep its members private.
struct LeaderboardRowViewParts
{
    static void Build(LeaderboardRowView& view)
    {
        UiRect& rect = view.GetRect();
        view._background = Kit::Picture(rect, "Background", {}, {{}, LeaderboardRowView::Size});
        view._background->SetSprite(Background(false));

        UiRect& rank = Kit::Node(rect, "Rank", {{-400, 0}, {120, 120}});
        view._medal = Kit::Picture(rank, "Medal", {}, {{}, {112, 112}});
        view._rankText = Kit::Text(rank, "RankText", "", {{0, 2}, {120, 80}}, 54);

        UiRect& badge = Kit::Node(rect, "Badge", {{-270, 0}, {116, 116}});
        view._avatar = Kit::Picture(badge, "Avatar", {}, {{}, {92, 92}});
        view._frame = Kit::Picture(badge, "Frame", {}, {{}, {116, 116}});

        view._nickname =
            Kit::Text(rect, "Nickname", "", {{NicknameLeft + NicknameWidth / 2.0f, 0}, {NicknameWidth, 80}}, 46);
        view._nickname->SetAlign(TextAlign::Left);

        view._rewardRoot = Kit::Node(rect, "Reward", {{155, 0}, {170, 80}});
        Kit::Picture(*view._rewardRoot, "Coin", "common/coin", {{-50, 0}, {60, 60}});
        view._rewardText = Kit::Text(*view._rewardRoot, "RewardText", "", {{28, 0}, {100, 60}}, 38, Tone::Gold);

        view._scoreBox = Kit::Picture(rect, "ScoreBox", {}, {{355, 0}, {210, 112}});
        view._scoreBox->SetSprite(ScoreBox(false));
        UiRect& box = view._scoreBox->GetRect();
        view._scoreLabel = Kit::Text(box, "ScoreLabel", "", {{0, 30}, {180, 40}}, 30);
        view._scoreIcon = Kit::Picture(box, "ScoreIcon", "common/star", {{-60, -14}, {52, 52}});
        view._scoreText = Kit::Text(box, "ScoreText", "", {{ScoreTextShift, -14}, {130, 60}}, 50);
    }
};

LeaderboardRowView& LeaderboardRowView::Create(UiRect& parent, std::string name)
{
    UiRect& rect = parent.CreateChild(std::move(name));
    // Anchor and pivot at the top centre make an anchored y of 0 the parent's top edge; the list
    // places its rows by a negative y from there.
    rect.SetAnchor({0.5f, 1.0f}).SetPivot({0.5f, 1.0f}).SetSizeDelta(Size);
    LeaderboardRowView& view = rect.Add<LeaderboardRowView>();
    LeaderboardRowViewParts::Build(view);
    return view;
}

SpritePtr MedalSprite(int medalIndex)
{
    // Indexes count from 0: 0 to 2 look up a medal, while -1 or 3 gives null, and Bind then
    // switches the picture off.
    if (medalIndex < 0 || medalIndex >= static_cast<int>(MedalKeys.size()))
        return nullptr;
    return Sprites::Find(MedalKeys[medalIndex]);
}

// Bind changes whether the icon shows but not its sprite, so an icon set here lasts through later
// binds.
void LeaderboardRowView::SetScoreIcon(SpritePtr icon)
{
    if (_scoreIcon)
        _scoreIcon->SetSprite(std::move(icon));
}

void LeaderboardRowView::CaptureAuthoredColors()
{
    // Captured a single time, before the first tint. A second capture on a view that had shown the
    // player's row would take the white tint for the authored colour.
    if (_authoredCaptured)
        return;
    _authoredCaptured = true;
    if (_rankText)
        _authoredRankColor = _rankText->GetColor();
    if (_scoreText)
        _authoredScoreColor = _scoreText->GetColor();
}

void LeaderboardRowView::Bind(const LeaderboardRowSnapshot& row, const LeaderboardRowPresentation& p,
                              const Profile::ProfileService* profile)
{
    CaptureAuthoredColors();
    _boundUserId = row.UserId;
    // TintMeRow governs the rank and score text colours alone; the gold background and score box
    // follow p.IsMe.
    const bool tinted = p.IsMe && TintMeRow;
    if (_background)
        _background->SetSprite(Background(p.IsMe));
    if (_medal)
    {
        SpritePtr medal = MedalSprite(p.MedalIndex);
        // The null test has to come before the move, which gives the local pointer away.
        _medal->SetEnabled(medal != nullptr);
        _medal->SetSprite(std::move(medal));
    }
    if (_rankText)
    {
        _rankText->Object().SetActive(true);
        _rankText->SetText(p.RankText);
        _rankText->SetColor(tinted ? MeRankColor : _authoredRankColor);
    }
    if (_avatar)
    {
        SpritePtr avatar = LeaderboardProfileIcons::Find(profile, Profile::ProfileItemKind::Avatar, row.AvatarId);
        _avatar->SetEnabled(avatar != nullptr);
        _avatar->SetSprite(std::move(avatar));
    }
    if (_frame)
    {
        SpritePtr frame = LeaderboardProfileIcons::Find(profile, Profile::ProfileItemKind::Frame, row.FrameId);
        _frame->SetEnabled(frame != nullptr);
        _frame->SetSprite(std::move(frame));
    }
    if (_nickname)
        _nickname->SetText(row.Nickname);
    if (_rewardRoot)
        _rewardRoot->Object().SetActive(p.ShowReward);
    if (_rewardText)
        _rewardText->SetText(p.RewardText);
    if (_scoreBox)
        _scoreBox->SetSprite(ScoreBox(p.IsMe));
    // The board is captured by value because the function is handed over for later use, while p
    // may be a temporary, as it is when the list binds a row.
    if (_scoreLabel)
        SetLanguageBoundText(*_scoreLabel, [board = p.Board] { return LeaderboardPanelPresenter::ScoreLabel(board); });
    if (_scoreIcon)
        _scoreIcon->Object().SetActive(p.ShowScoreIcon);
    if (_scoreText)
    {
        // Without its icon the score stands in the middle of its box.
        _scoreText->GetRect().SetAnchoredX(p.ShowScoreIcon ? ScoreTextShift : 0.0f);
        _scoreText->SetText(p.ScoreText);
        _scoreText->SetColor(tinted ? MeScoreColor : _authoredScoreColor);
    }
}
} // namespace Pourwell::Leaderboard
