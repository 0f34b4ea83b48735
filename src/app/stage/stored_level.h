/*
 * Reads and saves the level number under the progression policy's key, holding it to at least 1
 * both ways, so a stored 0 reads as 1.
 */
#pragma once

#include "app/stage_progression_policy.h"
#include "engine/system/preferences.h"

#include <algorithm>

/// The production level to play next.
namespace Pourwell::Game::StoredLevel
{
inline constexpr int DefaultLevelIndex = 1;

inline int Read()
{
    return std::max(DefaultLevelIndex, Preferences::GetInt(StageProgressionPolicy::LevelPrefKey, DefaultLevelIndex));
}

inline void Save(int level)
{
    Preferences::SetInt(StageProgressionPolicy::LevelPrefKey, std::max(DefaultLevelIndex, level));
    Preferences::Save();
}
} // namespace Pourwell::Game::StoredLevel
