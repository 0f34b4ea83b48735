#pragma once

#include "base/enum.h"
#include "events/arena/arena_results.h"
#include "events/leaderboard/leaderboard_save_data.h"
#include "events/leaderboard/leaderboard_snapshot.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The animation of the player's row rising on a board after a clear: which board, the board before and after, and
// the timeline of its beats. No screen code.
namespace Pourwell::ClearRanking
{
POURWELL_ENUM(ClearRankingBoardKind, Weekly, Arena);
POURWELL_ENUM(ClearRankingStepKind, RowsIn, IconGather, ScoreRoll, Lift, Rise, PodiumLand, PodiumSwap, Drop,
              ShowContinue);

/// One row of a board.
struct ClearRankingRow
{
    std::string UserId;
    std::string Nickname;
    std::string AvatarId;
    std::string FrameId;
    Leaderboard::LeaderboardCountry Country = Leaderboard::LeaderboardCountry::EN;
    /// Weekly clears on the weekly board, medals on the arena board.
    int Score = 0;
    bool IsMe = false;

    ClearRankingRow WithScore(int score) const;
    bool operator==(const ClearRankingRow&) const = default;
};

struct ClearRankingPlan
{
    ClearRankingBoardKind Kind = ClearRankingBoardKind::Weekly;
    /// In board order.
    std::vector<ClearRankingRow> Before;
    std::vector<ClearRankingRow> After;
    /// From 1.
    int MyRankBefore = 0;
    int MyRankAfter = 0;
    int MyScoreBefore = 0;
    int MyScoreAfter = 0;
    /// At least 1.
    int Gained = 0;
    /// Weekly board only: from outside the top three into it.
    bool EntersPodium = false;
    /// Weekly board only: up within the top three.
    bool MovesInsidePodium = false;
    std::int64_t RemainingSeconds = 0;
};

struct ClearRankingStep
{
    ClearRankingStepKind Kind = ClearRankingStepKind::RowsIn;
    float Start = 0.0f;
    float Duration = 0.0f;
    /// 0 for a step that concerns no rank.
    int FromRank = 0;
    int ToRank = 0;

    float End() const { return Start + Duration; }
};

/// What the clear tells about the boards, for the choice of the one to animate.
struct ClearRankingFacts
{
    bool persistsProductionProgress = false;
    bool usesStagePreview = false;
    bool isArenaRun = false;
    Leaderboard::LeaderboardState weeklyStateBefore = Leaderboard::LeaderboardState::NotJoined;
    bool weeklyRecorded = false;
    std::optional<Arena::ArenaState> arenaStateBefore;
    bool arenaRecorded = false;
    int arenaMedalsGained = 0;
};

namespace ClearRankingEligibility
{
/// None when the clear moved no board.
std::optional<ClearRankingBoardKind> Decide(const ClearRankingFacts& facts);
} // namespace ClearRankingEligibility

namespace ClearRankingPlanner
{
inline constexpr int PodiumSize = 3;

ClearRankingRow FromWeekly(const Leaderboard::LeaderboardRowSnapshot& row);
/// The score is the medals.
ClearRankingRow FromArena(const Arena::ArenaRowSnapshot& row);
/// Negative when a comes first.
int Compare(ClearRankingBoardKind kind, const ClearRankingRow& a, const ClearRankingRow& b);
/// None when the board has no row of the player or nothing was gained.
std::optional<ClearRankingPlan> Build(ClearRankingBoardKind kind, const std::vector<ClearRankingRow>& afterBoard,
                                      int gained, std::int64_t remainingSeconds);
} // namespace ClearRankingPlanner

/// In seconds, and lengths in canvas units.
namespace ClearRankingTiming
{
inline constexpr float RowDropStagger = 0.08f;
inline constexpr float RowDrop = 0.28f;
inline constexpr float RowDropHeight = 520.0f;
inline constexpr float PodiumIn = 0.3f;
inline constexpr float PodiumScaleOver = 1.05f;
inline constexpr float IntroGap = 0.1f;
inline constexpr int MaxIcons = 10;
inline constexpr float IconInterval = 0.1f;
inline constexpr float IconPop = 0.18f;
inline constexpr float IconHold = 0.15f;
inline constexpr float IconFly = 0.65f;
inline constexpr float IconArc = 100.0f;
inline constexpr float IconSpread = 70.0f;
inline constexpr float ScoreRoll = 0.0f;
inline constexpr float Lift = 0.233f;
inline constexpr float LiftScale = 1.05f;
inline constexpr float LiftHold = 0.3f;
inline constexpr float RiseBase = 1.0f;
inline constexpr float RisePerStep = 0.05f;
inline constexpr float RiseMax = 3.0f;
inline constexpr float Drop = 0.333f;
inline constexpr float ContinueDelay = 0.5f;
inline constexpr float ContinueFade = 0.25f;
inline constexpr float PodiumPerStep = 0.15f;
inline constexpr float PodiumMin = 0.3f;
inline constexpr float OwnerFall = 0.167f;
inline constexpr float WinnerRise = 0.4f;
inline constexpr float WinnerRiseScale = 1.2f;
inline constexpr float WinnerOvershoot = 50.0f;
inline constexpr float Settle1 = 0.1f;
inline constexpr float Settle2 = 0.167f;
inline constexpr float FlashDelay = 0.1f;
inline constexpr float ReflowDelay = 0.4f;
inline constexpr float PodiumLandDuration = 1.334f;

float IntroDuration(int rows);
int IconFlyCount(int gained);
float IconGatherDuration(int icons);
float RiseDuration(int steps);
float PodiumDuration(int steps);
} // namespace ClearRankingTiming

namespace ClearRankingChoreographer
{
/// introRows below 0 stands for every row after the clear.
std::vector<ClearRankingStep> Plan(const std::optional<ClearRankingPlan>& plan, int introRows);
/// The start of the last ShowContinue step; 0 without one.
float TotalUntilContinue(const std::vector<ClearRankingStep>& steps);
} // namespace ClearRankingChoreographer
} // namespace Pourwell::ClearRanking
