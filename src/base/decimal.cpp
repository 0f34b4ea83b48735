#include "base/decimal.h"

#include "base/number_format.h"
#include "base/numbers.h"
#include "base/strings.h"

namespace Pourwell
{
Decimal Decimal::FromMicros(std::int64_t micros)
{
    Decimal value;
    value._micros = micros;
    return value;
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
} // namespace Pourwell
