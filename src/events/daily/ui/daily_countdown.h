#pragma once

#include <cstdint>
#include <string>

namespace Pourwell::Daily
{
/// "hh:mm:ss" of the time left until a moment of the server's clock; "00:00:00" once it has passed.
std::string FormatCountdownUntil(std::int64_t targetUnix);
std::string FormatCountdown(std::int64_t seconds);
} // namespace Pourwell::Daily
