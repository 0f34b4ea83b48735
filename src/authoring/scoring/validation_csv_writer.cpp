/*
 * Writes the header and then one line per report. Row turns a report into strings in column order
 * and joins them with commas, and the stream's state is tested after each line, so a failure stops
 * the export there.
 */
#include "authoring/scoring/validation_csv_writer.h"

#include "base/format.h"
#include "base/strings.h"

#include <ostream>

namespace Pourwell::Authoring
{
namespace
{
std::string Number(double value)
{
    return ToString(value, "0.###");
}

std::string Escape(const std::string& text)
{
    if (text.find_first_of(",\"\n\r") == std::string::npos)
        return text;
    // Quotes inside are doubled: a, "b" becomes "a, ""b""".
    return '"' + ReplaceAll(text, "\"", "\"\"") + '"';
}

std::string Row(const LevelValidationReport& report)
{
    std::vector<std::string> extraOutcomes;
    for (const ReplayOutcome outcome : report.ExtraSeedOutcomes)
        extraOutcomes.push_back(EnumName(outcome));
    const DifficultyMetrics& metrics = report.Metrics;
    // The order must match the 18 columns of Header. A level without an authored label leaves its
    // column empty, or it would read as the default label. Detail is free text, so it is the field
    // that is escaped.
    const std::vector<std::string> fields{
        ToString(report.LevelIndex),
        report.HasAuthoredLabel ? EnumName(report.AuthoredLabel) : "",
        EnumName(report.Outcome),
        Number(report.ElapsedSeconds),
        Number(report.TimeLimit),
        Number(metrics.TimePressure),
        Number(metrics.RandomClearRate),
        Number(metrics.TrapDensityMean),
        Number(metrics.TrapDensityMax),
        ToString(metrics.TrapSamples),
        ToString(metrics.Decisions),
        ToString(metrics.ParkingMoves),
        Number(report.Score),
        EnumName(report.PredictedLabel),
        report.LabelMismatch ? "1" : "0",
        Join(extraOutcomes, "/"),
        Number(report.WallSeconds),
        Escape(report.Detail),
    };
    return Join(fields, ",");
}

void WriteLine(std::ostream& writer, std::string_view line)
{
    if (!(writer << line << '\n'))
        throw IoError("The validation report could not be written.");
}
} // namespace

void ValidationCsvWriter::Write(std::span<const LevelValidationReport> reports, std::ostream& writer)
{
    WriteLine(writer, Header);
    for (const LevelValidationReport& report : reports)
        WriteLine(writer, Row(report));
}
} // namespace Pourwell::Authoring
