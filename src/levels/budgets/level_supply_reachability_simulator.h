#pragma once

#include "levels/budgets/supply_plan.h"

namespace Pourwell::Core
{
/// Finds levels whose gimmicks lock diru away for good. It fills containers greedily, by quantities alone and
/// without regard to where they stand, and throws InvalidLevelException when a container or a wall is left.
class LevelSupplyReachabilitySimulator
{
public:
    static void Validate(const LevelData& level, const ShapeCatalog* shapes);
    static void Simulate(SupplyPlan plan);
};
} // namespace Pourwell::Core
