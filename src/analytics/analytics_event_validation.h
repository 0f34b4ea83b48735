#pragma once

#include "base/enum.h"

#include <cstdint>
#include <string_view>

/// The argument checks of the event writers. An event with a bad argument is never sent in a corrected form: the
/// check throws RangeError or ArgumentError, naming the parameter, and the caller's guard logs it.
namespace Pourwell::Analytics::AnalyticsEventValidation
{
[[noreturn]] void RefuseArgument(std::string_view message, std::string_view parameterName);
[[noreturn]] void RefuseRange(std::string_view message, std::string_view parameterName, double value);

void RequirePositive(std::int64_t value, std::string_view parameterName);
void RequireNonNegative(std::int64_t value, std::string_view parameterName);
void RequireText(std::string_view value, std::string_view parameterName);
void RequirePercentage(float value, std::string_view parameterName);
void RequireFiniteNonNegative(double value, std::string_view parameterName);

template <NamedEnum E>
void RequireDefined(E value, std::string_view parameterName)
{
    if (!IsDefined(value))
        RefuseArgument("The enum value is not supported.", parameterName);
}
} // namespace Pourwell::Analytics::AnalyticsEventValidation
