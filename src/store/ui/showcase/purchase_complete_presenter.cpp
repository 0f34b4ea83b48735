/*
 * Opens the popup that shows what a purchase gave, and starts the rewards' flight when the popup
 * reports back. The store's overload of TryShow turns a product into a display and keeps one
 * product from being shown twice in a frame. Present opens the popup, begins a hold and plans the
 * flight; Fly then reports each arrival to the hold and releases it at the end.
 */
#include "store/ui/showcase/purchase_complete_presenter.h"

#include "app/player/player_data.h"
#include "engine/scene/time.h"
#include "engine/system/engine_state.h"
#include "server/time/server_time.h"
#include "store/store_runtime.h"
#include "store/ui/showcase/play_reward_notice_presenter.h"
#include "ui/reward_fly/reward_display_hold.h"
#include "ui/reward_fly/reward_fly.h"

namespace Pourwell::Store
{
namespace
{
struct LastShown
{
    const StoreProductEntry* entry = nullptr;
    int frame = -1;
};

void Fly(Vec2 from, const RewardFlyRequests& plan, const std::shared_ptr<RewardDisplayHold>& hold,
         const PurchaseCompletePresenter::Destination& destination)
{
    // Both callbacks share the hold, which keeps it alive until the flight is over.
    const auto onDone = [hold] { hold->Release(); };
    const auto onArrived = [hold](const RewardFlyRequest& request) { hold->OnArrived(request); };
    // A target that is gone or hidden can't be flown to, so the flight takes its usual course.
    if (destination.flyTarget && destination.flyTarget->Object().IsActiveInHierarchy())
        RewardFly::PlayTo(from, plan, destination.flyTarget, destination.localPoint, onDone, onArrived);
    else
        RewardFly::Play(from, plan, onDone, onArrived);
}
} // namespace

bool PurchaseCompletePresenter::TryShow(const StoreProductEntry* entry, const Destination& destination)
{
    if (!entry)
        return false;
    LastShown& last = EngineState<LastShown>();
    // The same entry, compared by address, counts as shown if it comes again within the frame, and
    // no second popup opens.
    if (last.entry == entry && last.frame == Time::FrameCount())
        return true;

    RewardDisplay display = RewardDisplay::FromStoreEntry(*entry, PlayRewardNoticePresenter::ProfileIcon);
    display.WithBonusGold(StoreRuntime::Rewards().BonusGoldGrantedFor(entry->ProductId));
    if (!TryShow<PurchaseCompletePopup>(display, HoldsUnlimitedHeart(*entry), {}, destination))
        return false;
    // Noted only after a success, so a failed try can be repeated in the same frame.
    last = {entry, Time::FrameCount()};
    return true;
}

bool PurchaseCompletePresenter::HoldsUnlimitedHeart(const StoreProductEntry& entry)
{
    constexpr std::int64_t SecondsInMinute = 60;
    const int minutes = entry.UnlimitedHeartMinutes;
    // True if no more time is left than this product gives, so none remains from before. For 30
    // minutes and an end at 10000, the limit is 10000 - 1800 = 8200: at 8300 the answer is true.
    // With an end at 12000 the limit is 10200, and it is false.
    return minutes >= 1 &&
           Server::ServerTime::NowUnix() >= PlayerData::HeartUnlimitedTime() - minutes * SecondsInMinute;
}

bool PurchaseCompletePresenter::Present(Ref<RewardShowcasePopup> (*open)(), const RewardDisplay& display,
                                        bool holdsUnlimitedHeart, OnClosed onClosed, const Destination& destination)
{
    if (PurchaseCompleteSlots::Build(display).empty())
        return false;
    // Opened before the hold begins, so that a failure here leaves no hold that nothing would
    // release.
    const Ref<RewardShowcasePopup> popup = open();
    if (!popup)
        return false;

    const int gold = std::max(0, display.Gold);
    const auto hold =
        RewardDisplayHold::Begin(gold, gold > 0 ? RewardFlyPlan::SpriteCountForGold(gold) : 1, holdsUnlimitedHeart);
    const RewardFlyRequests plan = RewardFlyPlan::ForRewardDisplay(display, popup->Icons());
    // Copies all it needs, since it runs after this call has returned. onClosed follows the start
    // of the flight and does not wait for its end.
    popup->Set(display, [=](Vec2 point) {
        Fly(point, plan, hold, destination);
        if (onClosed)
            onClosed();
    });
    return true;
}
} // namespace Pourwell::Store
