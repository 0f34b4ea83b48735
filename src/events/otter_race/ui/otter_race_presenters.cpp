/*
 * Turns an optional race snapshot into plain values for the panel, the lobby icon and the stage
 * board, and decides where a tap on the icon leads and which popup the lobby opens. The icon's
 * claim label and the tap target both ask ClaimStage, so a visible icon offers a claim just when a
 * tap leads to the reward popup. The board ranks the wins last presented and the present wins with
 * the same OtterRaceRanking, which gives each card its place before and after. The layout
 * functions at the end turn such a rank into an x, either on the design scale or on a board of
 * another width.
 */
#include "events/otter_race/ui/otter_race_presenters.h"

#include "base/format.h"
#include "events/common/ui/coral_garden_panel_presenter.h"
#include "events/otter_race/ui/otter_race_ranking.h"
#include "localization/loc.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Pourwell::OtterRace
{
namespace
{
// The states in which the racers' standings are shown: the icon's rank and the board both depend
// on it. Waiting and Finished are left out.
bool IsRaceState(OtterRaceState state)
{
    return state == OtterRaceState::Racing || state == OtterRaceState::Won || state == OtterRaceState::Lost;
}

std::vector<int> WinsOf(const OtterRaceSnapshot& snapshot)
{
    // Keeps the order of the racers, so that an index here is a lane, as the ranking expects.
    std::vector<int> wins;
    for (const OtterRaceRacerSnapshot& racer : snapshot.Racers)
        wins.push_back(racer.Wins);
    return wins;
}

std::string StageTitle(int stage)
{
    // Stages count from 0 in the snapshot and from 1 on the screen, so stage 0 is shown as 1.
    return Loc::Get(LocKey::Common_StageN, stage + 1);
}
} // namespace

std::string OtterRacePanelPresenter::NoticeBeat(int targetWins)
{
    return Loc::Get(LocKey::Otter_NoticeBeat, targetWins);
}

int OtterRacePanelPresenter::FindWinnerLane(const OtterRaceSnapshot& snapshot)
{
    // With a target of 0, a bot without a single win would already count as the winner.
    if (snapshot.TargetWins <= 0)
        return -1;
    // Lane 0 is the player's, so the search begins at 1. If several bots have reached the target,
    // the lowest lane is returned.
    for (int lane = 1; lane < static_cast<int>(snapshot.Racers.size()); ++lane)
    {
        const OtterRaceRacerSnapshot& racer = snapshot.Racers[lane];
        if (!racer.IsPlayer && racer.Wins >= snapshot.TargetWins)
            return lane;
    }
    return -1;
}

OtterRacePanelPresentation OtterRacePanelPresenter::Present(const std::optional<OtterRaceSnapshot>& snapshot)
{
    using enum OtterRaceState;
    // Without a snapshot the panel still gets a title and a notice, while the action stays None
    // and the lanes and stages stay at -1.
    if (!snapshot)
        return {.StageLabel = StageTitle(0), .Notice = Loc::Get(LocKey::Otter_NoticeComeBack)};
    const OtterRaceSnapshot& s = *snapshot;
    OtterRacePanelPresentation result{
        .StageLabel = StageTitle(s.Stage), .ChestIndex = s.Stage, .TargetWins = s.TargetWins};
    // Being closed is checked before the time, so a race that isn't active names its opening
    // whatever seconds the snapshot holds.
    if (!s.IsActive)
        result.RemainingLabel = Loc::Get(LocKey::Otter_OpensFriday);
    else if (s.RemainingSeconds < 1)
        result.RemainingLabel = Loc::Get(LocKey::Time_Ended);
    else
        result.RemainingLabel = CoralGardenPanelPresenter::RemainingLabel(s.RemainingSeconds);

    // Returns before any action is set, so a locked race shows its notice and time but offers
    // nothing to press.
    if (!s.IsUnlocked)
    {
        result.Notice = Loc::Get(LocKey::Otter_NoticeLocked, s.UnlockClearLevel);
        return result;
    }
    // Stands before the switch, so a waiting reward takes the button even from a running or lost
    // race. Won is left to its own case, which claims the current stage. With Stage 2 and
    // ClaimableStages {0}, the chest index and ClaimStage are 0 and the notice says 1.
    if (s.HasClaimableReward() && s.State != Won)
    {
        const int chest = s.ClaimableStages.front();
        result.ChestIndex = chest;
        result.StageLabel = StageTitle(chest);
        result.Notice = Loc::Get(LocKey::Otter_NoticeClaimCarried, chest + 1);
        result.Action = OtterRaceActionKind::Claim;
        result.ActionLabel = Loc::Get(LocKey::Common_Claim);
        result.ClaimStage = chest;
        return result;
    }
    switch (s.State)
    {
    case Waiting:
        // Leaves the switch for the come-back notice at the end, without a start button.
        if (!s.IsActive)
            break;
        result.Notice = NoticeBeat(s.TargetWins);
        result.Action = OtterRaceActionKind::Start;
        result.ActionLabel = Loc::Get(LocKey::Common_StartExcl);
        result.ShowsGiftBadge = !s.StartGiftClaimed;
        return result;
    case Racing:
        result.Notice = NoticeBeat(s.TargetWins);
        return result;
    case Won:
        result.Notice = Loc::Get(LocKey::Otter_NoticeWon);
        result.Action = OtterRaceActionKind::Claim;
        result.ActionLabel = Loc::Get(LocKey::Common_Claim);
        result.ClaimStage = s.Stage;
        return result;
    case Lost:
        result.Notice = Loc::Get(LocKey::Otter_NoticeLost);
        result.Action = OtterRaceActionKind::Continue;
        result.ActionLabel = Loc::Get(LocKey::Common_Continue);
        // The only case that looks for a winner; it stays -1 when no bot has reached the target.
        result.WinnerLane = FindWinnerLane(s);
        return result;
    case Finished:
        result.Notice = Loc::Get(LocKey::Otter_NoticeFinished);
        return result;
    default:
        break;
    }
    result.Notice = Loc::Get(LocKey::Otter_NoticeComeBack);
    return result;
}

OtterRaceIconPresentation OtterRaceIconPresenter::Present(const std::optional<OtterRaceSnapshot>& snapshot)
{
    using enum OtterRaceState;
    if (!snapshot)
        return {};
    const OtterRaceSnapshot& s = *snapshot;
    // Between race days the icon stays only for a prize still to be claimed, so that a player who comes back after
    // the race ended finds the chest that they won.
    if (!s.IsActive && !(s.IsUnlocked && s.HasClaimableReward()))
        return {};
    // Only an active race gets here locked, since the check above lets an inactive one through
    // only when it is unlocked.
    if (!s.IsUnlocked)
        return {
            .IsVisible = true, .IsLocked = true, .RemainingLabel = Loc::Get(LocKey::Common_LvN, s.UnlockClearLevel)};
    if (!s.IsIconVisible())
        return {};
    OtterRaceIconPresentation result{.IsVisible = true};
    // While the race is running or lost, a claimable reward alone doesn't light the dot.
    result.ShowsRedDot = s.State == Waiting || s.State == Won || (!IsRaceState(s.State) && s.HasClaimableReward());
    // ClaimStage gives -1 while racing or after a loss, so in those states the label goes on
    // showing the time even if an earlier reward waits.
    if (OtterRaceLobbyRouting::ClaimStage(snapshot) >= 0)
        result.RemainingLabel = Loc::Get(LocKey::Common_ClaimExcl);
    else if (s.RemainingSeconds < 1)
        result.RemainingLabel = Loc::Get(LocKey::Time_Ended);
    else
        result.RemainingLabel = CoralGardenPanelPresenter::RemainingLabel(s.RemainingSeconds);
    if (IsRaceState(s.State) && s.Racers.size() >= 2)
        result.RankLabel = Format("#{0}", s.PlayerRank());
    // A larger rank is a worse place: going from 2 to 3 is a drop. The sizes must agree, because
    // both ranks are taken for lane 0 among the same racers.
    if (IsRaceState(s.State) && s.PresentedWins.size() == s.Racers.size() && !s.PresentedWins.empty())
        result.RankDropped = s.PlayerRank() > OtterRaceRanking::RankOf(s.PresentedWins, 0);
    return result;
}

bool OtterRaceLobbyRouting::ShouldAutoOpenStart(const std::optional<OtterRaceSnapshot>& s)
{
    // Once RedDotSeen is set, the lobby no longer opens the start popup by itself, though a tap
    // still can.
    return s && s->IsUnlocked && s->IsActive && !s->RedDotSeen && s->State == OtterRaceState::Waiting;
}

bool OtterRaceLobbyRouting::ShouldAutoOpenPanel(const std::optional<OtterRaceSnapshot>& s)
{
    if (!s || !s->IsUnlocked)
        return false;
    // A running race opens only when there are new wins to show. A won one opens even after the
    // race day, because its reward still waits, but a lost one only while the event is active.
    switch (s->State)
    {
    case OtterRaceState::Racing:
        return HasPendingDelta(s);
    case OtterRaceState::Won:
        return true;
    case OtterRaceState::Lost:
        return s->IsActive;
    default:
        return false;
    }
}

bool OtterRaceLobbyRouting::HasPendingDelta(const std::optional<OtterRaceSnapshot>& s)
{
    // Lists of different length can't be compared lane by lane, so they count as no change.
    if (!s || s->PresentedWins.size() != s->Racers.size())
        return false;
    for (std::size_t lane = 0; lane < s->Racers.size(); ++lane)
    {
        if (s->PresentedWins[lane] != s->Racers[lane].Wins)
            return true;
    }
    return false;
}

int OtterRaceLobbyRouting::ClaimStage(const std::optional<OtterRaceSnapshot>& s)
{
    // During a running or lost race the carried reward is held back here, and TapTarget leads to
    // the panel instead.
    if (!s || !s->IsUnlocked || !s->HasCarriedClaimable() || s->State == OtterRaceState::Racing ||
        s->State == OtterRaceState::Lost)
        return -1;
    return s->CarriedClaimableStages.front();
}

OtterRaceTapTarget OtterRaceLobbyRouting::TapTarget(const std::optional<OtterRaceSnapshot>& s)
{
    using enum OtterRaceState;
    if (!s || !s->IsUnlocked)
        return OtterRaceTapTarget::None;
    // Asked before the states, so that a reward carried from an earlier race comes ahead of the
    // panel of a won or finished one.
    if (ClaimStage(s) >= 0)
        return OtterRaceTapTarget::RewardPopup;
    if (s->State == Racing || s->State == Won || s->State == Lost || s->State == Finished)
        return OtterRaceTapTarget::Panel;
    if (s->State == Waiting && s->IsActive)
        return OtterRaceTapTarget::StartPopup;
    return s->HasClaimableReward() ? OtterRaceTapTarget::Panel : OtterRaceTapTarget::None;
}

std::string OtterRaceBoardCardModel::ProgressLabel() const
{
    return Format("{0}/{1}", Wins, Target);
}

OtterRaceBoardPresentation OtterRaceBoardPresenter::Present(const std::optional<OtterRaceSnapshot>& snapshot)
{
    // Five cards or none: the layout has five slots, one for each rank.
    if (!snapshot || snapshot->Racers.size() != 5 || !IsRaceState(snapshot->State))
        return {};
    const std::vector<int> current = WinsOf(*snapshot);
    // When the presented wins don't match the racers, the present wins stand in for them, so each
    // card has the same rank before and after and none changes place.
    const std::vector<int> previous =
        snapshot->PresentedWins.size() == current.size() ? snapshot->PresentedWins : current;
    const std::vector<int> before = OtterRaceRanking::Ranks(previous);
    const std::vector<int> after = OtterRaceRanking::Ranks(current);
    OtterRaceBoardPresentation result{.IsVisible = true,
                                      .RemainingLabel =
                                          CoralGardenPanelPresenter::RemainingLabel(snapshot->RemainingSeconds),
                                      .PreviousWins = previous,
                                      .CurrentWins = current};
    for (int lane = 0; lane < static_cast<int>(current.size()); ++lane)
    {
        const OtterRaceRacerSnapshot& racer = snapshot->Racers[lane];
        // Filled by position, so the values must follow the order in which OtterRaceBoardCardModel
        // declares its fields.
        result.Cards.push_back({lane, racer.IsPlayer, racer.Nickname, racer.AvatarId, racer.FrameId, racer.Wins,
                                snapshot->TargetWins, before[lane], after[lane]});
    }
    return result;
}

int OtterRaceBoardLayout::ClampRank(int rank)
{
    // Keeps the index into Xs in range: rank 0 becomes 1 and rank 9 becomes 5.
    return std::clamp(rank, 1, static_cast<int>(std::size(Xs)));
}

float OtterRaceBoardLayout::SlotX(int rank)
{
    return Xs[ClampRank(rank) - 1];
}

float OtterRaceBoardLayout::SlotX(int rank, float width, float cardWidth, float leftPadding, float rightPadding)
{
    rank = ClampRank(rank);
    // The x is measured from the middle of the board. With the default sizes, half is 540 and
    // halfCard 88, so minX is 88 + 25 - 540 = -427 and maxX is 540 - 100 - 88 = 352.
    const float half = std::max(width, cardWidth) * 0.5f;
    const float halfCard = std::max(0.0f, cardWidth) * 0.5f;
    float minX = halfCard + std::max(0.0f, leftPadding) - half;
    float maxX = half - std::max(0.0f, rightPadding) - halfCard;
    // When the paddings and the card leave no room, all ranks share the middle of the two limits,
    // so the order of the slots never turns round.
    if (maxX < minX)
        minX = maxX = (minX + maxX) * 0.5f;
    // Each rank steps a quarter of the way left: rank 1 gives 1, rank 3 gives 0.5 and rank 5 gives
    // 0.
    const float t = std::clamp(1.0f - 0.25f * static_cast<float>(rank - 1), 0.0f, 1.0f);
    return minX + (maxX - minX) * t;
}

float OtterRaceBoardLayout::AdaptDesignX(float designX, float width, float cardWidth, float leftPadding,
                                         float rightPadding)
{
    const float a = SlotX(5);
    const float b = SlotX(1);
    const float tolerance =
        std::max(0.000001f * std::max(std::abs(a), std::abs(b)), 8.0f * std::numeric_limits<float>::min());
    // Guards the division below: if the outer design slots met, there would be no scale to measure
    // on, so the middle slot is used.
    if (std::abs(b - a) < tolerance)
        return SlotX(3, width, cardWidth, leftPadding, rightPadding);
    // A designX of 190 gives (190 + 380) / 760 = 0.75, which on the default board is -427 + 0.75 *
    // 779 = 157.25, the same x as rank 2 has there. Anything beyond the outer slots is held at the
    // edge.
    const float t = std::clamp((designX - a) / (b - a), 0.0f, 1.0f);
    const float left = SlotX(5, width, cardWidth, leftPadding, rightPadding);
    return left + t * (SlotX(1, width, cardWidth, leftPadding, rightPadding) - left);
}
} // namespace Pourwell::OtterRace
