#include "base/decimal.h"

#include "base/number_format.h"
#include "base/numbers.h"
#include "base/strings.h"

namespace Pourwell
{
namespace
{
constexpr int Decimals = 6;

std::int64_t DivideHalfAway(__int128 dividend, std::int64_t divisor)
{
    if (divisor == 0)
        throw ArgumentError("Attempted to divide by zero.");
    const __int128 half = (dividend < 0) == (divisor < 0) ? divisor / 2 : -(divisor / 2);
    const __int128 quotient = (dividend + half) / divisor;
    if (quotient < MinLong || quotient > MaxLong)
        throw OverflowError();
    return static_cast<std::int64_t>(quotient);
}
} // namespace

Decimal Decimal::FromMicros(std::int64_t micros)
{
    Decimal value;
    value._micros = micros;
    return value;
}

Decimal Decimal::FromDouble(double value)
{
    if (const std::optional<Decimal> parsed = Parse(FormatNumber(value, "R")))
        return *parsed;
    throw OverflowError();
}

std::optional<Decimal> Decimal::Parse(std::string_view text)
{
    const std::optional<double> approximate = ParseDouble(text);
    if (!approximate || !std::isfinite(*approximate))
        return std::nullopt;
    if (*approximate == 0.0)
        return Decimal();
    const std::string fixed = FormatDecimalText(ToLower(TrimStart(Trim(text), "+")), "F6");
    const std::optional<std::int64_t> micros = ParseLong(ReplaceAll(fixed, ".", ""));
    return micros ? std::optional(FromMicros(*micros)) : std::nullopt;
}

double Decimal::ToDouble() const
{
    return static_cast<double>(_micros) / MicrosPerUnit;
}

std::string Decimal::ToString(std::string_view code) const
{
    return FormatDecimalText(FormatDecimalText(std::to_string(_micros) + "e-6", "0.######"), code);
}

Decimal Decimal::Rounded(int decimals) const
{
    std::int64_t step = 1;
    for (int digit = std::max(0, decimals); digit < Decimals; ++digit)
        step *= 10;
    return FromMicros(CheckedMultiply(DivideHalfAway(_micros, step), step));
}

Decimal Decimal::operator+(Decimal other) const
{
    return FromMicros(CheckedAdd(_micros, other._micros));
}

Decimal Decimal::operator-(Decimal other) const
{
    return FromMicros(CheckedSubtract(_micros, other._micros));
}

Decimal Decimal::operator*(Decimal other) const
{
    return FromMicros(DivideHalfAway(static_cast<__int128>(_micros) * other._micros, MicrosPerUnit));
}

Decimal Decimal::operator/(Decimal other) const
{
    return FromMicros(DivideHalfAway(static_cast<__int128>(_micros) * MicrosPerUnit, other._micros));
}
} // namespace Pourwell
