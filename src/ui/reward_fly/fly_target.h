#pragma once

#include "engine/canvas/ui_rect.h"
#include "simulation/items/diru_item_type.h"

namespace Pourwell
{
POURWELL_ENUM(FlyTargetKind, Gold, Item, Heart, Medal);

/// The counter that a kind of reward flies to.
struct FlyTarget
{
    FlyTargetKind Kind = FlyTargetKind::Gold;
    Core::DiruItemType ItemType = Core::DiruItemType::None;

    static constexpr FlyTarget Gold() { return {FlyTargetKind::Gold}; }
    static constexpr FlyTarget Heart() { return {FlyTargetKind::Heart}; }
    static constexpr FlyTarget Medal() { return {FlyTargetKind::Medal}; }
    static constexpr FlyTarget Item(Core::DiruItemType item) { return {FlyTargetKind::Item, item}; }

    auto operator<=>(const FlyTarget&) const = default;
    std::string ToString() const;
};

/// Where the counters announce themselves while they are shown. The one that registered last is flown to.
class FlyTargetRegistry
{
public:
    static void Register(FlyTarget target, const Ref<UiRect>& rect);
    static void Unregister(FlyTarget target, const Ref<UiRect>& rect);
    static Ref<UiRect> ResolveExact(FlyTarget target);
    /// An item without a counter of its own goes to the gold counter.
    static Ref<UiRect> Resolve(FlyTarget target);
};
} // namespace Pourwell
