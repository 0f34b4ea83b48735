#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Pourwell
{
/// The number codes behind Format, which describes them. Callers use Format or ToString.
std::string FormatNumber(std::int64_t value, std::string_view code);
std::string FormatNumber(std::uint64_t value, std::string_view code);
std::string FormatNumber(float value, std::string_view code);
std::string FormatNumber(double value, std::string_view code);

/// The same for a number given exactly in decimal, such as "-12.50".
std::string FormatDecimalText(std::string_view number, std::string_view code);
} // namespace Pourwell
