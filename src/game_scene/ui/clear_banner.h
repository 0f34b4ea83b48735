#pragma once

#include "app/feature/stage_participant.h"

#include <vector>

namespace Pourwell::Game
{
/// The clear popup has room for one live event's banner.
namespace ClearBannerPriority
{
ClearBannerKind Pick(bool otterRace, bool coralGarden, bool ruruzuzaZirur, bool isArenaRun);
}

namespace ClearBannerTiming
{
inline constexpr float StartDelay = 0.35f;
inline constexpr float CoralMove = 1.25f;
inline constexpr float CoralHesitatePortion = 0.25f;
inline constexpr float CoralHesitateProgress = 0.08f;
inline constexpr float FireworkMarkerTravel = 0.6f;

/// Creeps at first, then leaps and settles.
float CoralHesitateEase(float t);
/// Every index on the way, both ends included.
std::vector<int> MarkerPath(int fromIndex, int toIndex);
} // namespace ClearBannerTiming
} // namespace Pourwell::Game
