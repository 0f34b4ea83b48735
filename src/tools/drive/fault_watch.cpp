/*
 * Takes over the log's sink for as long as the object lives, and turns new errors and failed
 * lookups into one JourneyError. Lines come in through Record, on whichever thread logs, and Check
 * takes those gathered since its last call. The mutex guards the lists that the two share.
 */
#include "tools/drive/fault_watch.h"

#include "base/strings.h"
#include "engine/system/failed_lookups.h"
#include "tools/drive/journey.h"

#include <iostream>

namespace Pourwell::Drive
{
namespace
{
void CollectFaults(std::string_view kind, const std::vector<std::string>& found,
                   const std::vector<std::string>& allowed, std::vector<std::string>& faults)
{
    for (const std::string& line : found)
    {
        if (std::ranges::none_of(allowed, [&](const std::string& part) { return Contains(line, part); }))
            faults.push_back(Format("{0} {1}", kind, line));
    }
}
} // namespace

FaultWatch::FaultWatch()
{
    // The sink holds this, so the object has to stay at its address until the destructor puts the
    // previous sink back.
    _previousSink = Log::SetSink([this](LogLevel level, const std::string& line) { Record(level, line); });
}

FaultWatch::~FaultWatch()
{
    Log::SetSink(_previousSink);
}

void FaultWatch::SetVerbose()
{
    const std::scoped_lock lock(_mutex);
    _verbose = true;
}

bool FaultWatch::Logged(std::string_view part) const
{
    const std::scoped_lock lock(_mutex);
    return std::ranges::any_of(_lines, [part](const std::string& line) { return Contains(line, part); });
}

void FaultWatch::Check()
{
    std::vector<std::string> faults;
    CollectFaults("Missing", FailedLookups::Take(), _allowedMisses, faults);
    const std::scoped_lock lock(_mutex);
    // Emptied even when the check then throws, so that a later check does not report the same
    // errors again.
    CollectFaults("Logged error:", std::exchange(_newErrors, {}), _allowedErrors, faults);
    if (!faults.empty())
        throw JourneyError(Join(faults, "\n"));
}

void FaultWatch::Record(LogLevel level, const std::string& line)
{
    const std::scoped_lock lock(_mutex);
    _lines.push_back(line);
    if (level == LogLevel::Error)
        _newErrors.push_back(line);
    if (_verbose || level != LogLevel::Info)
        std::cerr << Format("{0}: {1}\n", level, line);
}
} // namespace Pourwell::Drive
