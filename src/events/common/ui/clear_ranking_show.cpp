#include "events/common/ui/clear_ranking_show.h"

#include "app/root/game_services.h"
#include "base/log.h"
#include "events/common/ui/clear_ranking_popup.h"
#include "ui/ui_manager.h"

namespace Pourwell::ClearRanking
{
std::optional<ClearRankingPlan> BuildPlanGuarded(const std::function<std::optional<ClearRankingPlan>()>& build)
{
    std::optional<ClearRankingPlan> plan;
    if (!Guarded("[PourwellCompositionRoot] Clear ranking plan failed; skipping", [&] { plan = build(); }))
        return std::nullopt;
    return plan;
}

std::optional<Game::ClearRankingShow> ShowFor(std::optional<ClearRankingPlan>& plan)
{
    if (!plan)
        return std::nullopt;
    return Game::ClearRankingShow{.open = [taken = std::exchange(plan, std::nullopt)](std::function<void()> closed) {
        const Ref<ClearRankingPopup> popup = GameServices::UI().OpenPopup<ClearRankingPopup>();
        if (!popup)
            return false;
        popup->Closed.Add(std::move(closed));
        popup->Play(taken);
        return true;
    }};
}
} // namespace Pourwell::ClearRanking
