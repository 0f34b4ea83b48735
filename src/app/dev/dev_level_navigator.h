#pragma once

#include "app/dev_action_result.h"
#include "engine/system/engine_state.h"

#include <functional>
#include <optional>
#include <utility>

namespace Pourwell
{
/// The level that the next stage plays, whatever the player has cleared.
class DevLevelNavigationState
{
public:
    static DevLevelNavigationState& Current() { return EngineState<DevLevelNavigationState>(); }

    void Set(int level) { _explicitLevel = level; }
    std::optional<int> TryConsume() { return std::exchange(_explicitLevel, std::nullopt); }

private:
    std::optional<int> _explicitLevel;
};

/// The developer's jump to a level. Each scene says how it checks a level and how it leaves for it.
struct DevLevelNavigator
{
    std::function<bool(int level)> isAvailable;
    std::function<void(int level)> launch;
    std::function<bool()> hasEntryHeart;

    DevActionResult MoveToLevel(int level) const;
};
} // namespace Pourwell
