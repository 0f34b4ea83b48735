#include "support/puzzle/played_board.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace
{
/// Counted on whichever thread allocates.
std::atomic<size_t> allocationCount = 0;

/// As the game's boot sets the allocator: blocks of 8 MB or more come straight from the system, and up to 8 MB free at
/// the heap's end are kept for what comes next within a scene.
[[maybe_unused]] const bool allocatorAsInTheGame = [] {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 8 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 8 * 1024 * 1024);
#endif
    return true;
}();

/// What the game does behind the curtain of each change of scene, and so before each stage's board: the allocator's
/// free pages go back to the system.
void GiveBackFreePages()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
} // namespace

void* operator new(size_t size)
{
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}

namespace Pourwell::Core
{
namespace
{
constexpr int FrameCount = 4;
constexpr int BlocksPerFrame = 2;
/// Four seconds of play.
constexpr int MeasuredSteps = 240;

using Clock = std::chrono::steady_clock;

/// The pages that the process has had the system give it so far.
long PageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

/// The processor time of this thread so far, which a busy machine's other work does not add to.
std::chrono::nanoseconds ThreadProcessorTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

/// The processor time of every thread of the process so far.
std::chrono::nanoseconds ProcessProcessorTime()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

/// 32 x 32, with four square frames of that side and blocks that can hold all their diru.
LevelBuilder LargeBoard(int side)
{
    LevelBuilder level(32, 32);
    level.TimeLimit(9999).CellGrains(std::max(16, side * 4));
    for (int frame = 0; frame < FrameCount; ++frame)
        level.SolidArt({frame % 2 * 16, 4 + frame / 2 * (side + 1)}, side, ColorType::Red);
    for (int block = 0; block < FrameCount * BlocksPerFrame; ++block)
        level.Block(ColorType::Red, "O3", {block * 4, 0});
    return level;
}

/// Between two measured steps: none, the game's wait for its next frame, or other work that reads and writes as much
/// memory as the last-level cache holds.
enum class Between
{
    Nothing,
    TheGamesWait,
    OtherWork,
};

/// The last-level cache of the machines the benchmarks run on.
constexpr size_t OtherWorkBytes = size_t{32} * 1024 * 1024;

template <typename Duration>
Duration Median(std::vector<Duration> durations)
{
    if (durations.empty())
        return {};
    const auto middle = durations.begin() + std::ssize(durations) / 2;
    std::ranges::nth_element(durations, middle);
    return *middle;
}

/// A board that drains while it is measured, as in play: every container draws from a frame, and full containers
/// leave. The arguments are the side of the frames and the percentage drained before the measured steps.
class DrainingBoard
{
public:
    explicit DrainingBoard(const benchmark::State& state) : _board(LargeBoard(static_cast<int>(state.range(0))))
    {
        const int64_t target = _board.TotalGrains() * (100 - state.range(1)) / 100;
        for (int block = 0; block < FrameCount * BlocksPerFrame; ++block)
            _board.Attach(block, _board.level.Arts[block % FrameCount].Id);
        while (_board.session.RemainingFrameGrains() > target && !_board.session.State().HasEnded())
            _board.Step();
    }

