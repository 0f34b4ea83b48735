/*
 * Inspects, converts and parses UTF-8 text, decoding it where characters matter and searching
 * plain bytes where they do not. TakeCharacter decodes from the front of a view; trimming, case
 * mapping, UTF-16 conversion and truncation build on it, directly or through ToCodePoints, and so
 * treat invalid bytes alike. The number parsers share one template, which trims first and reports
 * failure as an empty optional.
 */
#include "base/strings.h"

#include <utf8proc.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <memory>

namespace Pourwell
{
namespace
{
constexpr char32_t ReplacementCharacter = 0xFFFD;
constexpr char32_t FirstSupplementary = 0x10000;
constexpr char32_t NextLine = 0x85;

const utf8proc_uint8_t* BytesOf(std::string_view text)
{
    return reinterpret_cast<const utf8proc_uint8_t*>(text.data());
}

/// Removes the first character of a text that is not empty, and returns it.
char32_t TakeCharacter(std::string_view& text)
{
    utf8proc_int32_t character = 0;
    const utf8proc_ssize_t length = utf8proc_iterate(BytesOf(text), std::ssize(text), &character);
    // An invalid sequence gives a negative length. Dropping just one byte then lets decoding pick
    // up at the next one, and guarantees that loops over the text end.
    text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
    return length > 0 ? static_cast<char32_t>(character) : ReplacementCharacter;
}

int Utf16Units(char32_t character)
{
    return character >= FirstSupplementary ? 2 : 1;
}

/// Whether a character starts a new cluster after the one before it (none before the first).
bool BeginsCluster(utf8proc_int32_t previous, utf8proc_int32_t current, utf8proc_int32_t& state)
{
    // The state must carry over from call to call, because some breaks depend on more than two
    // characters: flags, for instance, are pairs of regional indicators. A previous of -1 marks
    // the start of the text.
    return previous < 0 || utf8proc_grapheme_break_stateful(previous, current, &state);
}

utf8proc_category_t CategoryOf(char32_t character)
{
    return utf8proc_category(static_cast<utf8proc_int32_t>(character));
}

// Maps one character to one, so the number of characters stays the same although the number of
// bytes may change. Invalid bytes come out as replacement characters.
std::string MapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t))
{
    std::u32string characters = ToCodePoints(text);
    for (char32_t& character : characters)
        character = static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(character)));
    return ToUtf8(characters);
}

bool IsAscii(std::string_view text)
{
    // Where char is signed, bytes from 0x80 up are negative and would pass the comparison without
    // the cast.
    return std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    const std::string trimmed = Trim(text);
    // std::from_chars takes a minus but no plus, so one plus is skipped here. In "+-5" it is left
    // in place, so that the text is refused instead of read as -5.
    const bool hasPlus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    const char* const end = trimmed.data() + trimmed.size();
    Number value{};
    const auto [stop, error] = std::from_chars(trimmed.data() + (hasPlus ? 1 : 0), end, value);
    // Parsing must reach the end, so "12px" is refused although 12 was read. Empty text and a
    // number out of range set the error.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}
} // namespace

bool IsBlank(std::string_view text)
{
    while (!text.empty())
    {
        if (!IsWhiteSpace(TakeCharacter(text)))
            return false;
    }
    return true;
}

