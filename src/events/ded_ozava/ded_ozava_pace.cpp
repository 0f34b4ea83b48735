/*
 * Measures how fast the player clears levels against a table of usual seconds. Each clear may add
 * one ratio to the player's record, and the median of the kept ratios becomes the pace that
 * stretches or shortens the opponent's stages. The table is shared through LazyRuntime and dropped
 * by ResetTable, after which the next use loads it again.
 */
#include "events/ded_ozava/ded_ozava_pace.h"

#include "app/player/player_data.h"
#include "app/save/save_controller.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "engine/system/resources.h"
#include "events/common/lazy_runtime.h"
#include "events/common/record_repair.h"
#include "events/ded_ozava/ded_ozava_runtime.h"
#include "events/ded_ozava/ded_ozava_server_config.h"
#include "server/time/server_time.h"

namespace Pourwell::DedOzava
{
namespace
{
using Core::StageAbVariant;

constexpr std::size_t FieldsPerRow = 3;

// An empty variant means A. Other texts than A and B make the row invalid.
std::optional<StageAbVariant> TryParseVariant(const std::string& text)
{
    if (text.empty() || EqualsIgnoreCase(text, "A"))
        return StageAbVariant::A;
    return EqualsIgnoreCase(text, "B") ? std::optional(StageAbVariant::B) : std::nullopt;
}

// A blank server text counts as none, so the bundled table is used. With neither, the table is
// empty and lookups fall back to their defaults.
DedOzavaP50Table LoadTable()
{
    std::optional<std::string> text = DedOzavaRuntime::ReadServerText(DedOzavaServerConfig::P50FileName);
    if (!text || IsBlank(*text))
        text = Resources::TryReadText(DedOzavaPaceRecorder::P50ResourcePath);
    if (!text)
        Log::Warning("[DedOzava] p50 table not found: Resources/{0}", DedOzavaPaceRecorder::P50ResourcePath);
    return DedOzavaP50Table::Parse(text.value_or(""), [](const std::string& warning) { Log::Warning(warning); });
}

struct LoadedTable
{
    DedOzavaP50Table table = LoadTable();
};
} // namespace

DedOzavaP50Table DedOzavaP50Table::Parse(std::string_view csv, const std::function<void(const std::string&)>& warn)
{
    DedOzavaP50Table table;
    int invalidRows = 0;
    for (const std::string& untrimmed : Split(csv, '\n'))
    {
        const std::string line = Trim(untrimmed);
        // Blank lines, comments and the heading row are not rows, so they don't add to the count
        // of invalid ones.
        const bool isRow = !line.empty() && !line.starts_with('#') && !StartsWithIgnoreCase(line, "level");
        if (isRow && !table.TryAddRow(line))
            ++invalidRows;
    }
    if (invalidRows > 0 && warn)
        warn(Format("[DedOzava] p50 table skipped {0} invalid row(s)", invalidRows));
    return table;
}

std::optional<float> DedOzavaP50Table::TryGet(DedOzavaStageKey key) const
{
    auto row = _seconds.find(key);
    // Level 12 in variant B without a row of its own uses the row of 12 in variant A.
    if (row == _seconds.end())
        row = _seconds.find({key.Level, StageAbVariant::A});
    return row != _seconds.end() ? std::optional(row->second) : std::nullopt;
}

bool DedOzavaP50Table::TryAddRow(std::string_view line)
{
    const std::vector<std::string> fields = Split(line, ',');
    if (fields.size() < FieldsPerRow)
        return false;
    const std::optional<int> level = ParseInt(fields[0]);
    const std::optional<StageAbVariant> variant = TryParseVariant(Trim(fields[1]));
    const std::optional<float> seconds = ParseFloat(fields[2]);
    if (!level || !variant || !seconds || !std::isfinite(*seconds))
        return false;
    // A time of zero or less is accepted but not stored: "12,B,0" raises no warning, and B then
    // uses the time of A. A later positive row replaces an earlier one for the same key.
    if (*seconds > 0.0f)
        _seconds[{*level, *variant}] = *seconds;
    return true;
}

// The ratios are taken by value because sorting would upset their order by age. The two middle
// indexes meet for an odd count; for 0.8, 1.0, 1.2 and 1.4 they are 1 and 2, which gives 1.1. The
// check for empty is needed even when minSamples is 0, as size() - 1 would wrap.
float DedOzavaPaceCalculator::Compute(std::vector<float> ratios, int minSamples, float min, float max)
{
    if (ratios.empty() || CountOf(ratios) < minSamples)
        return 1.0f;
    std::ranges::sort(ratios);
    return Clamp((ratios[(ratios.size() - 1) / 2] + ratios[ratios.size() / 2]) / 2.0f, min, max);
}

void DedOzavaPaceHistory::RecordClear(DedOzavaSaveData& save, std::int64_t nowUnix, float p50Seconds, int window)
{
    // The time is stored even when the sample is refused, so the next interval starts from this
    // clear and not an older one.
    const std::int64_t previous = std::exchange(save.lastAnyClearUnix, nowUnix);
    const std::int64_t seconds = nowUnix - previous;
    // The first clear has no previous time and gives no sample. If the limits allow 200 seconds,
    // they make 1.25 against a p50 of 160.
    if (p50Seconds > 0.0f && previous > 0 && seconds >= MinCycleSeconds && seconds <= MaxCycleSeconds)
        save.paceRatios.push_back(static_cast<float>(seconds) / p50Seconds);
    KeepLast(save.paceRatios, std::max(1, window));
}

void DedOzavaPaceRecorder::RecordClear(int levelIndex)
{
    if (!PlayerData::IsInitialized())
        return;
    const float p50 = Table().GetOrDefault({levelIndex}, DefaultP50Seconds);
    DedOzavaPaceHistory::RecordClear(PlayerData::Feature<DedOzava::DedOzavaSaveData>(), Server::ServerTime::NowUnix(),
                                     p50, DedOzavaSaveData::MaxPaceSamples);
    SaveController::MarkAsSaveIsRequired();
}

// The reference points into the shared table, so it must not be kept across ResetTable.
const DedOzavaP50Table& DedOzavaPaceRecorder::Table()
{
    return LazyRuntime<LoadedTable>::Get().table;
}

void DedOzavaPaceRecorder::ResetTable()
{
    LazyRuntime<LoadedTable>::Reset();
}
} // namespace Pourwell::DedOzava
