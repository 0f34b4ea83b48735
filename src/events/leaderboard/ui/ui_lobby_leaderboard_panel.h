#pragma once

#include "events/leaderboard/leaderboard_snapshot.h"
#include "ui/kit/kit.h"

namespace Pourwell::Leaderboard
{
class LeaderboardBoardTabs;
class LeaderboardLockedView;
class LeaderboardPodiumView;
class LeaderboardRemainTimeBadge;
class LeaderboardResultView;
class LeaderboardRowList;
class LeaderboardScrollButtons;
class LeaderboardStickyMyRow;

/// The lobby's leaderboard page: the weekly room, the world and the country boards, with the player's sticky row,
/// the time left, and the week's result once it has ended.
class UI_LobbyLeaderboardPanel final : public UiComponent
{
public:
    // From the page's edges: the bottom insets keep the list clear of the lobby's raised tab, or of the week's result
    // card that stands over it.
    static constexpr float ListActiveTopInset = 800.0f;
    static constexpr float ListActiveBottomInset = 274.0f;
    static constexpr float ListResultTopInset = 800.0f;
    static constexpr float ListResultBottomInset = 490.0f;
    static constexpr float MinListHeight = 170.0f;

    /// The page that is shown, if any.
    static UI_LobbyLeaderboardPanel* Shown();

    /// bottomInset is what the lobby's tab bar covers.
    void BuildLayout(float bottomInset);

    void Refresh(bool resetScroll = false);
    void SelectBoard(LeaderboardBoard board);
    void OpenInfoPopup();
    LeaderboardBoard Board() const { return _board; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void FollowLanguage();
    void OnTabSelected(LeaderboardBoard board);
    void ApplyListInsets(bool showResult);

    Ref<LeaderboardBoardTabs> _tabs;
    Ref<LeaderboardRemainTimeBadge> _badge;
    Ref<LeaderboardPodiumView> _podium;
    Ref<LeaderboardResultView> _result;
    Ref<LeaderboardRowList> _list;
    Ref<LeaderboardStickyMyRow> _sticky;
    Ref<UiRect> _scrollButtons;
    Ref<LeaderboardLockedView> _locked;
    Ref<UiRect> _listRoot;
    Ref<UiRect> _listRootRect;
    Ref<UiRect> _boardRoot;

    LeaderboardBoard _board = LeaderboardBoard::Weekly;
    bool _infoPopupOpen = false;
    bool _guideOffered = false;
    /// The server second at which the week shown ends, while it runs; 0 once it has ended.
    std::int64_t _weekEndUnix = 0;
    std::int64_t _lastTickSecond = 0;
};
} // namespace Pourwell::Leaderboard
