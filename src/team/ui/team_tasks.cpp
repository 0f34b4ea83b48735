#include "team/ui/team_tasks.h"

#include "base/errors.h"
#include "base/log.h"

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
} // namespace

void TeamTasks::Forget(Task<> task, std::string_view owner)
{
    Watch(std::move(task), std::string(owner));
}
} // namespace Pourwell::Team
