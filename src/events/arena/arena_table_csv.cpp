/*
 * Turns CSV text into the arena's loop list and picks which table to use. ArenaLoopLoader::Load
 * tries one server table, then the builtin text; both go through ArenaTableCsv::Parse, which takes
 * the first line that is not blank as the header and hands the later ones, split into fields, to
 * ArenaTableRows. The header must come first, since the column positions found there decide how a
 * row is read. Problems go to the warn callback, and an empty list stands for a table that cannot
 * be used.
 */
#include "events/arena/arena_table_csv.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "levels/sources/level_text_source.h"

#include <set>

namespace Pourwell::Arena
{
namespace
{
using Fields = std::vector<std::string>;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view CutlineColumn = "cutline";
const Fields Required{"index", "level", "tier", "cups", "time_ratio"};

/// A quote switches quoting wherever it stands; inside quotes two of them stand for one.
Fields SplitFields(std::string_view line)
{
    // Starting with one empty field keeps empty places: "a,,b" gives three fields and an empty
    // line gives one. Quoting also starts afresh here, so an open quote ends with its line.
    Fields fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i)
    {
        // Tested before the single quote, or a pair would close and reopen the quoting and be
        // lost. The extra i++ steps over the second quote: "a ""b"", c",5 gives the fields a "b",
        // c and 5.
        if (quoted && line.substr(i).starts_with("\"\""))
            fields.back() += line[i++];
        else if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ',' && !quoted)
            fields.emplace_back();
        else
            fields.back() += line[i];
    }
    return fields;
}

/// Collects the rows of one table.
class ArenaTableRows
{
public:
    ArenaTableRows(std::string_view header, const LevelExists& levelExists, const ArenaWarn& warn)
        : _levelExists(levelExists), _warn(warn)
    {
        // Trimmed and lowered, so a header cell " Time_Ratio " still matches time_ratio.
        for (const std::string& name : SplitFields(header))
            _columns.push_back(ToLower(Trim(name)));
        // One past the rightmost required column. A missing column is placed at the column count,
        // so with four columns and no cups this becomes 5, more than the header has, and
        // HasRequiredColumns answers false.
        for (const std::string& name : Required)
            _neededFields = std::max(_neededFields, PositionOf(name) + 1);
    }

    bool HasRequiredColumns() const { return _neededFields <= CountOf(_columns); }
    ArenaLoopList ToList() const { return {_entries, _cutline}; }

    void Add(int lineNumber, const Fields& fields)
    {
        const std::string where = Format("Arena CSV line {0}", lineNumber);
        // The cutline is read apart from the row, so a row that is skipped can still set it. A
        // missing cutline column gives the column count, which fails the comparison below, as does
        // a row too short to reach the column.
        const int cutlineAt = PositionOf(CutlineColumn);
        if (cutlineAt < std::min(CountOf(_columns), CountOf(fields)) && !IsBlank(fields[cutlineAt]))
        {
            if (const std::string problem = ReadCutline(fields[cutlineAt]); !problem.empty())
                _warn(Format("{0}: cutline {1}. Ignored.", where, problem));
        }
        if (const std::string problem = ReadRow(fields); !problem.empty())
            _warn(Format("{0}: {1}. Skipped.", where, problem));
    }

private:
    /// The number of columns for one that is missing.
    int PositionOf(std::string_view column) const
    {
        return static_cast<int>(std::ranges::find(_columns, column) - _columns.begin());
    }

    // Both readers answer what is wrong, or nothing when they have taken it.
    std::string ReadCutline(const std::string& raw)
    {
        // Text that is no integer becomes 0 and so shares the message for values below 1.
        const int value = ParseInt(raw).value_or(0);
        if (value < 1)
            return Format("'{0}' must be a positive integer", Trim(raw));
        if (value >= Core::LevelTextSource::ArenaLevelStartIndex || !_levelExists(value))
            return Format("{0} is not a main level", value);
        // The first accepted value stays, and 0 means none yet. With 30, 30 and 40 in three rows,
        // the repeat passes and 40 is reported.
        if (_cutline != 0 && _cutline != value)
            return Format("{0} conflicts with {1}", value, _cutline);
        _cutline = value;
        return {};
    }

