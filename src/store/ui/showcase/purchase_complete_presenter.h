#pragma once

#include "app/root/game_services.h"
#include "store/ui/showcase/reward_showcase_popup.h"

namespace Pourwell::Store
{
/// Shows what a purchase or a gift gave, holds the counters back meanwhile, and flies the rewards to them when the
/// player takes them. Each TryShow answers whether a showcase is open for the reward.
class PurchaseCompletePresenter
{
public:
    using OnClosed = std::function<void()>;

    /// Where all rewards fly instead of to their counters, if it is active by then.
    struct Destination
    {
        Ref<UiRect> flyTarget;
        Vec2 localPoint;
    };

    /// The listeners of one grant all call this, and share one showcase.
    static bool TryShow(const StoreProductEntry* entry, const Destination& destination = {});

    template <typename Popup = PurchaseCompletePopup>
    static bool TryShow(const RewardDisplay& display, OnClosed onClosed = {})
    {
        return TryShow<Popup>(display, display.UnlimitedHeartMinutes > 0, std::move(onClosed), {});
    }

    template <typename Popup>
    static bool TryShow(const RewardDisplay& display, bool holdsUnlimitedHeart, OnClosed onClosed,
                        const Destination& destination)
    {
        const auto open = []() -> Ref<RewardShowcasePopup> { return GameServices::UI().OpenPopup<Popup>(); };
        return Present(open, display, holdsUnlimitedHeart, std::move(onClosed), destination);
    }

    /// Whether the entry's unlimited hearts, already granted, began a period rather than lengthened one.
    static bool HoldsUnlimitedHeart(const StoreProductEntry& entry);

private:
    static bool Present(Ref<RewardShowcasePopup> (*open)(), const RewardDisplay& display, bool holdsUnlimitedHeart,
                        OnClosed onClosed, const Destination& destination);
};
} // namespace Pourwell::Store