    /// Steps the board once an iteration, with what is given between the steps. Gives the median and the dearest step
    /// in the wall clock, both also in the calling thread's processor time (which a loaded machine's taking the
    /// processor away does not add to), and the processor time of all the process's threads. The dearest step's place
    /// among the steps tells whether it is the board's own dearest or one that the machine made so: the board's is the
    /// same in every run.
    void Measure(benchmark::State& state, Between between)
    {
        const int collectedBefore = _board.session.CollectedGrains();
        size_t allocations = 0;
        std::vector<Clock::duration> steps;
        std::vector<std::chrono::nanoseconds> processorTimes;
        steps.reserve(static_cast<size_t>(state.max_iterations));
        processorTimes.reserve(static_cast<size_t>(state.max_iterations));
        std::vector<uint64_t> otherWork(between == Between::OtherWork ? OtherWorkBytes / sizeof(uint64_t) : 0);
        std::chrono::nanoseconds worstProcessorTime{};
        std::chrono::nanoseconds worstAllThreads{};
        std::chrono::nanoseconds allThreads{};
        const auto pace =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(GameSession::FixedTick));
        Clock::time_point due = Clock::now();
        for ([[maybe_unused]] const auto iteration : state)
        {
            if (between == Between::TheGamesWait)
            {
                due += pace;
                std::this_thread::sleep_until(due);
            }
            else if (between == Between::OtherWork)
            {
                for (uint64_t& word : otherWork)
                    ++word;
                benchmark::DoNotOptimize(otherWork.data());
            }
            const size_t before = allocationCount.load(std::memory_order_relaxed);
            const std::chrono::nanoseconds processorTimeBefore = ThreadProcessorTime();
            const std::chrono::nanoseconds allThreadsBefore = ProcessProcessorTime();
            const Clock::time_point start = Clock::now();
            _board.Step();
            steps.push_back(Clock::now() - start);
            const std::chrono::nanoseconds allThreadsOfStep = ProcessProcessorTime() - allThreadsBefore;
            allThreads += allThreadsOfStep;
            worstAllThreads = std::max(worstAllThreads, allThreadsOfStep);
            processorTimes.push_back(ThreadProcessorTime() - processorTimeBefore);
            worstProcessorTime = std::max(worstProcessorTime, processorTimes.back());
            allocations += allocationCount.load(std::memory_order_relaxed) - before;
        }
        state.counters["median_step_ms"] = Milliseconds(Median(steps));
        state.counters["worst_step_ms"] = Milliseconds(std::ranges::max(steps));
        state.counters["worst_step_index"] = static_cast<double>(std::ranges::max_element(steps) - steps.begin());
        state.counters["median_step_cpu_ms"] = Milliseconds(Median(processorTimes));
        state.counters["worst_step_cpu_ms"] = Milliseconds(worstProcessorTime);
        state.counters["all_threads_cpu_ms"] = Milliseconds(allThreads) / static_cast<double>(steps.size());
        state.counters["worst_step_all_threads_cpu_ms"] = Milliseconds(worstAllThreads);
        state.counters["collected"] = _board.session.CollectedGrains() - collectedBefore;
        state.counters["allocations"] = static_cast<double>(allocations);
    }

private:
    PlayedBoard _board;
};

void SessionStep(benchmark::State& state)
{
    DrainingBoard(state).Measure(state, Between::Nothing);
}

/// The same, one step every 1/60 s as the game steps it: its thread sleeps until its next frame is due, as here. In
/// the game the thread also draws a frame between two steps, which the puzzle's benchmarks leave out. What each step
/// meets is the caches as the machine's other work over those 16 ms left them.
void SessionStepAtTheGamesPace(benchmark::State& state)
{
    DrainingBoard(state).Measure(state, Between::TheGamesWait);
}

/// The same, each step after the one before with the whole last-level cache read and written between them: what a
/// step costs when all it reads comes from memory, which the machine's other work does not change from run to run.
void SessionStepAfterOtherWork(benchmark::State& state)
{
    DrainingBoard(state).Measure(state, Between::OtherWork);
}

/// The vacuum of every red grain of the board, to the board's end, from a board built as the game builds one on which
/// the vacuum may be used. The dearest step is the one in which the vacuum
/// starts, counted with the start, or the one in which its pellets land; each is also given apart, as the dearest of
/// all runs and as the median of the runs, which a loaded machine's interruptions touch less.
void VacuumOfAWholeColour(benchmark::State& state)
{
    constexpr float VacuumSeconds = 2.2f;
    constexpr float MaxSeconds = 100.0f;
    Clock::duration worst{};
    Clock::duration worstStart{};
    Clock::duration worstLater{};
    std::vector<Clock::duration> starts;
    std::vector<Clock::duration> dearestLater;
    double grains = 0.0;
    double startFaults = 0.0;
    double laterFaults = 0.0;
    for ([[maybe_unused]] const auto iteration : state)
    {
        state.PauseTiming();
        GiveBackFreePages();
        PlayedBoard board(LargeBoard(static_cast<int>(state.range(0))));
        // As the game builds a board on which the vacuum may be used, behind the same curtain.
        board.session.PrepareVacuumRoom();
        state.ResumeTiming();
        Clock::duration dearestLaterOfRun{};
        const long faultsBefore = PageFaults();
        long faultsAfterStart = faultsBefore;
        Clock::time_point start = Clock::now();
        board.session.TryStartVacuum(0, VacuumSeconds);
        state.SetComplexityN(board.session.Pellets().Count());
        grains += board.session.Pellets().Count();
        for (int left = RoundToInt(MaxSeconds / GameSession::FixedTick); left > 0; --left)
        {
            const bool isFirst = left == RoundToInt(MaxSeconds / GameSession::FixedTick);
            board.Step();
            const Clock::duration step = Clock::now() - start;
            worst = std::max(worst, step);
            Clock::duration& worstOfItsKind = isFirst ? worstStart : worstLater;
            worstOfItsKind = std::max(worstOfItsKind, step);
            if (isFirst)
            {
                starts.push_back(step);
                faultsAfterStart = PageFaults();
                startFaults += static_cast<double>(faultsAfterStart - faultsBefore);
            }
            else
                dearestLaterOfRun = std::max(dearestLaterOfRun, step);
            if (board.session.State().HasEnded())
                break;
            start = Clock::now();
        }
        dearestLater.push_back(dearestLaterOfRun);
        laterFaults += static_cast<double>(PageFaults() - faultsAfterStart);
    }
    state.counters["worst_step_ms"] = Milliseconds(worst);
    state.counters["start_step_ms"] = Milliseconds(worstStart);
    state.counters["later_step_ms"] = Milliseconds(worstLater);
    state.counters["start_step_median_ms"] = Milliseconds(Median(starts));
    state.counters["later_step_median_ms"] = Milliseconds(Median(dearestLater));
    state.counters["grains"] = {grains, benchmark::Counter::kAvgIterations};
    state.counters["start_page_faults"] = {startFaults, benchmark::Counter::kAvgIterations};
    state.counters["later_page_faults"] = {laterFaults, benchmark::Counter::kAvgIterations};
}

BENCHMARK(SessionStep)->ArgsProduct({{4, 13}, {0, 50, 100}})->Iterations(MeasuredSteps)->Unit(benchmark::kMillisecond);
BENCHMARK(SessionStepAtTheGamesPace)
    ->ArgsProduct({{4, 13}, {0, 50}})
    ->Iterations(MeasuredSteps)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SessionStepAfterOtherWork)
    ->Args({13, 0})
    ->Args({13, 50})
    ->Iterations(MeasuredSteps)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(VacuumOfAWholeColour)->Arg(3)->Arg(6)->Arg(12)->Complexity()->Unit(benchmark::kMillisecond);
} // namespace
} // namespace Pourwell::Core
