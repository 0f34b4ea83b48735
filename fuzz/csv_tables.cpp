// Any text, read as the arena's stage table or as the pace table, gives a table whose rows are each usable: a bad row
// is skipped, never taken half-read. The first byte chooses the table.

// The pace table's header takes <map> for granted.
#include <map>

#include "events/arena/arena_table_csv.h"
#include "events/ded_ozava/ded_ozava_pace.h"

#include <cmath>
#include <cstdlib>

using namespace Pourwell;

namespace
{
void ReadArenaTable(std::string_view text)
{
    const Arena::ArenaLoopList list =
        Arena::ArenaTableCsv::Parse(text, [](int level) { return level > 0 && level % 3 != 0; }, [](const auto&) {});
    for (const Arena::ArenaLoopEntry& entry : list.Entries())
    {
        if (entry.LevelIndex <= 0 || entry.LevelIndex % 3 == 0 || !std::isfinite(entry.TimeRatio))
            std::abort();
    }
}

void ReadPaceTable(std::string_view text)
{
    const DedOzava::DedOzavaP50Table table = DedOzava::DedOzavaP50Table::Parse(text, [](const auto&) {});
    for (int level = 0; level < 4; ++level)
    {
        const std::optional<float> seconds = table.TryGet({.Level = level});
        if (seconds && !std::isfinite(*seconds))
            std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] % 2 == 0)
        ReadArenaTable(text);
    else
        ReadPaceTable(text);
    return 0;
}
