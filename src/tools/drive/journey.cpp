/*
 * Splits a journey's text into commands, whose arguments are read on demand from the rest of the
 * line. ParseJourney checks no arguments, so a bad one throws JourneyError only when a command
 * asks for it. Word finds an argument by position and Number, Integer and Point build on it, while
 * Text takes the rest whole.
 */
#include "tools/drive/journey.h"

#include "base/format.h"
#include "base/strings.h"
#include "engine/render/screen.h"

namespace Pourwell::Drive
{
namespace
{
std::vector<std::string> WordsOf(std::string_view text)
{
    std::vector<std::string> words = Split(text, ' ');
    // Two spaces in a row leave an empty word, which would shift the arguments after it.
    std::erase(words, "");
    return words;
}
} // namespace

int JourneyLine::Count() const
{
    return CountOf(WordsOf(rest));
}

std::string JourneyLine::Word(int index) const
{
    if (index >= Count())
        throw JourneyError(Format("Argument {0} is missing.", index + 1));
    return WordsOf(rest)[static_cast<std::size_t>(index)];
}

float JourneyLine::Number(int index) const
{
    const std::optional<float> value = ParseFloat(Word(index));
    if (!value || !std::isfinite(*value))
        throw JourneyError(Format("\"{0}\" is not a number.", Word(index)));
    return *value;
}

int JourneyLine::Integer(int index) const
{
    const std::optional<int> value = ParseInt(Word(index));
    if (!value)
        throw JourneyError(Format("\"{0}\" is not a whole number.", Word(index)));
    return *value;
}

Vec2 JourneyLine::Point(int index) const
{
    // A screenshot counts y from the top, the screen from the bottom: on a screen 800 high, "10
    // 100" gives (10, 700).
    return {Number(index), Screen::Size().y - Number(index + 1)};
}

std::string JourneyLine::Text() const
{
    if (rest.empty())
        throw JourneyError("The text is missing.");
    const bool quoted = rest.size() > 2 && rest.front() == '"' && rest.back() == '"';
    return quoted ? rest.substr(1, rest.size() - 2) : rest;
}

DateTime JourneyLine::Moment(DateTime now) const
{
    if (rest.starts_with('+') || rest.starts_with('-'))
        return now.AddSeconds(Integer(0));
    if (const std::optional<DateTime> time = DateTime::ParseIso(Text()))
        return *time;
    throw JourneyError("That is neither a UTC time such as 2026-03-02T12:00:00 nor a step such as +3600.");
}

std::vector<JourneyLine> ParseJourney(std::string_view text)
{
    std::vector<JourneyLine> lines;
    int number = 0;
    for (const std::string& written : SplitLines(text))
    {
        // Blank and comment lines count too, so that reports give the line's place in the text.
        ++number;
        const std::string line = Trim(written);
        if (line.empty() || line.front() == '#')
            continue;
        // Without a space, find gives npos, which min cuts to the size: the whole line is the name
        // and rest is empty.
        const std::size_t nameEnd = std::min(line.find(' '), line.size());
        lines.push_back({number, line.substr(0, nameEnd), Trim(line.substr(nameEnd))});
    }
    return lines;
}
} // namespace Pourwell::Drive
