#pragma once

#include "base/errors.h"
#include "base/format.h"

#include <functional>
#include <string>
#include <string_view>

namespace Pourwell
{
POURWELL_ENUM(LogLevel, Info, Warning, Error, Off);

/// The log. A line begins with its area in square brackets. With arguments the text is a format; alone it is
/// written as it stands. Safe to call from any thread.
class Log
{
public:
    using Sink = std::function<void(LogLevel level, const std::string& line)>;

    template <typename... Args>
    static void Info(std::string_view format, const Args&... args)
    {
        Write(LogLevel::Info, format, args...);
    }

    template <typename... Args>
    static void Warning(std::string_view format, const Args&... args)
    {
        Write(LogLevel::Warning, format, args...);
    }

    template <typename... Args>
    static void Error(std::string_view format, const Args&... args)
    {
        Write(LogLevel::Error, format, args...);
    }

    template <typename... Args>
    static void Write(LogLevel level, std::string_view format, const Args&... args)
    {
        const std::initializer_list<FormatArg> list{FormatArg(args)...};
        WriteList(level, format, {list.begin(), list.size()});
    }

    /// Lines below this level are dropped.
    static void SetFilter(LogLevel lowest);
    static LogLevel Filter();

    /// Sends lines to the sink, or with an empty one to the standard error stream. Returns the sink that it replaces.
    static Sink SetSink(Sink sink);

private:
    static void WriteList(LogLevel level, std::string_view format, std::span<const FormatArg> args);
};

/// Runs a side effect that must never stop the main flow. What it throws is logged as "<what>: <message>".
/// Returns whether it ran to its end.
template <typename Action>
bool Guarded(std::string_view what, Action&& action, LogLevel level = LogLevel::Error)
{
    try
    {
        action();
        return true;
    }
    catch (const std::exception& error)
    {
        Log::Write(level, "{0}: {1}", what, error);
        return false;
    }
}
} // namespace Pourwell
