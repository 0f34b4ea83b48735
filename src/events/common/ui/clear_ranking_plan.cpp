/*
 * Turns the result of a clear into a timed script for the ranking animation. Decide picks the
 * board, Build works out the order before the gain from the order after it, and Plan lays the
 * resulting ranks out as steps on one clock. Nothing is stored between calls, so each result
 * follows from the arguments alone.
 */
#include "events/common/ui/clear_ranking_plan.h"

#include "events/arena/arena_rivals.h"
#include "events/leaderboard/leaderboard_rules.h"

#include <algorithm>
#include <ranges>

namespace Pourwell::ClearRanking
{
namespace
{
using Leaderboard::LeaderboardState;

void SortBoard(ClearRankingBoardKind kind, std::vector<ClearRankingRow>& rows)
{
    std::ranges::stable_sort(rows, [kind](const ClearRankingRow& a, const ClearRankingRow& b) {
        return ClearRankingPlanner::Compare(kind, a, b) < 0;
    });
}

// Gives an index from 0, or -1 without a row of the player; Build adds 1 to make it a rank.
int FirstMine(const std::vector<ClearRankingRow>& rows)
{
    const auto mine = std::ranges::find_if(rows, &ClearRankingRow::IsMe);
    return mine == rows.end() ? -1 : static_cast<int>(mine - rows.begin());
}
} // namespace

ClearRankingRow ClearRankingRow::WithScore(int score) const
{
    ClearRankingRow copy = *this;
    copy.Score = score;
    return copy;
}

std::optional<ClearRankingBoardKind> ClearRankingEligibility::Decide(const ClearRankingFacts& facts)
{
    if (!facts.persistsProductionProgress || facts.usesStagePreview)
        return std::nullopt;
    // An arena run ends here either way: without a medal it gets no board and does not fall
    // through to the weekly one.
    if (facts.isArenaRun)
    {
        const bool wasActive = facts.arenaStateBefore == Arena::ArenaState::Active;
        if (facts.arenaMedalsGained >= 1 && wasActive && facts.arenaRecorded)
            return ClearRankingBoardKind::Arena;
        return std::nullopt;
    }
    if (facts.weeklyStateBefore == LeaderboardState::Active && facts.weeklyRecorded)
        return ClearRankingBoardKind::Weekly;
    return std::nullopt;
}

ClearRankingRow ClearRankingPlanner::FromWeekly(const Leaderboard::LeaderboardRowSnapshot& row)
{
    return {row.UserId, row.Nickname, row.AvatarId, row.FrameId, row.Country, row.Score, row.IsMe};
}

ClearRankingRow ClearRankingPlanner::FromArena(const Arena::ArenaRowSnapshot& row)
{
    return {row.UserId, row.Nickname, row.AvatarId, row.FrameId, row.Country, row.Medals, row.IsMe};
}

int ClearRankingPlanner::Compare(ClearRankingBoardKind kind, const ClearRankingRow& a, const ClearRankingRow& b)
{
    if (kind == ClearRankingBoardKind::Arena)
        return Arena::ArenaRanking::Compare(a.Score, a.UserId, b.Score, b.UserId);
    return Leaderboard::LeaderboardRanking::Compare(a.Score, a.UserId, b.Score, b.UserId);
}

std::optional<ClearRankingPlan> ClearRankingPlanner::Build(ClearRankingBoardKind kind,
                                                           const std::vector<ClearRankingRow>& afterBoard, int gained,
                                                           std::int64_t remainingSeconds)
{
    if (gained <= 0)
        return std::nullopt;
    std::vector<ClearRankingRow> after = afterBoard;
    SortBoard(kind, after);
    const int mine = FirstMine(after);
    if (mine < 0)
        return std::nullopt;

    // Only the player's score is wound back; the others keep their present scores. Where the
    // higher score leads, 12, 10 (mine), 9, 8 with 3 gained becomes 12, 9, 8, 7, so the rank goes
    // from 4 to 2.
    std::vector<ClearRankingRow> before = after;
    before[mine] = before[mine].WithScore(before[mine].Score - gained);
    SortBoard(kind, before);

    ClearRankingPlan plan{.Kind = kind, .Gained = gained, .RemainingSeconds = remainingSeconds};
    plan.MyRankBefore = FirstMine(before) + 1;
    plan.MyRankAfter = mine + 1;
    plan.MyScoreAfter = after[mine].Score;
    plan.MyScoreBefore = plan.MyScoreAfter - gained;
    const bool weekly = kind == ClearRankingBoardKind::Weekly;
    // At most one of the two flags is set, as they split on the rank before: 5 to 2 enters the
    // podium, 3 to 1 moves inside it.
    plan.EntersPodium = weekly && plan.MyRankBefore > PodiumSize && plan.MyRankAfter <= PodiumSize;
    plan.MovesInsidePodium = weekly && plan.MyRankBefore <= PodiumSize && plan.MyRankAfter < plan.MyRankBefore;
    plan.Before = std::move(before);
    plan.After = std::move(after);
    return plan;
}

float ClearRankingTiming::IntroDuration(int rows)
{
    if (rows < 1)
        return PodiumIn;
    // Five rows take 4 * 0.08 + 0.28 + 0.3 = 0.9 seconds.
    return static_cast<float>(rows - 1) * RowDropStagger + RowDrop + PodiumIn;
}

int ClearRankingTiming::IconFlyCount(int gained)
{
    return std::clamp(gained, 1, MaxIcons);
}

float ClearRankingTiming::IconGatherDuration(int icons)
{
    // Icons overlap, so each extra one adds only its interval: one takes 0.98 seconds, ten take
    // 1.88.
    return static_cast<float>(std::max(0, icons - 1)) * IconInterval + IconPop + IconHold + IconFly;
}

float ClearRankingTiming::RiseDuration(int steps)
{
    if (steps < 1)
        return 0.0f;
    // The cap is reached at 40 steps: 1.0 + 40 * 0.05 = 3.0.
    return std::min(RiseMax, RiseBase + static_cast<float>(steps) * RisePerStep);
}

float ClearRankingTiming::PodiumDuration(int steps)
{
    return std::max(PodiumMin, static_cast<float>(steps) * PodiumPerStep);
}

std::vector<ClearRankingStep> ClearRankingChoreographer::Plan(const std::optional<ClearRankingPlan>& plan,
                                                              int introRows)
{
    using namespace ClearRankingTiming;
    using enum ClearRankingStepKind;
    if (!plan)
        return {};
    if (introRows < 0)
        introRows = static_cast<int>(plan->After.size());

    std::vector<ClearRankingStep> steps;
    // t is the moment the next beat starts. With five intro rows, 1 gained and rank 3 to 2 on the
    // arena board, the icons start at 1.0, the lift at 1.98, the rise at 2.513 and the drop at
    // 3.563; the prompt follows at 4.396.
    float t = IntroDuration(introRows);
    steps.push_back({RowsIn, 0.0f, t});
    t += IntroGap;
    const float gather = IconGatherDuration(IconFlyCount(plan->Gained));
    steps.push_back({IconGather, t, gather});
    t += gather;
    steps.push_back({ScoreRoll, t, ClearRankingTiming::ScoreRoll});
    steps.push_back({ClearRankingStepKind::Lift, t, ClearRankingTiming::Lift, plan->MyRankBefore, plan->MyRankBefore});
    t += ClearRankingTiming::Lift + LiftHold;

    float podiumEnd = 0.0f;
    // With an unchanged rank the row is only lifted and dropped in place.
    if (plan->MyRankAfter < plan->MyRankBefore)
    {
        const float rise = RiseDuration(plan->MyRankBefore - plan->MyRankAfter);
        steps.push_back({Rise, t, rise, plan->MyRankBefore, plan->MyRankAfter});
        if (plan->MovesInsidePodium)
            steps.push_back({PodiumSwap, t, rise, plan->MyRankBefore, plan->MyRankAfter});
        t += rise;
        if (plan->EntersPodium)
        {
            steps.push_back({PodiumLand, t, PodiumLandDuration, plan->MyRankAfter, plan->MyRankAfter});
            podiumEnd = t + PodiumLandDuration;
        }
    }
    steps.push_back({ClearRankingStepKind::Drop, t, ClearRankingTiming::Drop, plan->MyRankAfter, plan->MyRankAfter});
    // The prompt waits for whichever ends later. A podium landing lasts 1.334 seconds against
    // 0.333 for the drop that starts with it, so it decides when there is one.
    steps.push_back({ShowContinue, std::max(t + ClearRankingTiming::Drop, podiumEnd) + ContinueDelay, ContinueFade});

    // A stable sort keeps the steps that start together in the order in which they were added.
    std::ranges::stable_sort(steps, {}, &ClearRankingStep::Start);
    return steps;
}

float ClearRankingChoreographer::TotalUntilContinue(const std::vector<ClearRankingStep>& steps)
{
    for (const ClearRankingStep& step : std::views::reverse(steps))
    {
        if (step.Kind == ClearRankingStepKind::ShowContinue)
            return step.Start;
    }
    return 0.0f;
}
} // namespace Pourwell::ClearRanking
