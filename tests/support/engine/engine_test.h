#pragma once

#include "base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/time.h"
#include "engine/tasks/task.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <mutex>

namespace Pourwell
{
/// A fresh engine with a temporary data folder, virtual clocks and a captured log. A test fails if it logs an error
/// that it does not claim with TakeErrors or TakeError. Set-up happens in the constructor, so a derived fixture may
/// use the engine in its own constructor and members.
class EngineTest : public ::testing::Test
{
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;
    static constexpr double DefaultPatience = 60.0;

    /// Where the wall clock starts: Monday 2026-03-02, 12:00 UTC.
    static DateTime StartTime();

protected:
    EngineTest();
    ~EngineTest() override;

    /// Resets the engine while the members of a derived fixture still exist. An override calls it last.
    void TearDown() override;

    /// Each frame first waits for real requests and background jobs.
    void Step(int frames = 1);
    void RunFor(double seconds);
    /// False if the condition does not hold within that much virtual time.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds = DefaultPatience);

    /// Runs frames until the task is done, and gives its value or throws its error.
    template <typename T>
    T Await(Task<T> task, double maxSeconds = DefaultPatience)
    {
        RunUntil([&] { return task.IsDone(); }, maxSeconds);
        return task.Result();
    }

    /// A fresh engine on the same data folder and wall clock, as after a killed process: nothing is saved first.
    void RestartEngine();
    const std::filesystem::path& DataFolder() const { return _dataFolder; }

    /// Whether a line of any level holds the text.
    bool Logged(std::string_view part) const;
    std::vector<std::string> LogLines(LogLevel level) const;
    /// Claims all errors so far.
    std::vector<std::string> TakeErrors();
    /// Claims the errors that hold the text, and says whether there was one.
    bool TakeError(std::string_view part);
    /// For tests that provoke errors wholesale.
    void AllowErrors() { _errorsAllowed = true; }

private:
    void StartEngine(DateTime now);

    std::filesystem::path _dataFolder;
    Log::Sink _previousSink;
    mutable std::mutex _logMutex;
    std::vector<std::pair<LogLevel, std::string>> _lines;
    std::vector<std::string> _unclaimedErrors;
    bool _errorsAllowed = false;
};
} // namespace Pourwell
