#pragma once

#include <string_view>

namespace Pourwell
{
/// The timing lines of start-up, which pass any log filter.
namespace BootTiming
{
/// Seconds since the app started.
float Now();
/// Logs the time since the mark, and returns the next mark.
float Lap(std::string_view step, float mark);
} // namespace BootTiming
} // namespace Pourwell
