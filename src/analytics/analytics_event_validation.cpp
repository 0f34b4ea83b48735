/*
 * Guards event arguments with one pattern: each Require function tests a value and returns if it
 * holds, or hands the parameter name to a Refuse function, which throws. Wrong numbers end in
 * RangeError, which also reports the value, and blank text ends in ArgumentError.
 */
#include "analytics/analytics_event_validation.h"

#include "base/errors.h"
#include "base/format.h"
#include "base/strings.h"

#include <cmath>

namespace Pourwell::Analytics::AnalyticsEventValidation
{
void RefuseArgument(std::string_view message, std::string_view parameterName)
{
    throw ArgumentError(Format("{0} (Parameter '{1}')", message, parameterName));
}

void RefuseRange(std::string_view message, std::string_view parameterName, double value)
{
    throw RangeError(Format("{0} (Parameter '{1}', value {2})", message, parameterName, value));
}

void RequirePositive(std::int64_t value, std::string_view parameterName)
{
    // Zero is refused and 1 is the smallest value accepted; the cast to double serves only the
    // report.
    if (value < 1)
        RefuseRange("Value must be positive.", parameterName, static_cast<double>(value));
}

void RequireNonNegative(std::int64_t value, std::string_view parameterName)
{
    if (value < 0)
        RefuseRange("Value cannot be negative.", parameterName, static_cast<double>(value));
}

void RequireText(std::string_view value, std::string_view parameterName)
{
    if (IsBlank(value))
        RefuseArgument("A non-blank value is required.", parameterName);
}

void RequirePercentage(float value, std::string_view parameterName)
{
    // NaN compares false with both bounds, so without isfinite it would pass. The bounds 0 and 100
    // themselves are accepted.
    if (!std::isfinite(value) || value < 0.0f || value > 100.0f)
        RefuseRange("Value must be finite and between 0 and 100.", parameterName, value);
}

void RequireFiniteNonNegative(double value, std::string_view parameterName)
{
    if (!std::isfinite(value) || value < 0.0)
        RefuseRange("Value must be finite and cannot be negative.", parameterName, value);
}
} // namespace Pourwell::Analytics::AnalyticsEventValidation