    std::string ReadRow(const Fields& fields)
    {
        // Must come before the lookups below, which index the row without a check of their own.
        // Extra fields at the end are allowed.
        if (CountOf(fields) < _neededFields)
            return Format("expected {0} columns, got {1}", _neededFields, CountOf(fields));
        const auto field = [&](std::string_view column) { return fields[PositionOf(column)]; };
        const std::optional<int> index = ParseInt(field("index"));
        const std::optional<int> level = ParseInt(field("level"));
        const std::optional<int> cups = ParseInt(field("cups"));
        const std::optional<double> ratio = ParseDouble(field("time_ratio"));
        const std::optional<ArenaTier> tier = ArenaTiers::TryParse(field("tier"));

        if (!index || !level || !cups)
            return "index/level/cups must be integers";
        if (!ratio)
            return Format("invalid time_ratio '{0}'", Trim(field("time_ratio")));
        if (*index < 1)
            return Format("index {0} must be ≥ 1", index);
        if (*level < 1)
            return Format("level {0} must be positive", level);
        if (!tier)
            return Format("unknown tier '{0}'", field("tier"));
        if (*cups < 1)
            return Format("cups {0} must be ≥ 1", cups);
        // Written as a negated range so that NaN, which fails both comparisons, is refused too.
        if (!(*ratio > 0.0 && *ratio <= 1.0))
            return Format("time_ratio {0} must be in (0, 1]", ratio);
        // Insert both tests and claims the index. A row refused by a check above has claimed
        // nothing, so a later row may still use that index.
        if (!_takenIndices.insert(*index).second)
            return Format("duplicate index {0}", index);
        if (!_levelExists(*level))
            return Format("level {0} is not a level in the stage package", level);
        // Entries keep the order of the file; nothing in this class sorts them by index.
        _entries.push_back({*index, *level, *tier, *cups, *ratio});
        return {};
    }

    // Both callbacks are held by reference, so they must outlive this object. Parse keeps to this
    // by using it only as a local.
    const LevelExists& _levelExists;
    const ArenaWarn& _warn;
    Fields _columns;
    int _neededFields = 0;
    std::set<int> _takenIndices;
    std::vector<ArenaLoopEntry> _entries;
    int _cutline = 0;
};

ArenaLoopList Disabled(const ArenaWarn& warn, const std::string& message)
{
    warn(message);
    return {};
}

// An exception while reading or parsing becomes a warning and an empty list, so that Load can
// still fall back to the builtin table.
ArenaLoopList ReadServerTable(const ArenaLoopLoader::Sources& sources, const std::string& name,
                              const LevelExists& levelExists, const ArenaWarn& warn)
{
    try
    {
        return ArenaTableCsv::Parse(sources.readServer(name), levelExists, warn);
    }
    catch (const std::exception& error)
    {
        return Disabled(warn, Format("{0} could not be read. {1}", name, error));
    }
}
} // namespace

ArenaLoopList ArenaTableCsv::Parse(std::string_view text, const LevelExists& levelExists, const ArenaWarn& warn)
{
    // Left in place, the mark would become part of the first column's name, and that column would
    // not be found.
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    const Fields lines = SplitLines(text);
    const auto header = std::ranges::find_if_not(lines, IsBlank);
    if (header == lines.end())
        return Disabled(warn, "Arena CSV is empty.");

    ArenaTableRows rows(*header, levelExists, warn);
    if (!rows.HasRequiredColumns())
        return Disabled(warn, Format("Arena CSV header must contain {0}: '{1}'.", Join(Required, ","), Trim(*header)));
    for (auto line = header + 1; line != lines.end(); ++line)
    {
        if (!IsBlank(*line))
            rows.Add(static_cast<int>(line - lines.begin()) + 1, SplitFields(*line));
    }
    const ArenaLoopList list = rows.ToList();
    return list.IsEmpty() ? Disabled(warn, "Arena CSV has no playable rows; Arena disabled.") : list;
}

bool ArenaTableCsv::IsTableFileName(std::string_view name)
{
    // Both kinds of slash count as a folder: "Arena_02.CSV" passes, "data/arena.csv" does not.
    const bool hasFolder = name.find_first_of("/\\") != std::string_view::npos;
    return !hasFolder && StartsWithIgnoreCase(name, "arena") && EndsWithIgnoreCase(name, ".csv");
}

ArenaLoopList ArenaLoopLoader::Load(const Sources& sources, const LevelExists& levelExists, const ArenaWarn& warn)
{
    if (const std::optional<std::string> name = SelectServerTable(sources.serverFiles, warn))
    {
        // One good row is enough for the server table to win, and the two tables are never merged.
        if (const ArenaLoopList list = ReadServerTable(sources, *name, levelExists, warn); !list.IsEmpty())
            return list;
        warn(Format("Server {0} unusable; falling back to builtin.", name));
    }
    if (sources.builtin.empty())
        return Disabled(warn, "No server arena*.csv or builtin table; Arena disabled.");
    return ArenaTableCsv::Parse(sources.builtin, levelExists, warn);
}

std::optional<std::string> ArenaLoopLoader::SelectServerTable(std::vector<std::string> serverFiles,
                                                              const ArenaWarn& warn)
{
    std::erase_if(serverFiles, std::not_fn(ArenaTableCsv::IsTableFileName));
    if (serverFiles.empty())
        return std::nullopt;
    // Plain text order, not numeric: "arena_9.csv" sorts after "arena_10.csv" and is chosen, and
    // capitals sort before small letters. The list was passed by value, so the caller's order is
    // untouched.
    std::ranges::sort(serverFiles);
    if (serverFiles.size() > 1)
        warn(Format("Multiple server arena tables ({0}); using {1}.", Join(serverFiles, ", "), serverFiles.back()));
    return serverFiles.back();
}
} // namespace Pourwell::Arena
