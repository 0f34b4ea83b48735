/*
 * Expands format strings by walking the text once, copying plain characters and handing each hole
 * to FillHole. FillHole picks the argument, has FormatArg render it under the hole's code, and
 * pads the result. A FormatArg reduces its value to one of five stored forms at construction, so
 * rendering only has to tell text from numbers.
 */
#include "base/format.h"

#include "base/errors.h"
#include "base/number_format.h"
#include "base/strings.h"

namespace Pourwell
{
namespace
{
constexpr int MaxWidth = 1000;

[[noreturn]] void RefuseFormat(std::string_view format)
{
    throw FormatError("Input string was not in a correct format: " + std::string(format));
}

/// Renders what stands between the braces of one hole.
std::string FillHole(std::string_view hole, std::span<const FormatArg> args, std::string_view format)
{
    // The colon is sought first, so that commas inside a code are not taken for a width: "0:#,##0"
    // has the index 0, no width and the code "#,##0".
    const std::size_t colon = hole.find(':');
    const std::string_view code = colon == std::string_view::npos ? std::string_view() : hole.substr(colon + 1);
    const std::string_view head = hole.substr(0, colon);
    const std::size_t comma = head.find(',');

    const std::optional<int> index = ParseInt(head.substr(0, comma));
    const std::optional<int> width = comma == std::string_view::npos ? 0 : ParseInt(head.substr(comma + 1));
    // A width that is there but does not parse is refused, while a missing one is 0. The limit
    // also bounds the padding that a format can ask for.
    if (!index || *index < 0 || *index >= std::ssize(args) || !width || *width < -MaxWidth || *width > MaxWidth)
        RefuseFormat(format);

    std::string text = args[static_cast<std::size_t>(*index)].Render(code);
    if (*width == 0)
        return text;
    // Width counts UTF-16 units. "ab" under 6 gets four spaces in front, under -6 four behind;
    // longer text is never cut.
    const std::string padding(static_cast<std::size_t>(std::max(0, std::abs(*width) - Utf16Length(text))), ' ');
    return *width > 0 ? padding + text : text + padding;
}
} // namespace

// bool and char also satisfy the integral templates, but a plain overload wins over a template, so
// they become text and not numbers.
FormatArg::FormatArg(bool value) : _value(std::string(value ? "True" : "False")) {}

FormatArg::FormatArg(char value) : _value(std::string(1, value)) {}

// Kept as a float, since 0.1f widened to double would show as 0.10000000149011612.
FormatArg::FormatArg(float value) : _value(value) {}

FormatArg::FormatArg(double value) : _value(value) {}

// A null pointer becomes empty text, as std::string cannot be built from one.
FormatArg::FormatArg(const char* text) : _value(std::string(text ? text : "")) {}

FormatArg::FormatArg(std::string_view text) : _value(std::string(text)) {}

FormatArg::FormatArg(const std::string& text) : _value(text) {}

FormatArg::FormatArg(const std::exception& error) : _value(std::string(error.what())) {}

FormatArg::FormatArg(Number, std::int64_t value) : _value(value) {}

FormatArg::FormatArg(Number, std::uint64_t value) : _value(value) {}

FormatArg::FormatArg(const FormatArg&) = default;
FormatArg::~FormatArg() = default;

std::string FormatArg::Render(std::string_view code) const
{
    const auto render = [code]<typename T>(const T& value) {
        // Text ignores the code.
        if constexpr (std::is_same_v<T, std::string>)
            return value;
        else
            return FormatNumber(value, code);
    };
    return std::visit(render, _value);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args)
{
    std::string text;
    for (std::size_t at = 0; at < format.size(); ++at)
    {
        const char character = format[at];
        if (character != '{' && character != '}')
        {
            text += character;
        }
        else if (at + 1 < format.size() && format[at + 1] == character)
        {
            // Adds one brace and skips its twin: "{{{0}}}" with 5 gives "{5}".
            text += format[at++];
        }
        else
        {
            const std::size_t close = format.find('}', at);
            if (character == '}' || close == std::string_view::npos)
                RefuseFormat(format);
            text += FillHole(format.substr(at + 1, close - at - 1), args, format);
            at = close;
        }
    }
    return text;
}

std::string ToString(const FormatArg& value, std::string_view code)
{
    return value.Render(code);
}
} // namespace Pourwell
