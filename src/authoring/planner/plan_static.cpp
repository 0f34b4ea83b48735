/*
 * Reads the stage data of containers against a passed state, and looks up which regions a
 * container touches at an origin. Those lookups go through a mutable cache that locks itself, so
 * const calls from several threads can share one board.
 */
#include "authoring/planner/plan_static.h"

#include <mutex>

namespace Pourwell::Authoring
{
std::size_t ContactCache::SpotHash::operator()(PlanSpot spot) const
{
    constexpr std::size_t Spread = 131;
    return std::hash<CellPos>{}(spot.Origin) * Spread + static_cast<std::size_t>(spot.Container);
}

const std::vector<int>& ContactCache::GetOrAdd(PlanSpot spot, const Provider& provider)
{
    {
        const std::shared_lock lock(_mutex);
        if (const auto found = _regions.find(spot); found != _regions.end())
            return found->second;
    }
    // The provider runs with no lock held, so two threads may compute the same spot at once.
    // try_emplace then keeps the first list and drops the second, so references already handed out
    // stay valid.
    std::vector<int> regions = provider ? provider(spot.Container, spot.Origin) : std::vector<int>{};
    const std::unique_lock lock(_mutex);
    return _regions.try_emplace(spot, std::move(regions)).first->second;
}

ColorType PlanStatic::CurrentColor(const PlanState& state, int container) const
{
    return Containers[container].StageColors[state.Stage[container]];
}

int PlanStatic::Outstanding(const PlanState& state, int container) const
{
    return Containers[container].StageRequired[state.Stage[container]] - state.Collected[container];
}

std::shared_ptr<const PlanStatic> PlanStatic::WithContactProvider(ContactCache::Provider provider) const
{
    auto copy = std::make_shared<PlanStatic>(*this);
    copy->ContactProvider = std::move(provider);
    return copy;
}

const std::vector<int>& PlanStatic::ContactRegions(int container, CellPos origin) const
{
    return _contacts.GetOrAdd({container, origin}, ContactProvider);
}
} // namespace Pourwell::Authoring
