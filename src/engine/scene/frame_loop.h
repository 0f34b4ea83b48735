#pragma once

#include "base/event.h"

namespace Pourwell
{
/// The places in a frame where modules do their work, in order.
enum class FramePhase
{
    /// The clocks have moved, and scenes have been loaded and unloaded.
    Begin,
    Input,
    /// Zero or more times, each after the components' OnFixedUpdate.
    FixedStep,
    /// After the last fixed step and before the components' OnUpdate.
    BeforeUpdate,
    /// After OnUpdate. Network answers arrive, then waits end.
    Network,
    Tasks,
    Tweens,
    Animation,
    /// After OnLateUpdate and the removal of destroyed objects.
    Layout,
    /// The host draws after this phase.
    EndOfFrame,
};

/// Runs frames. The host, the driver or a test calls Step.
class FrameLoop
{
public:
    /// Runs one frame that lies that many seconds after the last. What a callback throws is logged.
    static void Step(double seconds);

    /// Engine::Reset ends all subscriptions, so subscribe in the constructor of a Tracked EngineState.
    static Event<>& On(FramePhase phase);
};

/// The engine as a whole.
class Engine
{
public:
    /// Destroys all objects, abandons all tasks and discards every EngineState. Not from inside a frame.
    static void Reset();
};
} // namespace Pourwell
