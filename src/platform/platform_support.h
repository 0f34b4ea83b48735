#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

// Small things that the platform services share.
namespace Pourwell::Platform
{
/// 0 while the player record is not open.
int ClearLevelOrZero();
/// False while the player record is not open.
bool AreAdsRemoved();

/// A 64-bit number that a preference holds as text; 0 when it is missing or no number.
std::int64_t StoredLong(std::string_view key);
void StoreLong(std::string_view key, std::int64_t value);

/// The name of the error's class, such as "IoError".
std::string ErrorTypeName(const std::exception& error);
/// That name, a space and the message.
std::string DescribeError(const std::exception& error);
} // namespace Pourwell::Platform
