/*
 * Collects lookups that found nothing as lines such as "template: UI_Dim", in order of first miss.
 */
#include "engine/system/failed_lookups.h"

#include "base/format.h"
#include "engine/system/engine_state.h"

#include <algorithm>
#include <utility>

namespace Pourwell
{
namespace
{
struct Misses
{
    std::vector<std::string> lines;
};
} // namespace

void FailedLookups::Record(std::string_view kind, std::string_view name)
{
    std::string line = Format("{0}: {1}", kind, name);
    // Repeated misses add nothing, so a lookup made every frame cannot grow the list.
    if (std::ranges::find(All(), line) == All().end())
        EngineState<Misses>().lines.push_back(std::move(line));
}

const std::vector<std::string>& FailedLookups::All()
{
    return EngineState<Misses>().lines;
}

std::vector<std::string> FailedLookups::Take()
{
    // Leaves an empty list behind, so a miss that was already taken can be recorded again.
    return std::exchange(EngineState<Misses>().lines, {});
}
} // namespace Pourwell
