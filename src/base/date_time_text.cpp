// DateTime to and from text.
#include "base/date_time.h"

#include "base/errors.h"
#include "base/format.h"
#include "base/strings.h"

#include <array>

namespace Pourwell
{
namespace
{
constexpr std::array<std::string_view, 12> MonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::size_t NameLength = 3;
constexpr std::string_view DecimalDigits = "0123456789";

/// Removes a pattern's first run of equal letters, or its first quoted text, and returns it.
std::string_view TakeToken(std::string_view& pattern)
{
    const std::size_t closingQuote = pattern.starts_with('\'') ? pattern.find('\'', 1) : std::string_view::npos;
    const std::size_t length =
        closingQuote != std::string_view::npos ? closingQuote + 1 : pattern.find_first_not_of(pattern.front());
    const std::string_view token = pattern.substr(0, length);
    pattern.remove_prefix(token.size());
    return token;
}

std::string RenderToken(const DateTime& time, std::string_view token)
{
    const auto padded = [token](int value) { return ToString(value, Format("D{0}", token.size())); };
    switch (token.front())
    {
    case 'y':
        return padded(token.size() <= 2 ? time.Year() % 100 : time.Year());
    case 'M':
        return token.size() < NameLength ? padded(time.Month()) : std::string(MonthNames[time.Month() - 1]);
    case 'd':
        return token.size() < NameLength ? padded(time.Day()) : EnumName(time.Weekday()).substr(0, NameLength);
    case 'H':
        return padded(time.Hour());
    case 'm':
        return padded(time.Minute());
    case 's':
        return padded(time.Second());
    case 'f':
        return (ToString(time.Millisecond(), "D3") + std::string(token.size(), '0')).substr(0, token.size());
    default:
        return ReplaceAll(token, "'", "");
    }
}

std::optional<int> ParseDigits(std::string_view text)
{
    return text.find_first_not_of(DecimalDigits) == std::string_view::npos ? ParseInt(text) : std::nullopt;
}

/// Removes ".123456" from the front and gives it in milliseconds.
int TakeFraction(std::string_view& text)
{
    if (!text.starts_with('.'))
        return 0;
    const std::string_view fraction = text.substr(0, text.find_first_not_of(DecimalDigits, 1));
    text.remove_prefix(fraction.size());
    return ParseInt((std::string(fraction.substr(1)) + "000").substr(0, 3)).value_or(0);
}

/// "", "Z", "+09", "+0900" or "-08:00", in seconds.
std::optional<int> ParseOffset(std::string_view text)
{
    if (text.empty() || text == "Z" || text == "z")
        return 0;
    if (!text.starts_with('+') && !text.starts_with('-'))
        return std::nullopt;
    for (const std::string_view pattern : {"HH:mm", "HHmm", "HH"})
    {
        if (const auto offset = DateTime::ParseExact(text.substr(1), pattern))
            return text.starts_with('-') ? -offset->SecondOfDay() : offset->SecondOfDay();
    }
    return std::nullopt;
}

template <typename Make>
std::optional<DateTime> IfRepresentable(Make make)
{
    try
    {
        return make();
    }
    catch (const RangeError&)
    {
        return std::nullopt;
    }
}
} // namespace

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern)
{
    constexpr std::string_view FieldLetters = "yMdHms";
    std::array fields = {1970, 1, 1, 0, 0, 0};
    while (!pattern.empty())
    {
        const std::string_view token = TakeToken(pattern);
        const std::string expected = ReplaceAll(token, "'", "");
        if (text.size() < expected.size())
            return std::nullopt;
        const std::string_view found = text.substr(0, expected.size());
        text.remove_prefix(found.size());

        const std::size_t field = FieldLetters.find(token.front());
        if (field != std::string_view::npos)
            fields[field] = ParseDigits(found).value_or(-1);
        else if (found != expected)
            return std::nullopt;
    }
    if (!text.empty())
        return std::nullopt;
    return IfRepresentable([&] { return std::make_from_tuple<DateTime>(fields); });
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text)
{
    const std::string normal = ReplaceAll(Trim(text), " ", "T");
    for (const std::string_view pattern : {"yyyy-MM-ddTHH:mm:ss", "yyyy-MM-ddTHH:mm", "yyyy-MM-dd"})
    {
        const std::optional<DateTime> time = ParseExact(normal.substr(0, pattern.size()), pattern);
        if (!time)
            continue;
        std::string_view rest = std::string_view(normal).substr(pattern.size());
        const std::int64_t milliseconds = time->UnixMilliseconds() + TakeFraction(rest);
        const std::optional<int> offset = ParseOffset(rest);
        if (!offset)
            return std::nullopt;
        return IfRepresentable([&] { return FromUnixMilliseconds(milliseconds).AddSeconds(-*offset); });
    }
    return std::nullopt;
}

std::optional<DateTime> DateTime::ParseHttp(std::string_view text)
{
    const std::size_t comma = text.find(',');
    std::string numeric = Trim(comma == std::string_view::npos ? text : text.substr(comma + 1));
    for (std::size_t month = 0; month < MonthNames.size(); ++month)
        numeric = ReplaceAll(numeric, MonthNames[month], Pourwell::ToString(month + 1, "00"));
    return ParseExact(numeric, "dd MM yyyy HH:mm:ss 'GMT'");
}

std::string DateTime::ToString(std::string_view pattern) const
{
    std::string text;
    while (!pattern.empty())
        text += RenderToken(*this, TakeToken(pattern));
    return text;
}

std::string DateTime::ToIso() const
{
    return ToString("yyyy-MM-ddTHH:mm:ssZ");
}

std::string DateTime::ToHttp() const
{
    return ToString("ddd, dd MMM yyyy HH:mm:ss 'GMT'");
}
} // namespace Pourwell
