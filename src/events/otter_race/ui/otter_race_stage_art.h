#pragma once

#include "base/format.h"

#include <algorithm>
#include <string>

namespace Pourwell::OtterRace
{
/// The pictures of each stage of the race: its chest and the scene that the panel's header shows behind it.
namespace OtterRaceStageArt
{
inline constexpr int StageCount = 3;

inline int Clamped(int stage)
{
    return std::clamp(stage, 0, StageCount - 1);
}

inline std::string ChestKey(int stage)
{
    return Format("otter_race/chest_{0}", Clamped(stage));
}

inline std::string SceneKey(int stage)
{
    return Format("otter_race/scene_{0}", Clamped(stage));
}
} // namespace OtterRaceStageArt
} // namespace Pourwell::OtterRace