bool IsWhiteSpace(char32_t character)
{
    // Tab to carriage return and the next-line character are controls in Unicode, so the separator
    // categories below would miss them.
    if ((character >= '\t' && character <= '\r') || character == NextLine)
        return true;
    const utf8proc_category_t category = CategoryOf(character);
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

bool IsControl(char32_t character)
{
    return CategoryOf(character) == UTF8PROC_CATEGORY_CC;
}

std::string Trim(std::string_view text)
{
    // These starting values leave first >= end when no character is visible, which gives an empty
    // result. For " a b " the loop ends with first = 1 and end = 4, hence "a b".
    std::size_t first = text.size();
    std::size_t end = 0;
    for (std::string_view rest = text; !rest.empty();)
    {
        const std::size_t start = text.size() - rest.size();
        if (IsWhiteSpace(TakeCharacter(rest)))
            continue;
        first = std::min(first, start);
        end = text.size() - rest.size();
    }
    return first < end ? std::string(text.substr(first, end - first)) : std::string();
}

std::string TrimStart(std::string_view text, std::string_view asciiCharacters)
{
    // When every character is stripped the search gives npos, and substr would throw on it; the
    // minimum turns it into the text's length.
    return std::string(text.substr(std::min(text.size(), text.find_first_not_of(asciiCharacters))));
}

std::string TrimEnd(std::string_view text, std::string_view asciiCharacters)
{
    // When every character is stripped, npos + 1 wraps to 0 and the result is empty.
    return std::string(text.substr(0, text.find_last_not_of(asciiCharacters) + 1));
}

std::string ToLower(std::string_view text)
{
    return MapCharacters(text, utf8proc_tolower);
}

std::string ToUpper(std::string_view text)
{
    return MapCharacters(text, utf8proc_toupper);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty search text would be found at 0 forever, so it leaves the text unchanged.
    // Replacements are not searched again: "aa" to "a" turns "aaa" into "aa".
    for (std::size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from))
    {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part)
{
    return Contains(ToUpper(text), ToUpper(part));
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right)
{
    // Spares plain text the decoding and the copies. Both sides must be ASCII, since a letter
    // outside it can have an ASCII capital: "ſ" becomes "S". The test also keeps negative values
    // away from std::toupper.
    if (IsAscii(left) && IsAscii(right))
        return std::ranges::equal(left, right, [](char a, char b) { return std::toupper(a) == std::toupper(b); });
    return ToUpper(left) == ToUpper(right);
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix)
{
    // Compares after mapping instead of cutting the text to the prefix's length, because the two
    // cases of a letter can differ in bytes.
    return ToUpper(text).starts_with(ToUpper(prefix));
}

bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix)
{
    return ToUpper(text).ends_with(ToUpper(suffix));
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    // Compares bytes, so an ASCII separator cannot cut a character in two: the bytes of longer
    // characters are all 0x80 or above.
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator))
    {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitLines(std::string_view text)
{
    // A lone "\r" stays in its line, and a line break at the end leaves an empty last line.
    return Split(ReplaceAll(text, "\r\n", "\n"), '\n');
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::string text;
    for (std::size_t index = 0; index < pieces.size(); ++index)
        text.append(index > 0 ? separator : "").append(pieces[index]);
    return text;
}

std::u32string ToCodePoints(std::string_view text)
{
    std::u32string characters;
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string ToUtf8(std::u32string_view codePoints)
{
    std::string text;
    for (const char32_t character : codePoints)
    {
        utf8proc_uint8_t bytes[4];
        // Four bytes hold the longest UTF-8 form. A value above U+10FFFF gives length 0 and adds
        // nothing.
        const utf8proc_ssize_t length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes);
        text.append(bytes, bytes + length);
    }
    return text;
}

std::u16string ToUtf16(std::string_view text)
{
    constexpr char32_t HighSurrogate = 0xD800;
    constexpr char32_t LowSurrogate = 0xDC00;
    constexpr char32_t SurrogateRange = 0x400;

    std::u16string units;
    for (const char32_t character : ToCodePoints(text))
    {
        if (character < FirstSupplementary)
        {
            units += static_cast<char16_t>(character);
            continue;
        }
        // Splits the 20 bits above U+10000 into two halves: U+1F600 leaves 0xF600, which gives
        // 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
        units += static_cast<char16_t>(HighSurrogate + (character - FirstSupplementary) / SurrogateRange);
        units += static_cast<char16_t>(LowSurrogate + (character - FirstSupplementary) % SurrogateRange);
    }
    return units;
}

bool IsValidUtf8(std::string_view text)
{
    // An invalid byte comes back as the three bytes of U+FFFD and so differs from the text, while
    // a U+FFFD that was really written there survives the round trip.
    return ToUtf8(ToCodePoints(text)) == text;
}

std::string NormalizeComposed(std::string_view text)
{
    utf8proc_uint8_t* composed = nullptr;
    const auto options = static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE);
    const utf8proc_ssize_t length = utf8proc_map(BytesOf(text), std::ssize(text), &composed, options);
    // utf8proc allocates the result with malloc, so it must go back through free. On failure, as
    // with invalid UTF-8, the length is negative and the text is returned as it was.
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(composed, &std::free);
    return length < 0 ? std::string(text) : std::string(composed, composed + length);
}

int Utf16Length(std::string_view text)
{
    int units = 0;
    while (!text.empty())
        units += Utf16Units(TakeCharacter(text));
    return units;
}

std::string TruncateUtf16(std::string_view text, int maxUnits)
{
    // The cut falls before the whole cluster that does not fit, so that a syllable written in jamo or a character with
    // its marks stays whole.
    std::size_t clusterStart = 0;
    utf8proc_int32_t previous = -1;
    utf8proc_int32_t breakState = 0;
    for (std::string_view rest = text; !rest.empty();)
    {
        const std::size_t offset = text.size() - rest.size();
        const char32_t character = TakeCharacter(rest);
        const auto current = static_cast<utf8proc_int32_t>(character);
        // Runs before the units are counted, so a character that overflows and begins a cluster is
        // cut off alone: "ab" at 1 unit gives "a". With "e" and a combining accent at 1 unit, the
        // accent overflows but the cluster began at 0, so the result is empty.
        if (BeginsCluster(previous, current, breakState))
            clusterStart = offset;
        maxUnits -= Utf16Units(character);
        if (maxUnits < 0)
            return std::string(text.substr(0, clusterStart));
        previous = current;
    }
    return std::string(text);
}

std::optional<int> ParseInt(std::string_view text)
{
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text)
{
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    // std::from_chars also accepts "inf" and "nan", so a result need not be finite.
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text)
{
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false")
        return std::nullopt;
    return word == "true";
}
} // namespace Pourwell
