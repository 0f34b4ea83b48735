#pragma once

#include "base/enum.h"

#include <concepts>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Pourwell
{
/// One value for Format: a number, flag, text, enum, optional (absent is empty), exception (its message), or any
/// type with a ToString() member.
class FormatArg
{
public:
    FormatArg(bool value);
    FormatArg(char value);
    FormatArg(float value);
    FormatArg(double value);
    FormatArg(const char* text);
    FormatArg(std::string_view text);
    FormatArg(const std::string& text);
    FormatArg(const std::exception& error);
    FormatArg(const FormatArg&);
    ~FormatArg();

    template <std::signed_integral T>
    FormatArg(T value) : FormatArg(Number{}, static_cast<std::int64_t>(value))
    {
    }

    template <std::unsigned_integral T>
    FormatArg(T value) : FormatArg(Number{}, static_cast<std::uint64_t>(value))
    {
    }

    template <NamedEnum E>
    FormatArg(E value) : FormatArg(EnumName(value))
    {
    }

    template <typename T>
    FormatArg(const std::optional<T>& value) : FormatArg(value ? FormatArg(*value) : FormatArg(""))
    {
    }

    template <typename T>
        requires requires(const T& value) { value.ToString(); }
    FormatArg(const T& value) : FormatArg(std::string(value.ToString()))
    {
    }

    /// The value as text under a code such as "N0"; the empty code is the plain form.
    std::string Render(std::string_view code) const;

private:
    struct Number
    {
    };

    FormatArg(Number, std::int64_t value);
    FormatArg(Number, std::uint64_t value);

    std::variant<std::int64_t, std::uint64_t, float, double, std::string> _value;
};

std::string FormatList(std::string_view format, std::span<const FormatArg> args);

/// Fills "{index[,width][:code]}" holes; "{{" and "}}" are braces. The codes are N, F, D, X, P (each with a digit
/// count), R, and pictures such as "00", "0.##" and "#,##0". Halves round away from zero, flags read "True" and
/// "False", and fractions without a code take their shortest exact form. Throws FormatError for a bad format.
template <typename... Args>
std::string Format(std::string_view format, const Args&... args)
{
    const std::initializer_list<FormatArg> list{FormatArg(args)...};
    return FormatList(format, {list.begin(), list.size()});
}

/// One value as text: ToString(1240, "N0") is "1,240".
std::string ToString(const FormatArg& value, std::string_view code = {});
} // namespace Pourwell
