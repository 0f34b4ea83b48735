/*
 * Builds properties that set only the value their kind names, finds them by key, and drops
 * nameless events from the queue.
 */
#include "events/achievements/game_stats_save_data.h"

#include <algorithm>

namespace Pourwell::Achievements
{
GameStatsProperty GameStatsProperty::Int(std::string key, std::int64_t value)
{
    return {.key = std::move(key), .kind = GameStatsValueKind::Int, .intValue = value};
}

GameStatsProperty GameStatsProperty::Bool(std::string key, bool value)
{
    return {.key = std::move(key), .kind = GameStatsValueKind::Bool, .boolValue = value};
}

GameStatsProperty GameStatsProperty::Text(std::string key, std::string value)
{
    return {.key = std::move(key), .kind = GameStatsValueKind::String, .stringValue = std::move(value)};
}

const GameStatsProperty* GameStatsEvent::Find(std::string_view key) const
{
    // The first match wins. The pointer leads into the event's own vector, so it holds only until
    // the properties change.
    const auto found = std::ranges::find(properties, key, &GameStatsProperty::key);
    return found == properties.end() ? nullptr : &*found;
}

void GameStatsSaveData::Normalize()
{
    std::erase_if(pending, [](const GameStatsEvent& event) { return event.name.empty(); });
}
} // namespace Pourwell::Achievements
