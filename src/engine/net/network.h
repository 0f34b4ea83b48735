#pragma once

#include <functional>

namespace Pourwell
{
/// Lets a virtual clock wait for the real world.
class Network
{
public:
    /// The real requests and socket handshakes whose outcome has not come yet.
    static int InFlight();
    /// Blocks until none of those and no background job is under way, or that many seconds have really passed, and
    /// says which. Outcomes are still delivered by the next frame. Call it before each FrameLoop::Step.
    static bool WaitUntilIdle(double maxSeconds);
    /// The same, but for the answers that a server of this process holds back on purpose until the clock has gone on.
    static bool WaitUntilIdle(double maxSeconds, const std::function<int()>& answersHeldBack);
};
} // namespace Pourwell
