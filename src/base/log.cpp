/*
 * Writes log lines to a replaceable sink, or to standard error when none is set. Log::WriteList
 * drops lines below the filter before any formatting is done, while TraceLog::WriteList calls Emit
 * directly and so ignores the filter. Both share one LogState, whose mutex guards the sink.
 */
#include "base/log.h"
#include "base/trace_log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace Pourwell
{
namespace
{
struct LogState
{
    std::atomic<LogLevel> filter = LogLevel::Info;
    // Recursive because Emit holds it while the sink runs, and a sink that logs would otherwise
    // deadlock.
    std::recursive_mutex mutex;
    Log::Sink sink;
};

LogState& State()
{
    // Never destroyed, so that destructors of other statics may still log.
    static auto* const state = new LogState;
    return *state;
}

void Emit(LogLevel level, std::string_view format, std::span<const FormatArg> args)
{
    // Text without arguments skips FormatList, so braces in it stay as they are.
    const std::string line = args.empty() ? std::string(format) : FormatList(format, args);
    const std::scoped_lock lock(State().mutex);
    if (State().sink)
        State().sink(level, line);
    else
        std::fprintf(stderr, "%-7s %s\n", EnumName(level).c_str(), line.c_str());
}
} // namespace

void Log::SetFilter(LogLevel lowest)
{
    State().filter = lowest;
}

LogLevel Log::Filter()
{
    return State().filter;
}

Log::Sink Log::SetSink(Sink sink)
{
    const std::scoped_lock lock(State().mutex);
    return std::exchange(State().sink, std::move(sink));
}

void Log::WriteList(LogLevel level, std::string_view format, std::span<const FormatArg> args)
{
    if (level >= Filter())
        Emit(level, format, args);
}

void TraceLog::WriteList(std::string_view format, std::span<const FormatArg> args)
{
    Emit(LogLevel::Info, format, args);
}
} // namespace Pourwell
