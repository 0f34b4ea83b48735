#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Pourwell
{
/// An exact amount of money, held in millionths.
class Decimal
{
public:
    constexpr Decimal() = default;
    constexpr explicit Decimal(int whole) : _micros(whole * MicrosPerUnit) {}

    static Decimal FromMicros(std::int64_t micros);
    /// "4.99", "-12" or "1E-05". Digits beyond the sixth decimal are rounded.
    static std::optional<Decimal> Parse(std::string_view text);

    constexpr std::int64_t Micros() const { return _micros; }
    double ToDouble() const;
    /// Without trailing zeros, or under a number code of Format such as "N2".
    std::string ToString(std::string_view code = {}) const;

    constexpr auto operator<=>(const Decimal&) const = default;

private:
    static constexpr std::int64_t MicrosPerUnit = 1'000'000;

    std::int64_t _micros = 0;
};
} // namespace Pourwell
