/*
 * Breaks a line into words and reads them through one cursor, _next. Peeking leaves the cursor
 * alone, and a successful Accept or Take moves it past what was read. A failed check leaves it on
 * the word that did not fit, so Refuse can quote that word. ForEach runs a reader over a whole
 * text and adds the line number to its errors.
 */
#include "authoring/source/source_line.h"

#include "base/strings.h"

namespace Pourwell::Authoring
{
using namespace Core;

// A comment may also follow words on the same line. Without one, find gives npos and substr keeps
// everything.
SourceLine::SourceLine(std::string_view text) : _words(Split(text.substr(0, text.find("//")), ' '))
{
    // Runs of spaces split into empty words, which would otherwise count as words to take.
    std::erase(_words, "");
}

void SourceLine::ForEach(std::string_view text, const std::function<void(SourceLine&)>& read)
{
    int number = 0;
    for (const std::string& lineText : SplitLines(text))
    {
        // Blank lines are counted before they are skipped, so the number matches the text.
        ++number;
        SourceLine line(lineText);
        if (line.AtEnd())
            continue;
        try
        {
            read(line);
            // Checked inside the try, so that leftover words are reported with the line number
            // too.
            if (!line.AtEnd())
                line.Refuse("the end of the line");
        }
        catch (const Error& error)
        {
            throw FormatError(Format("line {0}: {1}", number, error));
        }
    }
}

bool SourceLine::NextIsNumber() const
{
    return ParseInt(Peek()).has_value();
}

bool SourceLine::NextIsCell() const
{
    return PeekPair(',').has_value();
}

bool SourceLine::Accept(std::string_view word)
{
    if (Peek() != word)
        return false;
    ++_next;
    return true;
}

std::string SourceLine::TakeWord()
{
    if (AtEnd())
        Refuse("a word");
    return _words[_next++];
}

int SourceLine::TakeNumber()
{
    if (!NextIsNumber())
        Refuse("a number");
    return *ParseInt(TakeWord());
}

CellPos SourceLine::TakeCell()
{
    const std::optional<CellPos> cell = PeekPair(',');
    if (!cell)
        Refuse("a cell such as 2,0");
    ++_next;
    return *cell;
}

std::vector<CellPos> SourceLine::TakeCells()
{
    std::vector<CellPos> cells{TakeCell()};
    while (NextIsCell())
        cells.push_back(TakeCell());
    return cells;
}

CellRect SourceLine::TakeArea()
{
    const CellPos corner = TakeCell();
    const std::optional<CellPos> size = PeekPair('x');
    if (!size)
        Refuse("a size such as 3x2");
    ++_next;
    return {corner.x, corner.y, size->x, size->y};
}

void SourceLine::Refuse(std::string_view expected) const
{
    throw FormatError(AtEnd() ? Format("expected {0}", expected) : Format("expected {0}, not '{1}'", expected, Peek()));
}

std::string_view SourceLine::Peek() const
{
    // The end reads as an empty word. The constructor removes empty words, so this cannot be
    // confused with a real one.
    return AtEnd() ? std::string_view() : _words[_next];
}

std::optional<CellPos> SourceLine::PeekPair(char separator) const
{
    const std::vector<std::string> halves = Split(Peek(), separator);
    // "2,0" splits into two halves, while "2" and "1,2,3" do not and are no pair.
    if (halves.size() != 2)
        return std::nullopt;
    const std::optional<int> first = ParseInt(halves[0]);
    const std::optional<int> second = ParseInt(halves[1]);
    return first && second ? std::optional(CellPos{*first, *second}) : std::nullopt;
}

std::string CellWord(CellPos cell)
{
    return Format("{0},{1}", cell.x, cell.y);
}

std::string AreaWords(CellRect area)
{
    return Format("{0} {1}x{2}", CellWord({area.x, area.y}), area.width, area.height);
}
} // namespace Pourwell::Authoring
