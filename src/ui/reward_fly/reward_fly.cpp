/*
 * Turns a list of reward requests into flights on the shared layer and reports once they have
 * ended. The play calls differ in the route they hand to PlayInternal, which picks a target per
 * request, staggers the launches and counts the flights still open. The layer calls back into
 * PlayArrivalFeedback as copies land.
 */
#include "ui/reward_fly/reward_fly.h"

#include "app/root/game_services.h"
#include "engine/scene/time.h"
#include "engine/system/engine_state.h"
#include "ui/reward_fly/reward_fly_layer.h"

namespace Pourwell
{
namespace
{
constexpr float PunchShare = 0.12f;
constexpr float PunchDuration = 0.22f;

struct HapticState
{
    // Infinitely long ago, so the first pulse passes the interval check.
    float lastAt = -std::numeric_limits<float>::infinity();
};

struct Route
{
    /// Without it, each request goes to its registered counter.
    std::optional<Ref<UiRect>> target;
    std::optional<Vec2> targetLocalPoint;
    bool waitForTargetToSettle = false;
};

void PlayInternal(const FlyOrigin& from, const RewardFlyRequests& requests, const Route& route, RewardFly::Done onDone,
                  const RewardFly::Arrived& onItemArrived)
{
    // This call counts as one, so that the flight cannot end before its last request is launched.
    const auto pending = std::make_shared<int>(1);
    // The flights get copies of this that share one counter. With two flights launched the count
    // goes from 1 to 3, the call after the loop makes it 2, and the second flight to end brings it
    // to 0 and runs onDone.
    const auto finishOne = [pending, onDone = std::move(onDone)] {
        if (--*pending == 0 && onDone)
            onDone();
    };
    for (int index = 0; from.point && index < CountOf(requests); ++index)
    {
        const RewardFlyRequest& request = requests[index];
        // A route whose target is null does not fall back to the registry: its requests are
        // skipped, and onDone runs at once.
        const Ref<UiRect> target = route.target ? *route.target : FlyTargetRegistry::Resolve(request.Target);
        if (!request.Icon || !target)
            continue;
        ++*pending;
        // The delay follows the position in the list, skipped requests included: the third starts
        // after 0.24 s even if the second had no icon.
        RewardFlyLayer::Ensure().Launch({.request = request,
                                         .startWorld = *from.point,
                                         .target = target,
                                         .targetLocalPoint = route.targetLocalPoint,
                                         .waitForTargetToSettle = route.waitForTargetToSettle,
                                         .delay = static_cast<float>(index) * RewardFly::RequestStagger,
                                         .onDone = finishOne,
                                         .onItemArrived = onItemArrived});
    }
    finishOne();
}
} // namespace

void RewardFly::Play(const FlyOrigin& from, const RewardFlyRequests& requests, Done onDone, Arrived onItemArrived)
{
    PlayInternal(from, requests, {}, std::move(onDone), onItemArrived);
}

void RewardFly::PlayTo(const FlyOrigin& from, const RewardFlyRequests& requests, const Ref<UiRect>& target,
                       std::optional<Vec2> targetLocalPoint, Done onDone, Arrived onItemArrived)
{
    PlayInternal(from, requests, {target, targetLocalPoint}, std::move(onDone), onItemArrived);
}

void RewardFly::PlayToWhenTargetSettles(const FlyOrigin& from, const RewardFlyRequests& requests,
                                        const Ref<UiRect>& target, std::optional<Vec2> targetLocalPoint, Done onDone,
                                        Arrived onItemArrived)
{
    PlayInternal(from, requests, {target, targetLocalPoint, true}, std::move(onDone), onItemArrived);
}

Vec2 RewardFly::WorldCenter(const Ref<UiRect>& rect)
{
    return rect ? rect->WorldRect().Center() : Vec2{};
}

void RewardFly::PlayArrivalFeedback(const RewardFlyRequest& request, const Ref<UiRect>& target)
{
    // The punch is a share of the current scale, so one begun during another tween would be sized
    // from a passing value.
    if (target && !Tween::IsTweening(target->Object()))
    {
        SceneObject& counter = target->Object();
        Tween::PunchScale(counter, counter.LocalScale() * PunchShare, PunchDuration, 1, 0.0f).Unscaled();
    }
    RewardArrivalHaptic::Pulse();
    const bool isGold = request.Target.Kind == FlyTargetKind::Gold;
    GameServices::Sound().PlaySFX(isGold ? AudioLibrarySounds::Coin : AudioLibrarySounds::Small_Reward,
                                  ArrivalSfxVolume);
}

void RewardArrivalHaptic::Pulse()
{
    float& lastAt = EngineState<HapticState>().lastAt;
    // A dropped pulse does not move lastAt: of pulses at 1.00, 1.04 and 1.07 s, the second is
    // dropped and the third goes through.
    if (Time::UnscaledNow() - lastAt < MinInterval)
        return;
    lastAt = Time::UnscaledNow();
    Setting::HapticWeak();
}
} // namespace Pourwell
