/*
 * Keeps a list of rects for each fly target in engine state and resolves a target to the one
 * registered last.
 */
#include "ui/reward_fly/fly_target.h"

#include "base/format.h"
#include "engine/system/engine_state.h"

namespace Pourwell
{
namespace
{
std::vector<Ref<UiRect>>& LiveRectsOf(FlyTarget target)
{
    std::vector<Ref<UiRect>>& rects = EngineState<std::map<FlyTarget, std::vector<Ref<UiRect>>>>()[target];
    // Empty references are dropped on each access, so back() in ResolveExact does not return one.
    std::erase(rects, Ref<UiRect>());
    return rects;
}
} // namespace

std::string FlyTarget::ToString() const
{
    return Kind == FlyTargetKind::Item ? Format("Item({0})", ItemType) : EnumName(Kind);
}

void FlyTargetRegistry::Register(FlyTarget target, const Ref<UiRect>& rect)
{
    // Registering a rect again moves it to the end, where it is preferred, instead of listing it
    // twice.
    Unregister(target, rect);
    if (rect)
        LiveRectsOf(target).push_back(rect);
}

void FlyTargetRegistry::Unregister(FlyTarget target, const Ref<UiRect>& rect)
{
    std::erase(LiveRectsOf(target), rect);
}

Ref<UiRect> FlyTargetRegistry::ResolveExact(FlyTarget target)
{
    const std::vector<Ref<UiRect>>& rects = LiveRectsOf(target);
    return rects.empty() ? nullptr : rects.back();
}

Ref<UiRect> FlyTargetRegistry::Resolve(FlyTarget target)
{
    const Ref<UiRect> exact = ResolveExact(target);
    // Only items fall back to the gold target; other kinds give null.
    return !exact && target.Kind == FlyTargetKind::Item ? ResolveExact(FlyTarget::Gold()) : exact;
}
} // namespace Pourwell
