/*
 * Runs tasks that nobody awaits, with their exceptions caught in one wrapper, and uses a shared
 * flag to keep a gate's requests from overlapping.
 */
#include "team/ui/team_tasks.h"

#include "base/errors.h"
#include "base/log.h"
#include "base/scope_exit.h"

namespace Pourwell::Team
{
namespace
{
Task<> Watch(Task<> running, std::string owner)
{
    try
    {
        co_await running;
    }
    catch (const CancelledError&)
    {
    }
    catch (const std::exception& error)
    {
        Log::Error("{0} {1}", owner, error.what());
    }
}
Task<> Gated(Task<> running, std::shared_ptr<bool> gateRunning)
{
    // Clears the flag on success, failure and cancellation alike; otherwise the gate would stay
    // shut.
    const ScopeExit open([gateRunning] { *gateRunning = false; });
    co_await running;
}
} // namespace

void TeamRequestGate::Start(const std::function<Task<>()>& request, std::string_view owner)
{
    if (*_running)
        return;
    // Called before the flag is set, so a request that throws here leaves the gate open.
    Task<> running = request();
    *_running = true;
    TeamTasks::Forget(Gated(std::move(running), _running), owner);
}

void TeamTasks::Forget(Task<> task, std::string_view owner)
{
    Watch(std::move(task), std::string(owner));
}
} // namespace Pourwell::Team
