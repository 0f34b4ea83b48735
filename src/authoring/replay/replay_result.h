#pragma once

#include "authoring/planner/plan_action_generator.h"

namespace Pourwell::Authoring
{
/// No replay ends in Error: it is for callers that catch a failure.
POURWELL_ENUM(ReplayOutcome, Cleared, Timeout, SoftLock, NoSolution, NotFound, BudgetExhausted, Unsupported, Error);

/// One drag of a replay.
struct ReplayMoveLog
{
    int Tick = 0;
    /// The leader, where a link group moved.
    int ContainerId = 0;
    bool IsGroup = false;
    CellPos From;
    CellPos To;
    /// The moves that there were to choose from.
    int Candidates = 0;

    bool operator==(const ReplayMoveLog&) const = default;
};

struct ReplayResult
{
    ReplayOutcome Outcome = ReplayOutcome::Cleared;
    /// Of the stage timer.
    float ElapsedSeconds = 0.0f;
    float TimeLimit = 0.0f;
    bool PlannerEverSolved = false;
    /// The decision after which no solution was left.
    int TrapDecisionIndex = -1;
    std::string Detail;
    std::vector<ReplayMoveLog> Moves;
    /// One for each move.
    std::vector<PlanDecision> Decisions;
};
} // namespace Pourwell::Authoring
