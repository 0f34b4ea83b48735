#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Strings are UTF-8. A byte that is not valid UTF-8 counts as one replacement character.
namespace Pourwell
{
/// Empty, or nothing but Unicode white space.
bool IsBlank(std::string_view text);
bool IsWhiteSpace(char32_t character);
bool IsControl(char32_t character);

std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text, std::string_view asciiCharacters);
std::string TrimEnd(std::string_view text, std::string_view asciiCharacters);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

bool Contains(std::string_view text, std::string_view part);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix);

/// Keeps empty pieces: "a,,b" gives three, and "" gives one.
std::vector<std::string> Split(std::string_view text, char separator);
/// Splits at "\n" and "\r\n".
std::vector<std::string> SplitLines(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

std::u32string ToCodePoints(std::string_view text);
std::string ToUtf8(std::u32string_view codePoints);
std::u16string ToUtf16(std::string_view text);
bool IsValidUtf8(std::string_view text);
/// The composed normal form (NFC).
std::string NormalizeComposed(std::string_view text);

/// The length as limits count it: in UTF-16 units.
int Utf16Length(std::string_view text);
/// The longest start of at most that many UTF-16 units. Never splits a character.
std::string TruncateUtf16(std::string_view text, int maxUnits);

/// The whole text as a number, with an optional sign and white space around it; nothing if it is none or too large.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);
} // namespace Pourwell
