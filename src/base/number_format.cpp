/*
 * Formats numbers by a code such as "N2", "X4" or "#,##0.00". Integers become decimal text
 * directly, and reals are first rounded to a fixed count of significant digits. FormatDecimalText
 * then parses that text into Digits, turns the code into a Layout and lets Write join the two.
 * Plain codes skip the parsing, and hexadecimal ones work for integers only. A code that cannot be
 * read throws FormatError.
 */
#include "base/number_format.h"

#include "base/errors.h"
#include "base/strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Pourwell
{
namespace
{
constexpr int DefaultDecimals = 2;
constexpr int MaxDigitCount = 99;
constexpr int GroupSize = 3;

/// A number as decimal digits, so that rounding goes by what a reader sees rather than by the binary fraction.
struct Digits
{
    bool negative = false;
    std::string whole;
    std::string fraction;

    /// Reads "-12.5" or "1.25e+07".
    static Digits Parse(std::string_view text)
    {
        Digits digits;
        digits.negative = text.starts_with('-');
        text.remove_prefix(digits.negative ? 1 : 0);
        const std::size_t exponent = text.find('e');
        const std::string_view mantissa = text.substr(0, exponent);
        const std::size_t point = mantissa.find('.');
        digits.whole = mantissa.substr(0, point);
        digits.fraction = point == std::string_view::npos ? "" : mantissa.substr(point + 1);
        digits.ShiftPoint(exponent == std::string_view::npos ? 0 : ParseInt(text.substr(exponent + 1)).value_or(0));
        return digits;
    }

    void ShiftPoint(int places)
    {
        // Zeros on both sides keep the cut inside the text in either direction. 1.5 shifted by -3
        // becomes "00015000", cut after one digit: the fraction is "0015000", and the whole part
        // "0" is then stripped to nothing. Zero therefore has an empty whole part.
        const std::string zeros(static_cast<std::size_t>(std::abs(places)), '0');
        const std::string all = zeros + whole + fraction + zeros;
        const auto point = static_cast<std::size_t>(std::ssize(zeros) + std::ssize(whole) + places);
        whole = all.substr(0, point);
        fraction = all.substr(point);
        whole.erase(0, whole.find_first_not_of('0'));
    }

    void RoundHalfAway(std::size_t decimals)
    {
        // Must be read before the resize drops that digit. For 2.995 and two decimals it is 5, so
        // "99" carries out to "00" and 2 becomes 3, giving 3.00.
        const bool roundsUp = fraction.size() > decimals && fraction[decimals] >= '5';
        fraction.resize(decimals, '0');
        // CarriesOut is also true for empty text, so 2.5 without decimals carries into the whole
        // part, and 0.995 with its empty whole part becomes 1.00.
        if (roundsUp && CarriesOut(fraction) && CarriesOut(whole))
            whole.insert(0, 1, '1');
    }

    bool IsZero() const { return (whole + fraction).find_first_not_of('0') == std::string::npos; }

    /// Adds one to the last digit; true when the digits were all nines.
    static bool CarriesOut(std::string& digits)
    {
        for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit)
        {
            if (*digit != '9')
            {
                ++*digit;
                return false;
            }
            *digit = '0';
        }
        return true;
    }
};

struct Layout
{
    std::size_t minWhole = 1;
    std::size_t minDecimals = 0;
    std::size_t maxDecimals = 0;
    bool grouped = false;
    bool percent = false;
    std::string prefix;
    std::string suffix;
};

std::string Write(Digits digits, const Layout& layout)
{
    // Shifted before rounding, or 0.125 with one decimal would round to 0.1 and show 10.0 instead
    // of 12.5.
    if (layout.percent)
        digits.ShiftPoint(2);
    digits.RoundHalfAway(layout.maxDecimals);
    while (digits.fraction.size() > layout.minDecimals && digits.fraction.back() == '0')
        digits.fraction.pop_back();

    std::string text = digits.whole;
    if (text.size() < layout.minWhole)
        text.insert(0, layout.minWhole - text.size(), '0');
    // Goes from right to left so that a new comma does not move the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567.
    for (auto at = std::ssize(text) - GroupSize; layout.grouped && at > 0; at -= GroupSize)
        text.insert(static_cast<std::size_t>(at), 1, ',');
    if (!digits.fraction.empty())
        text += '.' + digits.fraction;
    // The sign is decided after rounding, so -0.001 with two decimals is 0.00, without a minus.
    return (digits.negative && !digits.IsZero() ? "-" : "") + layout.prefix + text + layout.suffix;
}

[[noreturn]] void RefuseCode(std::string_view code)
{
    throw FormatError("Format specifier was invalid: " + std::string(code));
}

std::size_t DigitCount(std::string_view code, int fallback)
{
    // "N" alone takes the fallback and "N3" gives 3. A count that does not parse, is negative or
    // exceeds MaxDigitCount is refused.
    const std::optional<int> count = code.size() == 1 ? fallback : ParseInt(code.substr(1));
    if (!count || *count < 0 || *count > MaxDigitCount)
        RefuseCode(code);
    return static_cast<std::size_t>(*count);
}

// What stands before the first 0 or # is the prefix, and what follows the last one is the suffix.
// In "#,##0.0#" the whole part has at least 1 digit and is grouped, and the fraction has 1 or 2.
Layout PictureLayout(std::string_view code)
{
    const std::size_t first = code.find_first_of("0#");
    if (first == std::string_view::npos)
        RefuseCode(code);
    const std::size_t last = code.find_last_of("0#");
    const std::string_view picture = code.substr(first, last - first + 1);
    const std::size_t point = picture.find('.');
    const std::string_view whole = picture.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : picture.substr(point + 1);
    return {.minWhole = static_cast<std::size_t>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<std::size_t>(std::ranges::count(fraction, '0')),
            .maxDecimals = fraction.size(),
            .grouped = whole.find(',') != std::string_view::npos,
            .percent = code.find('%') != std::string_view::npos,
            .prefix = std::string(code.substr(0, first)),
            .suffix = std::string(code.substr(last + 1))};
}

// The code must not be empty, as front() is read at once; FormatDecimalText has already returned
// for an empty one.
Layout LayoutOf(std::string_view code)
{
    const int letter = std::toupper(static_cast<unsigned char>(code.front()));
    if (letter == 'D')
        return {.minWhole = std::max<std::size_t>(1, DigitCount(code, 1))};
    if (letter != 'N' && letter != 'F' && letter != 'P')
        return PictureLayout(code);
    const std::size_t decimals = DigitCount(code, DefaultDecimals);
    return {.minDecimals = decimals,
            .maxDecimals = decimals,
            .grouped = letter != 'F',
            .percent = letter == 'P',
            .suffix = letter == 'P' ? " %" : ""};
}

/// A picture may have sections for positive, negative and zero values: "+0;-0;0".
std::string WriteSections(Digits digits, std::string_view code)
{
    const std::vector<std::string> sections = Split(code, ';');
    if (digits.IsZero())
        return Write(digits, PictureLayout(sections.size() > 2 ? sections[2] : sections[0]));
    // The section brings its own sign, so the flag is cleared: -5 with "+0;-0" takes "-0", whose
    // prefix is the minus, and Write must not add a second.
    const bool negative = std::exchange(digits.negative, false);
    return Write(digits, PictureLayout(sections[negative ? 1 : 0]));
}

bool IsPlain(std::string_view code)
{
    return code.empty() || code == "R" || code == "G";
}

bool IsHex(std::string_view code)
{
    return code.starts_with('X') || code.starts_with('x');
}

template <typename Real>
std::string FormatReal(Real value, std::string_view code, int significantDigits)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    // The comparison with 0 also catches -0.0, which fmt would write as "-0".
    if (IsPlain(code))
        return value == 0 ? "0" : ReplaceAll(fmt::format("{}", value), "e", "E");
    if (IsHex(code) || code.starts_with('D'))
        RefuseCode(code);
    // Rounding to significant digits first removes binary noise: the double 1.005 lies slightly
    // below 1.005, but 15 digits give 1.00500000000000e+00, so "N2" shows 1.01 and not 1.00.
    return FormatDecimalText(fmt::format("{:.{}e}", value, significantDigits - 1), code);
}
} // namespace

