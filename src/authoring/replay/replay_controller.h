#pragma once

#include "authoring/replay/replay_decision_policy.h"
#include "authoring/replay/replay_result.h"
#include "base/tracked.h"

namespace Pourwell::Authoring
{
POURWELL_ENUM(ReplayStepKind, Play, Wait, Retry, Finish);

/// What a replay is to do next.
struct ReplayStep
{
    ReplayStepKind Kind = ReplayStepKind::Wait;
    // Of Play.
    std::shared_ptr<const PlanModel> Model;
    PlanState Live;
    PlanMove Move;
    int Candidates = 0;
    /// The move comes from the exhaustive proof: there is nothing left to try after it.
    bool IsProofMove = false;
    // Of Finish.
    ReplayOutcome Outcome = ReplayOutcome::Cleared;
    std::string Detail;

    static ReplayStep Play(std::shared_ptr<const PlanModel> model, PlanState live, PlanMove move, int candidates,
                           bool isProofMove);
    static ReplayStep Wait() { return {.Kind = ReplayStepKind::Wait}; }
    static ReplayStep Retry() { return {.Kind = ReplayStepKind::Retry}; }
    static ReplayStep Finish(ReplayOutcome outcome, std::string detail);
};

/// Takes the decisions of a replay, records them in its result, and says why a stalled replay cannot go on.
class ReplayController : public Tracked
{
public:
    ReplayController(const SessionProjector& projector, const IReplayBoard& board, const AutoSolveSettings& settings,
                     const GimmickRuleRegistry& registry, ReplayResult& result);

    const ReplayResult& Result() const { return _result; }

    ReplayStep NextMove();
    /// After a Wait in which nothing flowed.
    ReplayStep OnStalled();
    ReplayStep OnPlayRejected(const ReplayStep& step);
    void OnPlayed(const ReplayStep& step, int tick, CellPos from, bool isGroup);
    void OnFilled();

private:
    std::vector<PlanMove> HeuristicMoves(const PlanState& state) const;
    int CountCandidates() const;
    ReplayStep RetryIdle();
    ReplayStep ProveAfterStall();
    /// Whether the level never had a solution, or the replay lost it.
    ReplayStep ExplainDeadEnd();

    const SessionProjector& _projector;
    const AutoSolveSettings& _settings;
    const GimmickRuleRegistry& _registry;
    ReplayResult& _result;
    ReplayExposure _exposure;
    ReplayDecisionPolicy _policy;
    int _idlePasses = 0;
    /// The flow has stalled since the last move or fill.
    bool _hasSettled = false;

    // Of the last decision.
    std::shared_ptr<const PlanModel> _model;
    PlanState _live;
    PlanResult _plan;
    int _candidates = 0;
};
} // namespace Pourwell::Authoring
