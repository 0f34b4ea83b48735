#include "base/encoding.h"

#include "base/format.h"

#include <charconv>

namespace Pourwell
{
namespace
{
constexpr std::string_view Base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int BitsPerDigit = 6;
constexpr int BitsPerByte = 8;
constexpr unsigned DigitMask = 0x3F;
constexpr std::size_t DigitsPerGroup = 4;
constexpr std::size_t MaxPadding = 2;
} // namespace

std::string ToBase64(ByteView bytes)
{
    std::string text;
    unsigned buffer = 0;
    int bits = 0;
    for (const std::uint8_t byte : bytes)
    {
        buffer = buffer << BitsPerByte | byte;
        for (bits += BitsPerByte; bits >= BitsPerDigit; bits -= BitsPerDigit)
            text += Base64Alphabet[buffer >> (bits - BitsPerDigit) & DigitMask];
    }
    if (bits > 0)
        text += Base64Alphabet[buffer << (BitsPerDigit - bits) & DigitMask];
    while (text.size() % DigitsPerGroup != 0)
        text += '=';
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text)
{
    std::string digits(text);
    std::erase_if(digits, [](char each) { return each == ' ' || each == '\t' || each == '\r' || each == '\n'; });
    if (digits.size() % DigitsPerGroup != 0)
        return std::nullopt;
    for (std::size_t padding = 0; padding < MaxPadding && digits.ends_with('='); ++padding)
        digits.pop_back();

    Bytes bytes;
    unsigned buffer = 0;
    int bits = 0;
    for (const char digit : digits)
    {
        const std::size_t value = Base64Alphabet.find(digit);
        if (value == std::string_view::npos)
            return std::nullopt;
        buffer = buffer << BitsPerDigit | static_cast<unsigned>(value);
        bits += BitsPerDigit;
        if (bits >= BitsPerByte)
        {
            bits -= BitsPerByte;
            bytes.push_back(static_cast<std::uint8_t>(buffer >> bits));
        }
    }
    return bytes;
}

std::string ToHex(ByteView bytes)
{
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes)
        text += {Digits[byte / Digits.size()], Digits[byte % Digits.size()]};
    return text;
}

std::string EscapeUri(std::string_view text)
{
    std::string escaped;
    for (const std::uint8_t byte : AsBytes(text))
    {
        if (std::isalnum(byte) || byte == '-' || byte == '.' || byte == '_' || byte == '~')
            escaped += static_cast<char>(byte);
        else
            escaped += Format("%{0:X2}", byte);
    }
    return escaped;
}

std::string UnescapeUri(std::string_view text)
{
    constexpr std::size_t EscapeLength = 3;
    std::string plain;
    while (!text.empty())
    {
        std::uint8_t byte = 0;
        const char* const start = text.data();
        const bool isEscape = text.starts_with('%') && text.size() >= EscapeLength &&
                              std::from_chars(start + 1, start + EscapeLength, byte, 16).ptr == start + EscapeLength;
        plain += isEscape ? static_cast<char>(byte) : text.front();
        text.remove_prefix(isEscape ? EscapeLength : 1);
    }
    return plain;
}
} // namespace Pourwell
