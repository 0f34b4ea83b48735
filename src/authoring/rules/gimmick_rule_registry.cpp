/*
 * Holds the list of standard rules and builds planner models from it. Each call of CreateRules
 * runs all factories anew, because Initialize stores one model's counter places and setup facts in
 * the rule objects, which models therefore cannot share.
 */
#include "authoring/rules/gimmick_rule_registry.h"

#include "authoring/rules/arrival_rules.h"
#include "authoring/rules/container_rules.h"
#include "authoring/rules/delivery_rules.h"
#include "authoring/rules/frame_rules.h"
#include "authoring/rules/obstacle_rules.h"

namespace Pourwell::Authoring
{
namespace
{
template <typename... Rules>
std::vector<GimmickRuleRegistry::Factory> FactoriesOf()
{
    return {[] { return std::make_unique<Rules>(); }...};
}
} // namespace

GimmickRuleRegistry GimmickRuleRegistry::CreateDefault()
{
    // A rule left out here is missing from default models, and its names from CoveredNames.
    return GimmickRuleRegistry(
        FactoriesOf<LockKeyRule, WallHammerRule, IceRule, CountdownAxisRule, HiddenRule, GlassRule, GarageRule,
                    BarricadeRule, RocketDockRule, ConnectedRule, AxisLockRule, GeneratorRule, LiftRule, FloorPipeRule,
                    RopeScissorsRule, PortalRule, PrinterFrameRule>());
}

PlanModel::RuleList GimmickRuleRegistry::CreateRules() const
{
    PlanModel::RuleList rules;
    for (const Factory& factory : _factories)
        rules.push_back(factory());
    return rules;
}

std::set<std::string> GimmickRuleRegistry::CoveredNames() const
{
    std::set<std::string> names;
    const auto add = [&names](std::span<const std::string_view> more) { names.insert(more.begin(), more.end()); };
    add(ModelCovered);
    add(Unconstrained);
    // These rules exist just to be asked for their names. The set holds its own strings, so
    // nothing in it points into them afterwards.
    for (const auto& rule : CreateRules())
        add(rule->Covers());
    return names;
}

std::shared_ptr<const PlanModel> GimmickRuleRegistry::CreateModel(const PlanSetup& setup) const
{
    return std::make_shared<const PlanModel>(setup, CreateRules());
}
} // namespace Pourwell::Authoring
