/*
 * Turns the state of the session into the next step of a replay. NextMove projects the session
 * into a fresh model, lets the policy choose among the playable moves, and keeps model, state and
 * plan as members. OnStalled judges the stall by those members, so it needs a NextMove before it.
 * The caller reports back through OnPlayed, OnPlayRejected, OnStalled and OnFilled, which steer
 * the idle counter and the settled flag.
 */
#include "authoring/replay/replay_controller.h"

#include "base/format.h"

namespace Pourwell::Authoring
{
namespace
{
ReplayStep ProofOutOfBudget()
{
    return ReplayStep::Finish(ReplayOutcome::BudgetExhausted, "전수 탐색 예산 초과");
}

ReplayStep ProofMoveRefused()
{
    return ReplayStep::Finish(ReplayOutcome::SoftLock, "계획 성공, 재생 실패 (전수 탐색 해 있음)");
}
} // namespace

ReplayStep ReplayStep::Play(std::shared_ptr<const PlanModel> model, PlanState live, PlanMove move, int candidates,
                            bool isProofMove)
{
    // Positional initialisation: the values must follow the order in which ReplayStep declares its
    // fields.
    return {ReplayStepKind::Play, std::move(model), std::move(live), move, candidates, isProofMove};
}

ReplayStep ReplayStep::Finish(ReplayOutcome outcome, std::string detail)
{
    return {.Kind = ReplayStepKind::Finish, .Outcome = outcome, .Detail = std::move(detail)};
}

ReplayController::ReplayController(const SessionProjector& projector, const IReplayBoard& board,
                                   const AutoSolveSettings& settings, const GimmickRuleRegistry& registry,
                                   ReplayResult& result)
    : _projector(projector), _settings(settings), _registry(registry), _result(result), _exposure(projector),
      _policy(settings, registry, board, _exposure)
{
}

ReplayStep ReplayController::NextMove()
{
    if (CountOf(_result.Decisions) >= _settings.MaxDecisions)
        return ReplayStep::Finish(ReplayOutcome::NotFound, "결정 수 상한 초과");
    // With a maximum of 3, three retries in a row are allowed and the call after the fourth gives
    // up. A played move or a fill starts the count again.
    if (_idlePasses > _settings.MaxIdlePasses)
        return ReplayStep::Finish(ReplayOutcome::NotFound, "결정 반복 상한 초과");

    const PlanSetup setup = _projector.Project();
    // Must come before the policy decides, because it drops the exposure cached for the previous
    // decision.
    _exposure.BeginDecision(setup);
    _model = _registry.CreateModel(setup);
    _live = _model->CreateInitialState();
    // Counted before tabu and board checks, so the recorded number can exceed the moves the policy
    // gets to see.
    _candidates = CountCandidates();

    std::vector<PlanMove> candidates = HeuristicMoves(_live);
    std::erase_if(candidates, [this](PlanMove move) { return !_policy.IsPlayable(_live, move); });
    const ReplayDecisionPolicy::Decision decision = _policy.Decide(setup, *_model, _live, candidates);
    _plan = decision.Plan;
    _result.PlannerEverSolved |= _policy.PlannerEverSolved();

    if (!decision.Chosen)
        return ReplayStep::Wait();
    // A move that leads back to a known configuration has just become tabu, so the retry will
    // choose differently.
    if (!_policy.TryVisit(_live, *decision.Chosen))
        return RetryIdle();
    return ReplayStep::Play(_model, _live, *decision.Chosen, _candidates, false);
}

ReplayStep ReplayController::OnStalled()
{
    // A decision taken while scissors flew or a block came out may be stale: only one on the settled board counts.
    const bool isDecisionStale = !std::exchange(_hasSettled, true);
    // The order matters, since the first two calls change the policy: the reset is tried only when
    // the stall yields no new tabu spot. Only when all three are false does the stall count as
    // final and get explained below.
    if (_policy.AddStallTabu() || _policy.TryReset() || isDecisionStale)
        return RetryIdle();
    if (_plan.Status != PlanStatus::Solved)
        return ProveAfterStall();
    if (_plan.Moves.empty())
        return ReplayStep::Finish(ReplayOutcome::SoftLock,
                                  "계획상 모두 채워지는데 실제 흐름이 멈춤 (계획 성공, 재생 실패)");
    return ReplayStep::Finish(ReplayOutcome::SoftLock,
                              Format("계획 성공, 재생 실패 (첫 수 거부: {0})", _policy.FirstMoveRejection()));
}

ReplayStep ReplayController::OnPlayRejected(const ReplayStep& step)
{
    // A proof move is played only after tabu and reset are used up, so its refusal ends the replay
    // instead of banning a spot.
    if (step.IsProofMove)
        return ProofMoveRefused();
    _policy.Reject(step.Live, step.Move);
    return RetryIdle();
}

void ReplayController::OnPlayed(const ReplayStep& step, int tick, CellPos from, bool isGroup)
{
    // The move is already on the board here, so the leader's origin is the destination, while the
    // start has to be passed in.
    const Core::ContainerModel& leader = *_projector.ContainerAt(step.Move.Leader);
    _result.Decisions.push_back({step.Model, step.Live, step.Move});
    _result.Moves.push_back({tick, leader.Id(), isGroup, from, leader.Origin(), step.Candidates});
    _hasSettled = false;
    _idlePasses = 0;
}

void ReplayController::OnFilled()
{
    _policy.OnFilled();
    _hasSettled = false;
    _idlePasses = 0;
}

std::vector<PlanMove> ReplayController::HeuristicMoves(const PlanState& state) const
{
    return PlanActionGenerator::Generate(*_model, state, ActionBreadth::Heuristic, _settings.Planner.ParkingPerUnit,
                                         PipeFlowMode::Ordered);
}

int ReplayController::CountCandidates() const
{
    // Counts the moves left once the pending flow has run. If that leaves none, the moves of the
    // present state count instead: 0 after the flow and 3 now gives 3.
    const int afterFlow = CountOf(HeuristicMoves(FlowResolver::Resolved(*_model, _live, PipeFlowMode::Ordered)));
    return afterFlow > 0 ? afterFlow : CountOf(HeuristicMoves(_live));
}

ReplayStep ReplayController::RetryIdle()
{
    ++_idlePasses;
    return ReplayStep::Retry();
}

ReplayStep ReplayController::ProveAfterStall()
{
    const PlanResult proof = Planner(*_model, _settings.Planner).ProveExhaustive(_live);
    if (proof.Status == PlanStatus::BudgetExhausted)
        return ProofOutOfBudget();
    if (proof.Status == PlanStatus::NoSolution)
        return ExplainDeadEnd();
    // Solved without a move means that flow alone should finish the level, yet the flow has
    // stopped.
    if (!proof.HasFirstMove())
        return ReplayStep::Finish(ReplayOutcome::SoftLock, "디루가 남았는데 흐름이 멈춤");
    // This includes the tabu list, so a first move that is banned also ends the replay here.
    if (!_policy.IsPlayable(_live, proof.Moves.front()))
        return ProofMoveRefused();
    return ReplayStep::Play(_model, _live, proof.Moves.front(), _candidates, true);
}

ReplayStep ReplayController::ExplainDeadEnd()
{
    // Stands when no move was played: the state just proved unsolvable is then the one the replay
    // began with.
    PlanStatus atStart = PlanStatus::NoSolution;
    if (!_result.Decisions.empty())
    {
        const PlanDecision& first = _result.Decisions.front();
        atStart = Planner(*first.Model, _settings.Planner).ProveExhaustive(first.State).Status;
    }
    if (atStart == PlanStatus::NoSolution)
        return ReplayStep::Finish(ReplayOutcome::NoSolution, "초기 상태부터 해가 없다");
    // Only a solution that was found shows that the replay is to blame.
    if (atStart == PlanStatus::BudgetExhausted)
        return ProofOutOfBudget();
    // Index of the last decision taken: after 5 decisions it is 4.
    _result.TrapDecisionIndex = CountOf(_result.Decisions) - 1;
    return ReplayStep::Finish(ReplayOutcome::SoftLock,
                              Format("결정 {0} 이후 해가 없다 (솔버가 함정에 빠짐)", _result.TrapDecisionIndex));
}
} // namespace Pourwell::Authoring
