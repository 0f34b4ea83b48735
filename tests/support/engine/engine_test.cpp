/*
 * Runs an engine by hand, frame by frame on a virtual clock, while a log sink records what it
 * logs. RunFor and RunUntil both advance through Step. Errors also enter a second list, which
 * TakeErrors and TakeError empty; whatever remains there when the fixture is destroyed fails the
 * test, unless errors are allowed.
 */
#include "support/engine/engine_test.h"

#include "base/files.h"
#include "base/seeded_random.h"
#include "base/strings.h"
#include "base/uuid.h"
#include "engine/net/network.h"
#include "engine/system/application.h"
#include "engine/system/device.h"

#include <utility>

namespace Pourwell
{
namespace
{
// Real seconds, passed to the network wait before each frame, whereas the other durations here are
// virtual.
constexpr double RealPatienceSeconds = 10.0;
} // namespace

DateTime EngineTest::StartTime()
{
    return DateTime(2026, 3, 2, 12);
}

EngineTest::EngineTest() : _dataFolder(std::filesystem::temp_directory_path() / ("pourwell-test-" + NewCompactUuid()))
{
    // Installed before the engine starts, so that start-up errors are caught too. It captures
    // this, so the destructor must put the previous sink back.
    _previousSink = Log::SetSink([this](LogLevel level, const std::string& line) {
        const std::scoped_lock lock(_logMutex);
        _lines.emplace_back(level, line);
        if (level == LogLevel::Error)
            _unclaimedErrors.push_back(line);
    });
    StartEngine(StartTime());
}

EngineTest::~EngineTest()
{
    // Resets while the sink is still in place, so errors logged here count as unclaimed.
    Engine::Reset();
    Log::SetSink(std::move(_previousSink));
    if (!_errorsAllowed && !_unclaimedErrors.empty())
        ADD_FAILURE() << "Errors were logged and not claimed:\n" << Join(_unclaimedErrors, "\n");
    Files::SetFaultHook({});
    Files::Remove(_dataFolder);
}

void EngineTest::TearDown()
{
    Engine::Reset();
}

void EngineTest::StartEngine(DateTime now)
{
    Engine::Reset();
    Log::SetFilter(LogLevel::Info);
    // The same seed at each start, so a restart repeats the random sequence as well.
    Random::Reseed(1);
    Application::OpenDataFolder(_dataFolder);
    Time::UseVirtualClock(now);
    Device::Facts().languageCode = "en";
    Device::Facts().countryCode = "US";
}

void EngineTest::RestartEngine()
{
    // The time is read before StartEngine resets anything, so the clock continues from the virtual
    // time reached.
    StartEngine(WallClock::UtcNow());
}

void EngineTest::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
    {
        Network::WaitUntilIdle(RealPatienceSeconds);
        FrameLoop::Step(FrameSeconds);
    }
}

void EngineTest::RunFor(double seconds)
{
    Step(RoundToInt(seconds / FrameSeconds));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double maxSeconds)
{
    // The condition is checked before the first frame and after the last: one second allows 60
    // frames and 61 checks.
    for (int framesLeft = RoundToInt(maxSeconds / FrameSeconds); !condition(); --framesLeft)
    {
        if (framesLeft <= 0)
            return false;
        Step();
    }
    return true;
}

bool EngineTest::Logged(std::string_view part) const
{
    const std::scoped_lock lock(_logMutex);
    return std::ranges::any_of(_lines, [&](const auto& line) { return Contains(line.second, part); });
}

std::vector<std::string> EngineTest::LogLines(LogLevel level) const
{
    const std::scoped_lock lock(_logMutex);
    std::vector<std::string> found;
    for (const auto& [lineLevel, line] : _lines)
    {
        if (lineLevel == level)
            found.push_back(line);
    }
    return found;
}

std::vector<std::string> EngineTest::TakeErrors()
{
    const std::scoped_lock lock(_logMutex);
    return std::exchange(_unclaimedErrors, {});
}

bool EngineTest::TakeError(std::string_view part)
{
    const std::scoped_lock lock(_logMutex);
    // Removes every match from the unclaimed list only, so Logged still finds the lines.
    return std::erase_if(_unclaimedErrors, [&](const std::string& line) { return Contains(line, part); }) > 0;
}
} // namespace Pourwell
