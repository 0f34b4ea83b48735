#pragma once

#include "authoring/planner/plan_model.h"

#include <set>

namespace Pourwell::Authoring
{
/// The gimmick rules from which planner models are made. Immutable.
class GimmickRuleRegistry
{
public:
    using Factory = std::function<std::unique_ptr<IGimmickRule>()>;

    /// The gimmicks that the model represents without a rule.
    static constexpr std::array<std::string_view, 4> ModelCovered{"MultiLayer", "Layer", "Pipe", "Stone"};
    /// Those that do not constrain a plan.
    static constexpr std::array<std::string_view, 1> Unconstrained{"TimeBlock"};

    explicit GimmickRuleRegistry(std::vector<Factory> factories) : _factories(std::move(factories)) {}

    static GimmickRuleRegistry CreateDefault();

    PlanModel::RuleList CreateRules() const;
    /// Every gimmick name that the planner accounts for.
    std::set<std::string> CoveredNames() const;
    std::shared_ptr<const PlanModel> CreateModel(const PlanSetup& setup) const;

private:
    std::vector<Factory> _factories;
};
} // namespace Pourwell::Authoring
