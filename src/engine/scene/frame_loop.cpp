/*
 * Steps the engine through one frame: clocks and scene changes, fixed steps, updates, late
 * updates, then removal and layout. Modules join in through one event per phase, raised between
 * the walks over the components. Engine::Reset tears down what the frames have built up.
 */
#include "engine/scene/frame_loop.h"

#include "engine/scene/scene_world.h"
#include "engine/scene/time.h"
#include "engine/system/engine_state.h"
#include "engine/tasks/background.h"

namespace Pourwell
{
namespace
{
struct Phases
{
    // EndOfFrame must remain the last enumerator, since it sets the size.
    std::array<Event<>, static_cast<std::size_t>(FramePhase::EndOfFrame) + 1> events;
};

void Run(FramePhase phase)
{
    FrameLoop::On(phase).RaiseGuarded();
}
} // namespace

void FrameLoop::Step(double seconds)
{
    SceneWorld& world = SceneWorld::Get();
    Time::BeginFrame(std::max(0.0, seconds));
    world.ApplySceneChanges();
    Run(FramePhase::Begin);
    Run(FramePhase::Input);
    while (Time::TakeFixedStep())
    {
        world.RunFixedUpdates();
        Run(FramePhase::FixedStep);
    }

    Run(FramePhase::BeforeUpdate);
    world.RunUpdates();
    Run(FramePhase::Network);
    Background::Deliver();
    Run(FramePhase::Tasks);
    Run(FramePhase::Tweens);
    Run(FramePhase::Animation);
    world.RunLateUpdates();

    world.DestroyDoomed();
    Run(FramePhase::Layout);
    Run(FramePhase::EndOfFrame);
    // Handlers of the last two phases may have doomed more objects, so they go now rather than a
    // frame later.
    world.DestroyDoomed();
    world.ReleaseDead();
}

Event<>& FrameLoop::On(FramePhase phase)
{
    return EngineState<Phases>().events[static_cast<std::size_t>(phase)];
}

void Engine::Reset()
{
    // Twice, because the destructors of the first round may start work of their own.
    for (int round = 0; round < 2; ++round)
    {
        SceneWorld::Get().DestroyEverything();
        TaskDetail::AbandonAll();
        Background::Abandon();
        EngineDetail::DiscardStates();
    }
}
} // namespace Pourwell
