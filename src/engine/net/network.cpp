/*
 * Gives the watched connections their turns and can block until their work is done. In the frame's
 * Network phase, Update drops the dead ones, pumps the rest and then lets them deliver.
 * WaitUntilIdle pumps without delivering, so what arrives during the wait is told in a later
 * Update.
 */
#include "engine/net/network.h"

#include "engine/net/connection.h"
#include "engine/scene/frame_loop.h"
#include "engine/system/engine_state.h"
#include "engine/tasks/background.h"

#include <chrono>
#include <thread>

namespace Pourwell
{
namespace
{
// The pause between two polls, which keeps the wait from occupying a processor core.
constexpr std::chrono::microseconds IdlePollInterval{200};

struct Connections : Tracked
{
    std::vector<std::weak_ptr<Connection>> watched;

    Connections() { FrameLoop::On(FramePhase::Network).Add(this, &Connections::Update); }

    void Pump() const
    {
        for (const auto& each : watched)
        {
            if (const auto connection = each.lock())
                connection->Pump();
        }
    }

    void Update()
    {
        std::erase_if(watched, [](const auto& each) { return each.expired(); });
        Pump();
        // Goes through a copy because a listener may open a connection, and Watch would then add
        // to the list during the loop. The newcomer gets its first turn in the next frame.
        for (const auto& each : std::vector(watched))
        {
            // The lock keeps the connection alive through the call, even if a listener lets go of
            // its last owner.
            if (const auto connection = each.lock())
                connection->Deliver();
        }
    }
};
} // namespace

void Connection::Watch(std::weak_ptr<Connection> connection)
{
    EngineState<Connections>().watched.push_back(std::move(connection));
}

int Network::InFlight()
{
    int count = 0;
    for (const auto& each : EngineState<Connections>().watched)
    {
        if (const auto connection = each.lock())
            count += connection->InFlight();
    }
    return count;
}

bool Network::WaitUntilIdle(double maxSeconds)
{
    return WaitUntilIdle(maxSeconds, [] { return 0; });
}

bool Network::WaitUntilIdle(double maxSeconds, const std::function<int()>& answersHeldBack)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    while (true)
    {
        // In this order: a request that the server holds back between the two counts is in both.
        const int unanswered = InFlight() + Background::InFlight();
        // With three requests unanswered and three held back, nothing is left to wait for, and the
        // clock may go on.
        if (unanswered - answersHeldBack() <= 0)
            return true;
        // Checked after the counts, so a limit of 0 still reports true when nothing is under way.
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        EngineState<Connections>().Pump();
        std::this_thread::sleep_for(IdlePollInterval);
    }
}
} // namespace Pourwell
