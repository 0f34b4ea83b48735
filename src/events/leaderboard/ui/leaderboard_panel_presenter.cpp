/*
 * Turns a leaderboard snapshot into texts and flags that the page can show as they are. Present
 * settles the whole page, PresentRow one row of the list, LobbyEntryRoute the popup that a
 * finished week leads to, and the two sticky functions the edge at which the player's own row is
 * pinned. The page and its rows take their score label from the same ScoreLabel. Nothing is kept
 * between calls, so a new snapshot, board or language needs a new call.
 */
#include "events/leaderboard/ui/leaderboard_panel_presenter.h"

#include "base/format.h"
#include "localization/loc.h"

#include <algorithm>

namespace Pourwell::Leaderboard
{
namespace
{
// Plain digits without grouping: 12500 becomes "12500".
std::string Digits(int value)
{
    return std::to_string(value);
}

// Sets ShowLocked and leaves the other flags at false. The score label is the weekly one whichever
// board was asked for.
LeaderboardPanelPresentation Locked(int unlockLevel)
{
    return {.ShowLocked = true,
            .LockedText = Loc::Get("LB_UnlocksAt", unlockLevel),
            .ScoreLabel = LeaderboardPanelPresenter::ScoreLabel(LeaderboardBoard::Weekly),
            .RewardText = std::string(LeaderboardPanelPresenter::Dash),
            .ActionLabel = LeaderboardPanelPresenter::Continue()};
}
} // namespace

std::string LeaderboardPanelPresenter::ScoreLabelWeekly()
{
    return Loc::Get("LB_Score");
}

std::string LeaderboardPanelPresenter::ScoreLabelLevel()
{
    return Loc::Get("Common_Level");
}

std::string LeaderboardPanelPresenter::ScoreLabel(LeaderboardBoard board)
{
    return board == LeaderboardBoard::Weekly ? ScoreLabelWeekly() : ScoreLabelLevel();
}

std::string LeaderboardPanelPresenter::Finished()
{
    return Loc::Get("Time_Finished");
}

std::string LeaderboardPanelPresenter::Claim()
{
    return Loc::Get("Common_Claim");
}

std::string LeaderboardPanelPresenter::Continue()
{
    return Loc::Get("Common_Continue");
}

LeaderboardPanelPresentation LeaderboardPanelPresenter::Present(const std::optional<LeaderboardSnapshot>& snapshot,
                                                                LeaderboardBoard board)
{
    // Without a snapshot there is no level to read, so the text falls back to 40. This test also
    // has to come before the first dereference.
    if (!snapshot)
        return Locked(FallbackUnlockLevel);
    // The text names the level after the one to clear: an UnlockClearLevel of 39 shows 40.
    if (!snapshot->IsUnlocked)
        return Locked(snapshot->UnlockClearLevel + 1);

    const bool levelBoard = board != LeaderboardBoard::Weekly;
    const bool pending = snapshot->State == LeaderboardState::ResultPending;
    // The result block belongs to the weekly board alone, while the switch below fills the time,
    // rank and reward texts for either board. The dash and the continue label stand unless a state
    // replaces them.
    LeaderboardPanelPresentation p{.ShowBoard = true,
                                   .ShowResult = pending && board == LeaderboardBoard::Weekly,
                                   .ShowScrollButtons = levelBoard,
                                   .ScoreLabel = LeaderboardPanelPresenter::ScoreLabel(board),
                                   .RewardText = std::string(Dash),
                                   .ActionLabel = Continue()};
    switch (snapshot->State)
    {
    case LeaderboardState::ResultPending:
        p.RemainTimeText = Finished();
        p.RankText = Format("#{0}", snapshot->LastRank);
        // With no gold pending the dash from above stays.
        if (snapshot->PendingGold >= 1)
            p.RewardText = Digits(snapshot->PendingGold);
        // Claim needs both a rank within the first three and pending gold: rank 2 with 50 gold
        // reads as a claim, rank 2 with none keeps the continue label.
        if (snapshot->LastRank <= 3 && snapshot->PendingGold > 0)
            p.ActionLabel = Claim();
        p.ShowPodium = true;
        break;
    case LeaderboardState::Active:
        p.RemainTimeText = FormatRemain(snapshot->RemainingSeconds);
        p.ShowPodium = true;
        break;
    case LeaderboardState::NotJoined:
        p.RemainTimeText = FormatRemain(snapshot->RemainingSeconds);
        // Before joining, the podium appears on the level board only, and the guide is asked for
        // until it has been seen.
        p.ShowPodium = levelBoard;
        p.ShowInfoPopup = !snapshot->GuideSeen;
        break;
    }
    return p;
}

// Shows the two largest units, or minutes alone below an hour, and drops the rest: 187200 gives
// "2d 4h", 18720 gives "5h 12m", 459 gives "7m". The limits belong to the larger form, so 86400
// gives "1d 0h" and 3600 gives "1h 0m". Negative input counts as 0 and gives "0m".
std::string LeaderboardPanelPresenter::FormatRemain(std::int64_t seconds)
{
    const std::int64_t s = std::max<std::int64_t>(0, seconds);
    if (s >= 86400)
        return Format("{0}d {1}h", s / 86400, s % 86400 / 3600);
    if (s < 3600)
        return Format("{0}m", s % 3600 / 60);
    return Format("{0}h {1}m", s % 86400 / 3600, s % 3600 / 60);
}

LeaderboardLobbyEntryRoute LeaderboardPanelPresenter::LobbyEntryRoute(
    const std::optional<LeaderboardSnapshot>& snapshot)
{
    if (!snapshot || !snapshot->IsUnlocked || snapshot->State != LeaderboardState::ResultPending)
        return LeaderboardLobbyEntryRoute::None;
    // Pending gold of 50 leads to the reward popup, 0 to the week-end popup.
    return snapshot->PendingGold >= 1 ? LeaderboardLobbyEntryRoute::RewardPopup
                                      : LeaderboardLobbyEntryRoute::WeekEndPopup;
}

LeaderboardRowPresentation LeaderboardPanelPresenter::PresentRow(const LeaderboardRowSnapshot& row,
                                                                 LeaderboardBoard board, int displayCount)
{
    const bool weekly = board == LeaderboardBoard::Weekly;
    const bool showReward = weekly && row.RewardGold > 0;
    return {.IsMe = row.IsMe,
            .MedalIndex = row.Rank >= 1 && row.Rank <= 3 ? row.Rank - 1 : -1,
            .RankText = FormatRank(row.Rank, displayCount),
            .Board = board,
            .ScoreLabel = ScoreLabel(board),
            .ScoreText = Digits(row.Score),
            .ShowReward = showReward,
            .RewardText = showReward ? Digits(row.RewardGold) : std::string(),
            .ShowScoreIcon = weekly};
}

// With a displayCount of 1000, rank 1000 stays "1000" and rank 1001 becomes "1000+".
std::string LeaderboardPanelPresenter::FormatRank(int rank, int displayCount)
{
    return rank <= displayCount ? Digits(rank) : Format("{0}+", displayCount);
}

// Both ends of the visible range count as visible: with 5 to 12 on screen, index 3 gives Top, 5
// gives None and 20 gives Bottom. A negative index, for a player who is not in the list, pins the
// row at the bottom.
StickySide LeaderboardPanelPresenter::StickyPlacement(int myIndex, int firstVisible, int lastVisible)
{
    if (myIndex < 0)
        return StickySide::Bottom;
    if (myIndex < firstVisible)
        return StickySide::Top;
    if (myIndex > lastVisible)
        return StickySide::Bottom;
    return StickySide::None;
}

// A row sticks as soon as part of it crosses an edge. With edges at 0 and 800, a row from 750 to
// 850 gives Bottom, while one that ends exactly at 800 gives None. The top edge is tested first
// and wins when both are crossed.
StickySide LeaderboardPanelPresenter::StickyPlacementByBounds(float rowTop, float rowBottom, float topSlotTop,
                                                              float bottomSlotBottom)
{
    if (rowTop < topSlotTop)
        return StickySide::Top;
    if (rowBottom > bottomSlotBottom)
        return StickySide::Bottom;
    return StickySide::None;
}
} // namespace Pourwell::Leaderboard