std::string FormatNumber(std::int64_t value, std::string_view code)
{
    if (!IsHex(code))
        return FormatDecimalText(std::to_string(value), code);
    // A negative value that fits 32 bits is written as 32 bits: -1 with "X" gives FFFFFFFF rather
    // than sixteen digits.
    const bool fitsInt = value == static_cast<std::int32_t>(value);
    return FormatNumber(fitsInt ? static_cast<std::uint32_t>(value) : static_cast<std::uint64_t>(value), code);
}

std::string FormatNumber(std::uint64_t value, std::string_view code)
{
    if (!IsHex(code))
        return FormatDecimalText(std::to_string(value), code);
    const std::string text = fmt::format("{:0{}x}", value, std::max<std::size_t>(1, DigitCount(code, 1)));
    return code.front() == 'X' ? ToUpper(text) : text;
}

std::string FormatNumber(float value, std::string_view code)
{
    constexpr int FloatDigits = 7;
    return FormatReal(value, code, FloatDigits);
}

std::string FormatNumber(double value, std::string_view code)
{
    constexpr int DoubleDigits = 15;
    return FormatReal(value, code, DoubleDigits);
}

std::string FormatDecimalText(std::string_view number, std::string_view code)
{
    if (IsPlain(code))
        return std::string(number);
    if (code.find(';') != std::string_view::npos)
        return WriteSections(Digits::Parse(number), code);
    return Write(Digits::Parse(number), LayoutOf(code));
}
} // namespace Pourwell
