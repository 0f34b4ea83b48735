#pragma once

#include "ui/reward_fly/reward_fly_plan.h"

namespace Pourwell
{
/// Where a flight starts: a point of the screen, or the place of a rectangle that may be gone.
struct FlyOrigin
{
    FlyOrigin(Vec2 startWorld) : point(startWorld) {}
    FlyOrigin(const UiRect& from) : point(from.Object().Position()) {}
    FlyOrigin(const Ref<UiRect>& from) : point(from ? std::optional(from->Object().Position()) : std::nullopt) {}

    std::optional<Vec2> point;
};

/// Flies copies of a reward's icons to their counters, on unscaled time and over every screen. The callbacks may run
/// after their caller has gone, so they capture Refs, never `this`.
class RewardFly
{
public:
    /// Once, when all has arrived; at once when nothing flies.
    using Done = std::function<void()>;
    /// For each copy.
    using Arrived = std::function<void(const RewardFlyRequest&)>;

    static constexpr float RequestStagger = 0.12f;
    static constexpr float ArrivalSfxVolume = 0.35f;

    /// To the registered counters. A request without one is skipped.
    static void Play(const FlyOrigin& from, const RewardFlyRequests& requests, Done onDone = {},
                     Arrived onItemArrived = {});
    /// All to one rectangle: to its centre, or to a point in its own space.
    static void PlayTo(const FlyOrigin& from, const RewardFlyRequests& requests, const Ref<UiRect>& target,
                       std::optional<Vec2> targetLocalPoint = {}, Done onDone = {}, Arrived onItemArrived = {});
    /// The same once the target has stopped moving, or after 3 s.
    static void PlayToWhenTargetSettles(const FlyOrigin& from, const RewardFlyRequests& requests,
                                        const Ref<UiRect>& target, std::optional<Vec2> targetLocalPoint = {},
                                        Done onDone = {}, Arrived onItemArrived = {});

    static Vec2 WorldCenter(const Ref<UiRect>& rect);
    /// The pulse of the counter, the tick and the sound.
    static void PlayArrivalFeedback(const RewardFlyRequest& request, const Ref<UiRect>& target);
};

/// The weak tick of an arriving reward, which does not come faster than the motor can follow.
class RewardArrivalHaptic
{
public:
    static constexpr float MinInterval = 0.06f;

    static void Pulse();
};
} // namespace Pourwell
