#pragma once

#include "base/log.h"

#include <mutex>
#include <vector>

namespace Pourwell::Drive
{
/// Keeps the log, and fails a journey on an error or a failed lookup that it did not allow.
class FaultWatch
{
public:
    /// Prints warnings and errors on the standard error stream.
    FaultWatch();
    FaultWatch(const FaultWatch&) = delete;
    FaultWatch& operator=(const FaultWatch&) = delete;
    ~FaultWatch();

    /// From now on, errors and lookups ("kind: name") that hold the text are no faults.
    void AllowError(std::string part) { _allowedErrors.push_back(std::move(part)); }
    void AllowMissing(std::string part) { _allowedMisses.push_back(std::move(part)); }
    /// Also prints the info lines.
    void SetVerbose();

    bool Logged(std::string_view part) const;
    /// Throws JourneyError for the faults since the last check.
    void Check();

private:
    void Record(LogLevel level, const std::string& line);

    Log::Sink _previousSink;
    std::vector<std::string> _allowedErrors;
    std::vector<std::string> _allowedMisses;
    /// Guards what follows: any thread may log.
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
    std::vector<std::string> _newErrors;
    bool _verbose = false;
};
} // namespace Pourwell::Drive
