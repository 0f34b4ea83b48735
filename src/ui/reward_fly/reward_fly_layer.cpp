/*
 * Carries a flight from launch to its last arriving copy. Launch counts it as pending and starts a
 * routine that waits out the delay and, if asked, the target's movement; SpawnCopies then builds a
 * child object with the marks that the sprite spawner flies between. IsFlying reads both the
 * pending count and the children, so a flight is seen in either stage.
 */
#include "ui/reward_fly/reward_fly_layer.h"

#include "app/root/game_services.h"
#include "engine/canvas/canvas.h"
#include "engine/system/engine_state.h"
#include "engine/tasks/wait.h"
#include "ui/effects/ui_sprite_spawner.h"

namespace Pourwell
{
namespace
{
/// Follows the point that a flight ends at, and remembers it when the target is gone.
class EndPoint
{
public:
    explicit EndPoint(const RewardFlyLayer::Flight& flight) : _target(flight.target), _local(flight.targetLocalPoint)
    {
        Refresh();
    }

    Vec2 Value() const { return _world; }

    /// Returns how far it has moved.
    float Refresh()
    {
        // A lost target counts as not moving, so the wait for it to settle can end before the
        // timeout.
        if (!_target)
            return 0.0f;
        const Vec2 now = _local ? _target->Object().LocalToWorld(*_local) : RewardFly::WorldCenter(_target);
        return Distance(std::exchange(_world, now), now);
    }

private:
    Ref<UiRect> _target;
    std::optional<Vec2> _local;
    Vec2 _world;
};

Routine WaitUntilSettled(EndPoint* end)
{
    // Absorbs the movement made during the delay, so that it does not count against the first
    // frame.
    end->Refresh();
    int stillFrames = 0;
    for (float waited = 0.0f; waited < RewardFlyLayer::TargetSettleTimeout;)
    {
        co_await Wait::NextFrame();
        waited += Time::UnscaledDelta();
        // One moving frame starts the count afresh. At 60 frames a second two still frames take
        // about 0.03 s, yet the loop goes on until 0.1 s have passed.
        stillFrames = end->Refresh() <= RewardFlyLayer::TargetSettleEpsilon ? stillFrames + 1 : 0;
        if (waited >= RewardFlyLayer::TargetSettleMinimumWait && stillFrames >= RewardFlyLayer::TargetSettleFrameCount)
            break;
    }
}

UiRect& AddMark(UiRect& parent, std::string name, Vec2 localPosition)
{
    return parent.CreateChild(std::move(name)).SetAnchoredPosition(localPosition);
}
} // namespace

RewardFlyLayer& RewardFlyLayer::Ensure()
{
    Ref<RewardFlyLayer>& layer = EngineState<Ref<RewardFlyLayer>>();
    if (!layer)
        layer =
            Canvas::Create("@RewardFlyLayer", SortingOrder, GameServices::UI().Root()).GetRect().Add<RewardFlyLayer>();
    return *layer;
}

bool RewardFlyLayer::IsFlying()
{
    const Ref<RewardFlyLayer>& layer = EngineState<Ref<RewardFlyLayer>>();
    return layer && (layer->_pendingLaunches > 0 || layer->Object().ChildCount() > 0);
}

void RewardFlyLayer::Launch(Flight flight)
{
    ++_pendingLaunches;
    StartRoutine(LaunchRoutine(std::move(flight)));
}

Routine RewardFlyLayer::LaunchRoutine(Flight flight)
{
    // Reads the target's place before the delay, so a target that goes away meanwhile still leaves
    // a point to fly to. It lives in this routine's frame, which outlasts the WaitUntilSettled
    // that points to it.
    EndPoint end(flight);
    if (flight.delay > 0.0f)
        co_await Wait::RealSeconds(flight.delay);
    if (flight.waitForTargetToSettle)
        co_await WaitUntilSettled(&end);
    // OnDisable may have zeroed the count already, hence the floor. No wait comes between this and
    // SpawnCopies, so IsFlying sees no gap.
    _pendingLaunches = std::max(0, _pendingLaunches - 1);
    SpawnCopies(flight, end.Value());
}

void RewardFlyLayer::SpawnCopies(const Flight& flight, Vec2 endWorld)
{
    UiRect& rect = GetRect().CreateChild("Fly_" + flight.request.Target.ToString()).Stretch();
    const Vec2 start = rect.ScreenToLocal(flight.startWorld);
    const Vec2 end = rect.ScreenToLocal(endWorld);
    auto& spawner = rect.Add<UI_SpriteSpawner>(flight.request.Icon);
    spawner.SetTargets(AddMark(rect, "Bezier", (start + end) * 0.5f + Vec2{0.0f, ArcHeight}),
                       AddMark(rect, "End", end));

    const auto complete = [onDone = flight.onDone, object = Ref<SceneObject>(rect.Object())] {
        object->Destroy();
        if (onDone)
            onDone();
    };
    // Holds the flight by value, because the parameter it comes from belongs to LaunchRoutine,
    // which does not wait for the copies to land.
    const auto arrive = [flight] {
        RewardFly::PlayArrivalFeedback(flight.request, flight.target);
        if (flight.onItemArrived)
            flight.onItemArrived(flight.request);
    };
    // Scales by width alone: an icon 256 wide gets 0.5, and the floor of 1 prevents a division by
    // zero.
    const float scale = TargetSpritePixels / std::max(1.0f, flight.request.Icon->size.x);
    spawner.Spawn(AddMark(rect, "Start", start), 0, complete, 1, scale, flight.request.SpriteCount, arrive);
}
} // namespace Pourwell
