#pragma once

#include <cstdint>
#include <string_view>

namespace Pourwell::Platform
{
/// When the game was first run, in Unix milliseconds.
class InstallTime
{
public:
    static constexpr std::string_view Key = "INSTALL_AT_MS";

    /// Only the first call of an installation counts. For a player who has cleared a level already, the time is
    /// not known.
    static void EnsureRecorded(int clearLevel, std::int64_t nowMs);
    /// 0 when it is not known.
    static std::int64_t RecordedMs();
};
} // namespace Pourwell::Platform
