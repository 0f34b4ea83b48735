#pragma once

#include "base/enum.h"
#include "events/leaderboard/leaderboard_snapshot.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Pourwell::Leaderboard
{
POURWELL_ENUM(LeaderboardLobbyEntryRoute, None, RewardPopup, WeekEndPopup);
POURWELL_ENUM(StickySide, None, Top, Bottom);

/// What the lobby's leaderboard page shows of a snapshot on one board.
struct LeaderboardPanelPresentation
{
    bool ShowLocked = false;
    std::string LockedText;
    bool ShowBoard = false;
    bool ShowPodium = false;
    bool ShowResult = false;
    bool ShowScrollButtons = false;
    bool ShowInfoPopup = false;
    std::string RemainTimeText;
    std::string ScoreLabel;
    std::string RankText;
    std::string RewardText;
    std::string ActionLabel;

    bool operator==(const LeaderboardPanelPresentation&) const = default;
};

struct LeaderboardRowPresentation
{
    bool IsMe = false;
    /// 0, 1 or 2 for the first three ranks, otherwise -1.
    int MedalIndex = -1;
    std::string RankText;
    /// The board whose score the row counts, which words its label.
    LeaderboardBoard Board = LeaderboardBoard::Weekly;
    std::string ScoreLabel;
    std::string ScoreText;
    bool ShowReward = false;
    std::string RewardText;
    bool ShowScoreIcon = false;

    bool operator==(const LeaderboardRowPresentation&) const = default;
};

/// Every decision of the leaderboard page, without the page.
namespace LeaderboardPanelPresenter
{
inline constexpr std::string_view Dash = "-";
/// The page's texts, looked up again at each call so that they follow the language.
std::string ScoreLabelWeekly();
std::string ScoreLabelLevel();
std::string ScoreLabel(LeaderboardBoard board);
std::string Finished();
std::string Claim();
std::string Continue();
/// The level at which the page says that it opens while the leaderboard cannot be read.
inline constexpr int FallbackUnlockLevel = 40;

LeaderboardPanelPresentation Present(const std::optional<LeaderboardSnapshot>& snapshot, LeaderboardBoard board);
/// "2d 4h", "5h 12m" or "7m".
std::string FormatRemain(std::int64_t seconds);
LeaderboardLobbyEntryRoute LobbyEntryRoute(const std::optional<LeaderboardSnapshot>& snapshot);
LeaderboardRowPresentation PresentRow(const LeaderboardRowSnapshot& row, LeaderboardBoard board, int displayCount);
/// "1000+" beyond the listed ranks.
std::string FormatRank(int rank, int displayCount);
StickySide StickyPlacement(int myIndex, int firstVisible, int lastVisible);
/// All four are distances downward from the top edge of the list's viewport.
StickySide StickyPlacementByBounds(float rowTop, float rowBottom, float topSlotTop, float bottomSlotBottom);
} // namespace LeaderboardPanelPresenter
} // namespace Pourwell::Leaderboard
