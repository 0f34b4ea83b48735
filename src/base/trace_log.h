#pragma once

#include "base/format.h"

#include <span>
#include <string_view>

namespace Pourwell
{
/// Info lines that pass the log's filter: the few traces that a report from the field must always hold, such as the
/// boot's timings and the login's request and answer. They go where the log goes.
class TraceLog
{
public:
    template <typename... Args>
    static void Write(std::string_view format, const Args&... args)
    {
        const std::initializer_list<FormatArg> list{FormatArg(args)...};
        WriteList(format, {list.begin(), list.size()});
    }

private:
    static void WriteList(std::string_view format, std::span<const FormatArg> args);
};
} // namespace Pourwell
