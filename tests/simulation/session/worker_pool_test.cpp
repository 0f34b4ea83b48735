/*
 * Checks that RunEach runs each piece once, shares pieces with its workers, and passes on a
 * piece's error only after the rest have ended. Pools are reused over many calls, since state left
 * by one call could spoil the next.
 */
#include "simulation/session/worker_pool.h"

#include "base/errors.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

namespace Pourwell::Core
{
namespace
{
TEST(WorkerPool, DoesEachPieceOnceInEveryCall)
{
    for (const int workers : {0, 1, 3})
    {
        WorkerPool pool(workers);
        EXPECT_EQ(pool.Workers(), workers);
        for (int call = 0; call < 200; ++call)
        {
            // The counts run from 0 to 37 and keep changing between calls: call 35 has 36 pieces,
            // call 36 has none and call 37 has one.
            const int count = call % 9 == 0 ? 0 : call % 37 + 1;
            std::vector<int> done(static_cast<size_t>(count));
            auto piece = [&](int index) { ++done[static_cast<size_t>(index)]; };
            pool.RunEach(count, piece);
            ASSERT_EQ(done, std::vector<int>(static_cast<size_t>(count), 1)) << workers << " workers, call " << call;
        }
    }
}

// Each of the two pieces waits for the other to begin, which only two threads at once can do.
TEST(WorkerPool, HandsPiecesToItsWorkers)
{
    // One worker is enough for two pieces at once, because the calling thread takes pieces too.
    WorkerPool pool(1);
    std::atomic<int> begun = 0;
    std::atomic<int> sawTheOther = 0;
    auto piece = [&](int) {
        ++begun;
        // The time limit turns a pool that runs the pieces one after the other into a failed check
        // instead of an endless wait.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (begun.load() < 2 && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::yield();
        sawTheOther += begun.load() == 2 ? 1 : 0;
    };
    for (int call = 0; call < 20; ++call)
    {
        begun = 0;
        sawTheOther = 0;
        pool.RunEach(2, piece);
        ASSERT_EQ(sawTheOther.load(), 2) << "call " << call;
    }
}

TEST(WorkerPool, ThrowsAPiecesErrorOnceEveryPieceHasEnded)
{
    WorkerPool pool(2);
    std::vector<int> done(50);
    auto piece = [&](int index) {
        // Counting comes before the throw, so the five failing pieces, 3 to 43, are counted as
        // well.
        ++done[static_cast<size_t>(index)];
        if (index % 10 == 3)
            throw std::runtime_error("piece failed");
    };
    EXPECT_THROW(pool.RunEach(50, piece), std::runtime_error);
    EXPECT_EQ(done, std::vector<int>(50, 1));

    // The next call starts clean.
    std::vector<int> again(50);
    auto quiet = [&](int index) { ++again[static_cast<size_t>(index)]; };
    pool.RunEach(50, quiet);
    EXPECT_EQ(again, std::vector<int>(50, 1));

    // The range must be checked before a piece runs, since quiet would write past its 50 entries.
    EXPECT_THROW(pool.RunEach(WorkerPool::MaxPieces + 1, quiet), RangeError);
    EXPECT_THROW(pool.RunEach(-1, quiet), RangeError);
}
} // namespace
} // namespace Pourwell::Core
