#pragma once

#include "app/feature/stage_participant.h"
#include "events/common/ui/clear_ranking_plan.h"

#include <functional>
#include <optional>

namespace Pourwell::ClearRanking
{
/// Builds the plan of a clear, or none; what fails is logged and gives none.
std::optional<ClearRankingPlan> BuildPlanGuarded(const std::function<std::optional<ClearRankingPlan>()>& build);

/// Opens the popup for the plan, which it takes, when there is one.
std::optional<Game::ClearRankingShow> ShowFor(std::optional<ClearRankingPlan>& plan);
} // namespace Pourwell::ClearRanking
