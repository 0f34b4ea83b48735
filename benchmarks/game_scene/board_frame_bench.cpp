/*
 * Times frames of the real game on its heaviest level, once with the drawing only collected into a
 * list and once with it rasterised and read back. The stage picks the level, starts the session
 * and sets containers drawing from a callback that runs before each update. Its measuring loop
 * steps the game, takes the update's time apart from the drawing it is handed, and gives the
 * update's figures as counters beside the benchmark's own time, which covers both.
 */
#include "engine/host/window.h"
#include "engine/render/drawable.h"
#include "engine/system/resources.h"
#include "levels/model/level_repository.h"
#include "support/scenes/stage_test.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <optional>

namespace Pourwell::Game
{
namespace
{
constexpr int DrawingContainers = 3;
// The board changes as it is played, so a fixed count makes each run cover the same stretch of
// play, and the index of the dearest frame can be compared between runs.
constexpr int MeasuredFrames = 120;

/// The processor time of this thread so far, which a busy machine's other work does not add to.
std::chrono::nanoseconds ThreadProcessorTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

/// The shipped level whose first board has the most frame cells and containers together.
int FindBusiestLevel()
{
    const Core::LevelRepository levels(
        [](const std::string& path) { return Resources::TryReadText(path).value_or(""); });
    // Pairs compare by load first and then by index, so of two levels with equal load the later
    // one wins: {300, 4} and {300, 9} give 9. Levels are tried from 1 up to the first missing
    // number; with none at all the result is 0.
    std::pair<std::ptrdiff_t, int> busiest;
    for (int index = 1; Resources::Exists(Format("LevelData/{0}", index)); ++index)
    {
        const Core::LevelData board = levels.Load(index).ResolveBoard(0);
        std::ptrdiff_t load = std::ssize(board.AllBlockSpecs());
        for (const Core::StageArtSpec& art : board.Arts)
            load += std::ranges::count(art.Frame.Mask.Cells, true);
        busiest = std::max(busiest, {load, index});
    }
    return busiest.second;
}

/// The real game scene, in which three containers at a time draw from the whole of every frame.
class PouringStage final : public StageTest, public Tracked
{
public:
    PouringStage()
    {
        Play(_level);
        Session().StartGame();
        FrameLoop::On(FramePhase::BeforeUpdate).Add(this, [] { TouchFrames(); });
        _window.Capture();
    }

    // Runs the fixture's teardown by hand, as no test runner does it here, and while the window is
    // still alive: members are destroyed after this body.
    ~PouringStage() override { TearDown(); }

    /// Each iteration is one frame's update, and then the drawing.
    void Measure(benchmark::State& state, const std::function<void(Window&)>& draw)
    {
        size_t pellets = 0;
        std::chrono::steady_clock::duration worstUpdate{};
        std::chrono::nanoseconds worstUpdateProcessorTime{};
        std::optional<std::chrono::nanoseconds> firstUpdateProcessorTime;
        int frame = 0;
        int worstUpdateFrame = 0;
        for ([[maybe_unused]] auto iteration : state)
        {
            const auto start = std::chrono::steady_clock::now();
            const std::chrono::nanoseconds processorStart = ThreadProcessorTime();
            FrameLoop::Step(FrameSeconds);
            worstUpdate = std::max(worstUpdate, std::chrono::steady_clock::now() - start);
            const std::chrono::nanoseconds processorTime = ThreadProcessorTime() - processorStart;
            // The index kept here is that of the dearest frame in processor time; the dearest in
            // wall time may be another frame. A tie keeps the earlier one.
            if (processorTime > worstUpdateProcessorTime)
            {
                worstUpdateProcessorTime = processorTime;
                worstUpdateFrame = frame;
            }
            // The first frame comes right after the whole board was rasterised, with the caches emptied.
            firstUpdateProcessorTime = firstUpdateProcessorTime.value_or(processorTime);
            ++frame;
            draw(_window);
            pellets += Session().Pellets().Pellets().size();
        }
        // The submitting run draws into its own list and not through the window, so this untimed
        // capture lets both runs read the draw calls of the board as it stands at the end.
        _window.Capture();
        state.counters["level"] = _level;
        state.counters["worst_update_ms"] = std::chrono::duration<double, std::milli>(worstUpdate).count();
        state.counters["worst_update_cpu_ms"] =
            std::chrono::duration<double, std::milli>(worstUpdateProcessorTime).count();
        state.counters["worst_update_frame"] = worstUpdateFrame;
        state.counters["first_update_cpu_ms"] =
            std::chrono::duration<double, std::milli>(firstUpdateProcessorTime.value_or(std::chrono::nanoseconds{}))
                .count();
        state.counters["pellets"] = {static_cast<double>(pellets), benchmark::Counter::kAvgIterations};
        state.counters["drawCalls"] = _window.Stats().drawCalls;
    }

private:
    void TestBody() override {}

    static void TouchFrames()
    {
        std::vector<Core::FrameContact> contacts;
        for (const auto& [artId, frame] : Session().Frames().Entries())
            contacts.push_back(
                {artId, Core::FrameFacing::Down, 0, frame->Grid().Width() - 1, 0, frame->Grid().Height() - 1});

        int drawing = 0;
        for (const auto& container : Session().Containers())
        {
            // Only a container that can receive and has room is counted, since the tests before
            // the increment short-circuit. With five containers of which the second is full, the
            // first, third and fourth draw and the fifth is passed over; once one fills, the next
            // in order takes its place.
            if (!container->CanReceiveDiru() || container->IsFull() || ++drawing > DrawingContainers)
                continue;
            Session().TouchContainer(container->Id());
            Session().SetContainerContacts(container->Id(), contacts);
        }
    }

    Window _window{{.size = WindowOptions::DefaultSize, .offScreen = true}};
    int _level = FindBusiestLevel();
};

void UpdateAndSubmitBoard(benchmark::State& state)
{
    DrawList list;
    PouringStage().Measure(state, [&](Window&) {
        list.Clear();
        World::Draw(list);
    });
}

/// Read back, so that the frame is finished.
void UpdateAndRasteriseBoard(benchmark::State& state)
{
    PouringStage().Measure(state, [](Window& window) { benchmark::DoNotOptimize(window.Capture()); });
}

BENCHMARK(UpdateAndSubmitBoard)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(UpdateAndRasteriseBoard)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
} // namespace Pourwell::Game
