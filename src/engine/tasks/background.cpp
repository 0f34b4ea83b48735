/*
 * Runs each job on a thread of its own and hands the outcome back through Deliver. Work stores an
 * error and raises the finished flag; Deliver looks for that flag and ends the task's state, so
 * continuations run on the thread that calls Deliver. The mutex guards the posted actions alone,
 * so the list of jobs must stay with one thread.
 */
#include "engine/tasks/background.h"

#include "base/log.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

namespace Pourwell
{
namespace
{
struct Job
{
    std::shared_ptr<TaskDetail::State> state;
    std::function<void()> work;
    std::exception_ptr error;
    std::atomic<bool> finished = false;
    // Declared last and so destroyed first: its destructor joins the thread while the other
    // members still exist.
    std::jthread thread;
};

/// Outlives engine resets, because other threads may post at any time.
struct Shared
{
    std::vector<std::shared_ptr<Job>> jobs;
    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;
};

Shared& GetShared()
{
    static auto* shared = new Shared();
    return *shared;
}

std::vector<std::function<void()>> TakePosted()
{
    // The lock covers the swap but not the actions, so an action may itself post; that one waits
    // for the next Deliver.
    const std::scoped_lock lock(GetShared().postedMutex);
    return std::exchange(GetShared().posted, {});
}

void Work(Job* job)
{
    try
    {
        job->work();
    }
    catch (...)
    {
        // An exception that left the thread's function would terminate the program.
        job->error = std::current_exception();
    }
    // This comes last, because Deliver reads the error as soon as it sees the flag.
    job->finished = true;
}
} // namespace

void Background::Start(std::shared_ptr<TaskDetail::State> state, std::function<void()> work)
{
    const auto job = std::make_shared<Job>(std::move(state), std::move(work));
    // The thread gets a plain pointer. As an owner it could be the last one, and would then have
    // to join itself.
    job->thread = std::jthread(Work, job.get());
    GetShared().jobs.push_back(job);
}

void Background::PostToMainThread(std::function<void()> action)
{
    const std::scoped_lock lock(GetShared().postedMutex);
    GetShared().posted.push_back(std::move(action));
}

int Background::InFlight()
{
    return static_cast<int>(std::ranges::count_if(GetShared().jobs, [](const auto& job) { return !job->finished; }));
}

void Background::Deliver()
{
    for (const auto& action : TakePosted())
        Guarded("[Task] A posted action failed", action);
    // The loop runs over a copy, since jobs are erased here and a continuation may start new ones.
    for (const std::shared_ptr<Job>& job : std::vector(GetShared().jobs))
    {
        if (!job->finished)
            continue;
        std::erase(GetShared().jobs, job);
        job->state->SetError(job->error);
        job->state->Finish();
    }
}

void Background::Abandon()
{
    // Destroying a job joins its thread, so this can block until its work returns. Actions posted
    // meanwhile are dropped by the next line.
    std::exchange(GetShared().jobs, {}).clear();
    TakePosted();
}
} // namespace Pourwell
