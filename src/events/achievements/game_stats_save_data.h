#pragma once

#include "base/json.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Pourwell::Achievements
{
POURWELL_ENUM(GameStatsValueKind, Int, Bool, String);

/// One property of an event; its kind says which of the values counts.
struct GameStatsProperty
{
    std::string key;
    GameStatsValueKind kind = GameStatsValueKind::Int;
    std::int64_t intValue = 0;
    bool boolValue = false;
    std::string stringValue = {};

    static GameStatsProperty Int(std::string key, std::int64_t value);
    static GameStatsProperty Bool(std::string key, bool value);
    static GameStatsProperty Text(std::string key, std::string value);

    bool operator==(const GameStatsProperty&) const = default;
    POURWELL_JSON_FIELDS(key, kind, intValue, boolValue, stringValue)
};

/// One statistics event for the games service.
struct GameStatsEvent
{
    std::string name;
    std::vector<GameStatsProperty> properties;

    /// Null when no property has the key.
    const GameStatsProperty* Find(std::string_view key) const;

    bool operator==(const GameStatsEvent&) const = default;
    POURWELL_JSON_FIELDS(name, properties)
};

/// The events that have not been delivered yet, oldest first.
struct GameStatsSaveData
{
    /// Its key in the player's save.
    static constexpr std::string_view SaveKey = "gameStats";

    std::vector<GameStatsEvent> pending;

    void Normalize();

    bool operator==(const GameStatsSaveData&) const = default;
    POURWELL_JSON_FIELDS(pending)
};
} // namespace Pourwell::Achievements
