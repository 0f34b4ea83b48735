#pragma once

#include "authoring/replay/replay_board.h"
#include "authoring/replay/replay_exposure.h"
#include "authoring/rules/gimmick_rule_registry.h"
#include "authoring/scoring/auto_solve_settings.h"

#include <deque>

namespace Pourwell::Authoring
{
/// Chooses the next move of a replay. It follows the planner where the real board agrees, and otherwise goes by the
/// diru that is exposed, remembering until the next fill which spots and configurations led nowhere.
class ReplayDecisionPolicy
{
public:
    using Spots = std::set<PlanSpot>;

    struct Decision
    {
        /// The planner's first result.
        PlanResult Plan;
        /// Nothing when it is best to wait.
        std::optional<PlanMove> Chosen;
    };

    ReplayDecisionPolicy(const AutoSolveSettings& settings, const GimmickRuleRegistry& registry,
                         const IReplayBoard& driver, ReplayExposure& exposure)
        : _settings(settings), _registry(registry), _driver(driver), _exposure(exposure)
    {
    }

    /// Whether the move puts any member on one of the spots.
    static bool IsBanned(const Spots& spots, const PlanState& live, PlanMove move);
    static void Ban(Spots& spots, const PlanState& live, PlanMove move);
    /// As in "0:3,4;2*5,1;", where the star marks a touched container.
    static std::string ConfigurationAfter(const PlanState& live, PlanMove move);

    Decision Decide(const PlanSetup& setup, const PlanModel& model, const PlanState& live,
                    std::span<const PlanMove> candidates);
    /// False, and the move becomes tabu, when it leads back to a configuration seen since the last fill.
    bool TryVisit(const PlanState& live, PlanMove move);
    void OnFilled();
    /// Bans the spots on which placed containers get nothing, and returns whether any was new.
    bool AddStallTabu();
    /// Forgets everything and bans afresh, once between two fills.
    bool TryReset();

    void Reject(const PlanState& live, PlanMove move) { Ban(_tabu, live, move); }
    bool IsTabu(const PlanState& live, PlanMove move) const { return IsBanned(_tabu, live, move); }
    /// Not tabu, and the real board takes it.
    bool IsPlayable(const PlanState& live, PlanMove move) const;
    int TabuCount() const { return CountOf(_tabu); }
    bool PlannerEverSolved() const { return _plannerEverSolved; }
    /// Why the last decision without a choice did not play its plan's first move.
    const std::optional<std::string>& FirstMoveRejection() const { return _firstMoveRejection; }

private:
    std::optional<PlanMove> TakeRouteMove(const PlanModel& model, const PlanState& live);
    Spots TabuAndDriedSpots();
    /// Bans each first move that gains nothing on the real board, and plans again.
    Decision FollowPlanner(const PlanSetup& setup, const PlanModel& model, const PlanState& live, Spots& bans);
    PlanResult PlanUnderBans(const PlanSetup& setup, const PlanModel& model, const PlanState& live,
                             const Spots& bans) const;
    std::optional<PlanMove> BestCandidate(const PlanModel& model, const PlanState& live,
                                          std::span<const PlanMove> candidates);
    /// The shortest run of moves that ends in a gain. Returns its first and keeps the rest as the route.
    std::optional<PlanMove> TryUnblock(const PlanModel& model, const PlanState& live, const Spots& bans);
    std::string RejectionOf(const PlanModel& model, const PlanState& live, PlanMove move);

    const AutoSolveSettings& _settings;
    const GimmickRuleRegistry& _registry;
    const IReplayBoard& _driver;
    ReplayExposure& _exposure;
    Spots _tabu;
    std::deque<PlanMove> _route;
    std::set<std::string> _visited;
    bool _resetSinceFill = false;
    bool _plannerEverSolved = false;
    std::optional<std::string> _firstMoveRejection;
};
} // namespace Pourwell::Authoring
