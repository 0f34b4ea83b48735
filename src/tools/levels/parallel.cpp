/*
 * Lets worker threads draw item indexes from one shared counter, so a free thread takes the next
 * item at once; an exception moves the counter to the end, which stops new items while those under
 * way finish.
 */
#include "tools/levels/parallel.h"

#include <atomic>
#include <future>
#include <thread>

namespace Pourwell::Authoring
{
void RunInParallel(int count, int threads, const std::function<void(int index)>& work)
{
    // hardware_concurrency may return 0 when it cannot tell, hence the lower bound of 1.
    if (threads < 1)
        threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));

    std::atomic<int> next = 0;
    const auto takeItems = [&] {
        try
        {
            for (int index = next++; index < count; index = next++)
                work(index);
        }
        catch (...)
        {
            next = count;
            throw;
        }
    };

    std::vector<std::future<void>> workers;
    for (int thread = 0; thread < std::min(threads, count); ++thread)
        workers.push_back(std::async(std::launch::async, takeItems));
    // get rethrows a worker's exception. The remaining futures, being from std::async, wait for
    // their threads when destroyed, so the captured locals outlive them.
    for (std::future<void>& worker : workers)
        worker.get();
}
} // namespace Pourwell::Authoring
