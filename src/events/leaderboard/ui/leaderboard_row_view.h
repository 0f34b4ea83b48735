#pragma once

#include "account/profile/profile_service.h"
#include "events/leaderboard/leaderboard_snapshot.h"
#include "events/leaderboard/ui/leaderboard_panel_presenter.h"
#include "ui/kit/kit.h"

#include <array>

namespace Pourwell::Leaderboard
{
/// One row of a board: rank or medal, the avatar in its frame, the name, the week's reward and the score.
class LeaderboardRowView final : public UiComponent
{
public:
    static constexpr Vec2 Size{960.0f, 136.0f};

    /// Hangs from the parent's top edge by its own.
    static LeaderboardRowView& Create(UiRect& parent, std::string name);

    void Bind(const LeaderboardRowSnapshot& row, const LeaderboardRowPresentation& p,
              const Profile::ProfileService* profile);
    const std::string& BoundUserId() const { return _boundUserId; }
    /// The picture beside the score: the weekly star unless told otherwise.
    void SetScoreIcon(SpritePtr icon);
    Ref<Image> ScoreIcon() const { return _scoreIcon; }
    Ref<Label> ScoreText() const { return _scoreText; }

    /// Whether the player's row is drawn in the player's colours.
    bool TintMeRow = true;

private:
    friend struct LeaderboardRowViewParts;

    void CaptureAuthoredColors();

    Ref<Image> _background;
    Ref<Image> _medal;
    Ref<Label> _rankText;
    Ref<Image> _avatar;
    Ref<Image> _frame;
    Ref<Label> _nickname;
    Ref<UiRect> _rewardRoot;
    Ref<Label> _rewardText;
    Ref<Image> _scoreBox;
    Ref<Label> _scoreLabel;
    Ref<Label> _scoreText;
    Ref<Image> _scoreIcon;

    Color _authoredRankColor = Color::White();
    Color _authoredScoreColor = Color::White();
    bool _authoredCaptured = false;
    std::string _boundUserId;
};

/// The medal of the first three ranks.
SpritePtr MedalSprite(int medalIndex);
} // namespace Pourwell::Leaderboard
