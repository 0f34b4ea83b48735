/*
 * Chooses a move by falling through ever weaker sources: the rest of a stored route, the planner,
 * the candidate with the largest gain, a short search for an unblocking route, and last the plan's
 * own first move. Spots that led nowhere collect in the tabu set and configurations already
 * reached in the visited set; both last until a fill or a reset. The caller passes each chosen
 * move to TryVisit before playing it, and calls AddStallTabu and then TryReset when the flow
 * stops.
 */
#include "authoring/replay/replay_decision_policy.h"

#include "authoring/planner/search_tree.h"
#include "base/format.h"
#include "base/strings.h"
#include "simulation/session/game_session.h"

namespace Pourwell::Authoring
{
// A spot pairs a container with an origin, so another container may still use the same cells. One
// banned member is enough to ban a whole group's move.
bool ReplayDecisionPolicy::IsBanned(const Spots& spots, const PlanState& live, PlanMove move)
{
    return !spots.empty() && std::ranges::any_of(PlanActionGenerator::Targets(live, move),
                                                 [&spots](PlanSpot spot) { return spots.contains(spot); });
}

void ReplayDecisionPolicy::Ban(Spots& spots, const PlanState& live, PlanMove move)
{
    const std::vector<PlanSpot> targets = PlanActionGenerator::Targets(live, move);
    spots.insert(targets.begin(), targets.end());
}

// Serves as the key of the visited set. It holds only positions and touch marks of unfilled
// containers, so the same layout counts as seen even if diru has flowed in between.
std::string ReplayDecisionPolicy::ConfigurationAfter(const PlanState& live, PlanMove move)
{
    const PlanState after = PlanActionGenerator::Applied(live, move);
    std::string text;
    for (int container = 0; container < after.ContainerCount(); ++container)
    {
        if (after.Has(container, PlanState::Filled))
            continue;
        const char mark = after.Has(container, PlanState::Touched) ? '*' : ':';
        text += Format("{0}{1}{2},{3};", container, mark, after.Origins[container].x, after.Origins[container].y);
    }
    return text;
}

ReplayDecisionPolicy::Decision ReplayDecisionPolicy::Decide(const PlanSetup& setup, const PlanModel& model,
                                                            const PlanState& live, std::span<const PlanMove> candidates)
{
    // Keeps a reason from an earlier decision from being reported for this one.
    _firstMoveRejection.reset();
    // A route move comes with a default plan result, as the planner is not asked.
    if (const std::optional<PlanMove> move = TakeRouteMove(model, live))
        return {{}, move};
    // Each step of a route builds on the one before, so once a step fails the rest is worthless.
    _route.clear();

    // A working copy for this decision: FollowPlanner adds to it and TryUnblock reads the result,
    // while the lasting tabu set stays as it is.
    Spots bans = TabuAndDriedSpots();
    Decision decision = FollowPlanner(setup, model, live, bans);
    if (!decision.Chosen)
        decision.Chosen = BestCandidate(model, live, candidates);
    if (!decision.Chosen)
        decision.Chosen = TryUnblock(model, live, bans);
    if (decision.Chosen || !decision.Plan.HasFirstMove())
        return decision;

    // Nothing gains at once: give the plan's first move one try.
    const PlanMove first = decision.Plan.Moves.front();
    if (IsPlayable(live, first) && !_exposure.IsCompetitive(model, live, first))
    {
        // Banned before it is even played, which is what limits it to one try: next time
        // IsPlayable refuses it.
        Reject(live, first);
        decision.Chosen = first;
    }
    else
    {
        _firstMoveRejection = RejectionOf(model, live, first);
    }
    return decision;
}

bool ReplayDecisionPolicy::TryVisit(const PlanState& live, PlanMove move)
{
    if (_visited.insert(ConfigurationAfter(live, move)).second)
        return true;
    // The configuration was seen before. The stored route assumed this move, so it goes too.
    Reject(live, move);
    _route.clear();
    return false;
}

// The stored route is kept, since TakeRouteMove checks every step again before using it.
void ReplayDecisionPolicy::OnFilled()
{
    _tabu.clear();
    _visited.clear();
    _resetSinceFill = false;
}

bool ReplayDecisionPolicy::AddStallTabu()
{
    bool added = false;
    for (const auto& container : _driver.Session().Containers())
    {
        const std::optional<int> progressAtPlacement = _driver.WasPlaced(container->Id());
        if (!progressAtPlacement || container->IsFull() || container->IsStone() || !container->IsCommitted())
            continue;
        // Asks the board afresh, because diru may have flowed since the last decision filled the
        // cache.
        const bool isDry = container->CanReceiveDiru() &&
                           _exposure.ExposedNow(container->Id(), container->Origin(), container->CurrentColor()) < 1;
        // A container put down at progress 7 and still at 7 has gained nothing there. One that has
        // reached 9 is banned only if its spot has now run dry.
        if (isDry || _driver.Progress(*container) == *progressAtPlacement)
            added |= _tabu.insert({container->Id(), container->Origin()}).second;
    }
    return added;
}

bool ReplayDecisionPolicy::TryReset()
{
    if (_resetSinceFill || (_tabu.empty() && _visited.empty()))
        return false;
    // Lets the next fruitless stall go on to a verdict; without it, clearing and banning could
    // alternate forever.
    _resetSinceFill = true;
    _tabu.clear();
    _visited.clear();
    _route.clear();
    // The spots that are useless right now must be tabu again, or the next decision could pick
    // them at once.
    AddStallTabu();
    return true;
}

bool ReplayDecisionPolicy::IsPlayable(const PlanState& live, PlanMove move) const
{
    return !IsTabu(live, move) && _driver.FitsRealBoard(move);
}

std::optional<PlanMove> ReplayDecisionPolicy::TakeRouteMove(const PlanModel& model, const PlanState& live)
{
    if (_route.empty())
        return std::nullopt;
    const PlanMove move = _route.front();
    _route.pop_front();
    // The container may have filled since the route was planned.
    if (live.Has(move.Leader, PlanState::Filled) || !IsPlayable(live, move))
        return std::nullopt;
    // Only the last step has to gain. The earlier ones merely clear the way and may expose
    // nothing.
    if (_route.empty() && _exposure.Gain(model, live, move) < 1)
        return std::nullopt;
    return move;
}

ReplayDecisionPolicy::Spots ReplayDecisionPolicy::TabuAndDriedSpots()
{
    Spots spots = _tabu;
    for (const auto& container : _driver.Session().Containers())
    {
        const bool isDrawing = !container->IsFull() && container->IsCommitted() && container->CanReceiveDiru() &&
                               _driver.WasPlaced(container->Id());
        // Added to the copy only, so a dried spot is avoided for this decision and may be used
        // again later.
        if (isDrawing && _exposure.Exposed(container->Id(), container->Origin(), container->CurrentColor()) < 1)
            spots.insert({container->Id(), container->Origin()});
    }
    return spots;
}

ReplayDecisionPolicy::Decision ReplayDecisionPolicy::FollowPlanner(const PlanSetup& setup, const PlanModel& model,
                                                                   const PlanState& live, Spots& bans)
{
    Decision decision;
    for (int attempt = 0; attempt < _settings.ReplanLimit; ++attempt)
    {
        const PlanResult plan = PlanUnderBans(setup, model, live, bans);
        // The first plan is made before any first move is banned here, and it is the one later
        // used to explain a stall.
        if (attempt == 0)
            decision.Plan = plan;
        _plannerEverSolved |= plan.Status == PlanStatus::Solved;
        // Bans only make spots look dry and do not forbid them, so the planner can still choose
        // one. Planning again with the same bans would not help.
        if (!plan.HasFirstMove() || IsBanned(bans, live, plan.Moves.front()))
            break;
        const PlanMove first = plan.Moves.front();
        // A move that touches no frame is accepted without a gain, as it may just be making room.
        if (_driver.FitsRealBoard(first) &&
            (_exposure.Gain(model, live, first) > 0 || !ReplayExposure::IsContactMove(model, live, first)))
        {
            decision.Chosen = first;
            break;
        }
        Ban(bans, live, first);
    }
    return decision;
}

PlanResult ReplayDecisionPolicy::PlanUnderBans(const PlanSetup& setup, const PlanModel& model, const PlanState& live,
                                               const Spots& bans) const
{
    if (bans.empty())
        return Planner(model, _settings.Planner).FindHeuristic(live);

    // The same board with all its gimmicks, on which the banned spots look dry.
    PlanSetup banned = setup;
    // Captures the setup and the bans by reference; both outlive the planning below.
    banned.Static = setup.Static->WithContactProvider([&](int container, CellPos origin) {
        return bans.contains({container, origin}) ? std::vector<int>{}
                                                  : setup.Static->ContactRegions(container, origin);
    });
    const auto bannedModel = _registry.CreateModel(banned);
    // The state must come from the banned model too, so that the two match.
    return Planner(*bannedModel, _settings.Planner).FindHeuristic(bannedModel->CreateInitialState());
}

std::optional<PlanMove> ReplayDecisionPolicy::BestCandidate(const PlanModel& model, const PlanState& live,
                                                            std::span<const PlanMove> candidates)
{
    std::optional<PlanMove> best;
    int bestGain = 0;
    double bestScore = 0.0;
    for (const PlanMove move : candidates)
    {
        const int gain = _exposure.Gain(model, live, move);
        // Skips moves that can no longer win before their flow is resolved and scored.
        if (gain < 1 || gain < bestGain)
            continue;
        const PlanState after =
            FlowResolver::Resolved(model, PlanActionGenerator::Applied(live, move), PipeFlowMode::Ordered);
        const double score = Planner::Score(model, after);
        // Gain decides and the score only breaks ties. With gains 3, 5 and 5, the last one wins
        // only by a higher score; on equal scores the earlier move stays.
        if (gain > bestGain || score > bestScore)
        {
            best = move;
            bestGain = gain;
            bestScore = score;
        }
    }
    return best;
}

// Searches breadth first, one layer of moves at a time, and stops after the first layer with a
// gain. The route is therefore as short as the search can find, and within that layer the largest
// gain wins.
std::optional<PlanMove> ReplayDecisionPolicy::TryUnblock(const PlanModel& model, const PlanState& live,
                                                         const Spots& bans)
{
    SearchTree tree(live);
    std::vector<const SearchTree::Node*> frontier{&tree.Root()};
    std::vector<PlanMove> bestPath;
    int bestGain = 0;
    int nodes = 0;
    const auto expand = [&](const SearchTree::Node& node, int depth) {
        for (const PlanMove move :
             PlanActionGenerator::Generate(model, node.State, ActionBreadth::Exhaustive, 0, PipeFlowMode::Ordered))
        {
            // The real board can judge only moves from the present position, so deeper ones rely
            // on the model.
            if (move.IsTouchOnly() || IsTabu(node.State, move) || (depth == 0 && !_driver.FitsRealBoard(move)))
                continue;
            ++nodes;
            // A banned spot counts as no gain but may still be a stepping stone, unless it is
            // tabu.
            const int gain = IsBanned(bans, node.State, move) ? 0 : _exposure.Gain(model, node.State, move);
            if (gain > bestGain)
            {
                bestGain = gain;
                bestPath = SearchTree::PathThrough(node, move);
            }
            // Moves in the last layer are measured but not expanded: with a depth of 3, those at
            // depth 2 add no nodes.
            if (nodes > _settings.RouteNodeBudget || depth + 1 >= _settings.RouteDepth)
                continue;
            if (const auto* child = tree.TryAdd(node, move, PlanActionGenerator::Applied(node.State, move)))
                frontier.push_back(child);
        }
    };
    for (int depth = 0; depth < _settings.RouteDepth && bestPath.empty(); ++depth)
    {
        // Takes the finished layer out, so that expand can fill the frontier with the next one
        // during the loop.
        for (const SearchTree::Node* node : std::exchange(frontier, {}))
        {
            if (nodes <= _settings.RouteNodeBudget)
                expand(*node, depth);
        }
    }
    if (bestPath.empty())
        return std::nullopt;
    // The first move is returned and the rest is queued: a path of 3 leaves 2 for TakeRouteMove.
    _route.assign(bestPath.begin() + 1, bestPath.end());
    return bestPath.front();
}

// Tabu can be listed beside one other reason, but the other three exclude each other. Decide calls
// this only when at least one applies.
std::string ReplayDecisionPolicy::RejectionOf(const PlanModel& model, const PlanState& live, PlanMove move)
{
    std::vector<std::string> reasons;
    if (IsTabu(live, move))
        reasons.emplace_back("금지 자리");
    if (!_driver.FitsRealBoard(move))
        reasons.emplace_back("실제 보드 거절");
    else if (_exposure.IsCompetitive(model, live, move))
        reasons.emplace_back("경쟁");
    else if (ReplayExposure::IsContactMove(model, live, move) && _exposure.Gain(model, live, move) < 1)
        reasons.emplace_back("노출 없음");
    return Join(reasons, ", ");
}
} // namespace Pourwell::Authoring
