#include "desktop/stand_ins/stand_in_files.h"
#include "engine/system/application.h"

#include <filesystem>

#include <benchmark/benchmark.h>

namespace Pourwell::Desktop
{
namespace
{
/// What reporting one event costs the frame that reports it: a telemetry event of the usual size.
void RecordAnEvent(benchmark::State& state)
{
    const Json properties = Json::Object({{"account_id", "0123456789abcdef"},
                                          {"level", 41},
                                          {"retry_count", 2},
                                          {"content", "coral_garden"},
                                          {"elapsed_sec", 73.5}});
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pourwell_event_journal_bench";
    Application::OpenDataFolder(folder);
    const EventJournal journal("bench");
    for (auto _ : state)
        journal.Record("kt_stage_start", properties);
    EventJournal::Flush();
    std::filesystem::remove_all(folder);
}
BENCHMARK(RecordAnEvent)->Unit(benchmark::kMicrosecond);
} // namespace
} // namespace Pourwell::Desktop
